// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QStringList>

#include <vector>

class QWidget;

namespace quorvane {

// The windows keep the sizes they were laid out with in twips, and their
// texts the fonts they were given. The desktop's fonts can be wider than
// those the layout was drawn with, and a desktop set to larger fonts (a font
// DPI above 96) makes every text larger while the controls keep their size.
// So each control with a text of fixed size takes the largest font, up to
// the one the layout gives it, at which its texts show whole.
//
// "Whole" is judged as the toolkit lays the text out: a one-line text's size
// hint (the text and the control's own margins) within the control's size; a
// text that wraps, its widest word within the width and its wrapped height
// within the height; a frame's caption within the frame's width less its
// margin, clear of the controls inside the frame; a text box's line within
// its height and the longest text it is given within its width.

// The smallest font size, in pixels, that a text is made.
inline constexpr int SmallestTextPixels = 8;

// Whether the control's present text shows whole inside it.
bool showsWhole(const QWidget& control);

// A control and the texts it shows, one after the other; none means the
// text it has.
struct TextsOf {
    QWidget* control;
    QStringList texts;
};

// Gives the controls the largest pixel size, up to the smallest of the sizes
// their layout fonts have and down to SmallestTextPixels, at which every
// control shows each of its texts whole; each keeps its font's family and
// style. The layout font is the one a control has when it is first fitted,
// so fitting again, for other texts, may give it a larger size again. The
// controls keep the texts they had. Returns the pixel size given.
int fitTexts(const std::vector<TextsOf>& controls);

// The same for one control.
int fitText(QWidget* control, const QStringList& texts = {});

// A window drawn larger gives its controls larger fonts: the layout font of
// a control that has been fitted takes the size of `font`, keeping its own
// family and style, and the next fit may give the control up to that size.
// A control not yet fitted is left alone.
void resizeLayoutFont(QWidget* control, const QFont& font);

} // namespace quorvane
