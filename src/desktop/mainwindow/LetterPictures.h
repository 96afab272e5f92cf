// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QPixmap>
#include <QSize>

#include <map>
#include <tuple>

namespace quorvane {

// The two sets of letter pictures the word tiles show: a black capital on
// light orange (loose) or light green (placed) inside a black frame, the size
// of a board cell: 21 by 21 device-independent pixels with a one-pixel frame
// at the window's starting size, and as many times larger as the window's
// scale. Pictures are drawn at run time for their exact size and the screen's
// device pixel ratio, never scaled from a smaller one, so a tile looks crisp
// at any size and on a high-DPI screen. They are kept for the scale in use,
// so no picture is drawn twice while the scale stays.
class LetterPictures {
public:
    static constexpr int Size = 21;
    static inline const QColor Orange{255, 213, 170};
    static inline const QColor Green{196, 255, 225};

    // The picture of `letter` (A to Z; anything else shows blank) filling
    // `size` device-independent pixels, for the window's scale `factor` (the
    // frame about `factor` pixels wide, the letter 14·factor high) at the
    // given device pixel ratio. A cell at a scale that is not whole may be a
    // pixel wider or taller than its neighbour, and so may its picture.
    const QPixmap& picture(char letter, bool green, QSize size, double factor, qreal devicePixelRatio);

    // Pictures drawn so far and kept, for the tests.
    std::size_t kept() const { return cache_.size(); }

    static QPixmap draw(char letter, bool green, QSize size, double factor, qreal devicePixelRatio);

private:
    // Keyed by letter, set and size; all of one scale and pixel ratio.
    std::map<std::tuple<char, bool, int, int>, QPixmap> cache_;
    double factor_ = 0;
    qreal devicePixelRatio_ = 0;
};

} // namespace quorvane
