// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>

namespace quorvane {

// The colours the windows share.
// Frames, the status values and the splash.
inline const QColor Teal(0, 128, 128);
// The main window's background, round the board and the status strip.
inline const QColor WindowBlue(128, 128, 255);

} // namespace quorvane
