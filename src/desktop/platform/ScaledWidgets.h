// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Twips.h"

#include <QRect>

class QWidget;

namespace quorvane {

// Controls laid out in twips that follow a window's scale. Each control keeps
// its place in twips and the size of its font at the starting size, given
// once where it is made; `applyTwipsScale` then places every such control
// under a widget, and sizes its font, for any scale.
//
// Places are in twips of the layout (the client area of the window), also for
// a control inside another one: the control lies where the scale puts it,
// less where the scale puts the nearest enclosing control that has a place
// in twips.

// Remembers `twips` as the widget's place and puts it there at `scale`.
void placeInTwips(QWidget* widget, const QRect& twips, const TwipsScale& scale);

// The widget's place in twips, or an empty rectangle if it has none.
QRect twipsPlace(const QWidget* widget);

// Remembers the widget's present font size as its size at the starting
// size; from then on its font grows with the scale. Bold, family and the
// other attributes stay the widget's own. A control whose font is fitted to
// its texts (TextFit.h) gets the scaled size as the largest it may take; the
// window fits it again after a change of scale.
void scaleFontWithLayout(QWidget* widget);

// The widget's font grows with the scale from the same size at the starting
// size as that of `model`, whose copy it is.
void scaleFontLike(QWidget* widget, const QWidget* model);

// Places the widget's descendants that have a place in twips, and sizes the
// fonts of those that scale theirs, at `scale`. Fonts are left alone when
// `fonts` is false (a change of the origin only).
void applyTwipsScale(QWidget* root, const TwipsScale& scale, bool fonts = true);

// The scale of the game's windows, which a dialog or message box opened
// over them takes: the main window sets its own, and a dialog reads that of
// the nearest window at or above `widget` that has one (1 when none has).
void setWindowScale(QWidget* window, double factor);
double windowScale(const QWidget* widget);

// The widget's font `factor` times its present size.
void enlargeFont(QWidget* widget, double factor);

} // namespace quorvane
