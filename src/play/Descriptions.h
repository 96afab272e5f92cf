// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What a screen reader says about the board: the state of a tile and the
// contents of a cell, in words, from the play model alone.

#include "Board.h"
#include "History.h"

#include <string>

namespace quorvane {

// The state of tile t: "5 letters, in the list", "5 letters, across from row
// 1, column 10", "5 letters, down from row 3, column 2", "5 letters, held at
// row 4, column 6, across" (`held`: the keyboard holds it) or "5 letters,
// loose on the board".
std::string tileDescription(const Board& board, int t, bool held);
// The same for tile t drawn as `shown`: a tile a hand holds is drawn at the
// hand's place, not the board's (`PointerHand::shown`, `KeyboardHand::shown`).
std::string tileDescription(const Tile& shown, int t, bool held);

// What a step of the history did, in words: "placing STONE" (a drop that
// placed the word), "moving STONE" (any other drop), "turning STONE",
// "sending STONE home".
std::string stepName(const Board& board, const Step& step);

// Board cell n: "blocked" where the puzzle has no blank, "empty" where no
// placed word has a letter, else the letter placed there; where the letters
// placed across and down differ, both, as "A across, E down".
std::string cellName(const Board& board, int n);

// The name of a cell from its two layers' contents (a letter, or anything
// else for none) and whether the puzzle has a blank there.
std::string cellName(bool blank, char across, char down);

} // namespace quorvane
