// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QPixmap>

#include <map>
#include <tuple>

namespace quorvane {

// The two sets of letter pictures the word tiles show: a black capital on
// light orange (loose) or light green (placed) inside a one-pixel black
// frame, 21 by 21 device-independent pixels, the size of a board cell.
// Pictures are drawn at run time at the screen's device pixel ratio and kept,
// so a tile looks crisp on a high-DPI screen and no picture is drawn twice.
class LetterPictures {
public:
    static constexpr int Size = 21;
    static inline const QColor Orange{255, 213, 170};
    static inline const QColor Green{196, 255, 225};

    // The picture of `letter` (A to Z; anything else shows blank) at the
    // given device pixel ratio.
    const QPixmap& picture(char letter, bool green, qreal devicePixelRatio);

private:
    static QPixmap draw(char letter, bool green, qreal devicePixelRatio);

    // Keyed by letter, set and physical size.
    std::map<std::tuple<char, bool, int>, QPixmap> cache_;
};

} // namespace quorvane
