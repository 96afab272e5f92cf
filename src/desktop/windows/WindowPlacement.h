// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace quorvane {

// Places a top-level window centred on the screen it will appear on, rather
// than over its parent as Qt does for dialogs. Called before the window is
// shown, so the window system's frame is not known yet; the client area is
// centred, which puts the frame within a title bar's height of the centre.
inline void centreOnScreen(QWidget& window)
{
    const QScreen* screen = window.screen();
    if (!screen)
        return;
    QRect placed(QPoint(0, 0), window.size());
    placed.moveCenter(screen->availableGeometry().center());
    window.move(placed.topLeft());
}

// Moves a window whose outer size (with its frame) is `outer` and whose
// top-left corner is at `corner` within `available`, as little as possible;
// a window larger than the screen keeps its top-left corner on it.
inline QPoint withinScreen(const QRect& available, QPoint corner, QSize outer)
{
    corner.setX(std::max(available.left(), std::min(corner.x(), available.right() + 1 - outer.width())));
    corner.setY(std::max(available.top(), std::min(corner.y(), available.bottom() + 1 - outer.height())));
    return corner;
}

// Places a top-level window, before it is shown, centred over the window of
// `over` and within its screen; the window's frame is taken to be as thick
// as that of `over`'s window, which is shown.
inline void centreOver(QWidget& window, const QWidget& over)
{
    const QWidget* below = over.window();
    const QSize frame = below->frameGeometry().size() - below->size();
    QRect placed(QPoint(0, 0), window.size() + frame);
    placed.moveCenter(below->frameGeometry().center());
    QPoint corner = placed.topLeft();
    if (const QScreen* screen = below->screen())
        corner = withinScreen(screen->availableGeometry(), corner, placed.size());
    window.move(corner);
}

} // namespace quorvane
