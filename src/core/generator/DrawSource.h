// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace quorvane {

// A source of random values r, 0 <= r < 1, other than the game's own
// generator. Tests use it to script the exact draws a case needs; the game
// hands the generator its RandomGenerator directly.
class DrawSource {
  public:
    virtual ~DrawSource() = default;

    // The next value r, 0 <= r < 1.
    virtual float draw() = 0;
};

} // namespace quorvane
