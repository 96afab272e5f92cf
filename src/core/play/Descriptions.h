// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What a screen reader says about the board: the state of a tile and the
// contents of a cell, in words, from the play model alone.

#include "Board.h"
#include "History.h"
#include "KeyboardHand.h"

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

// What a key of play did, in words, for a screen reader to say at once, the
// most important words first: a lift ("ACHE held at row 1, column 1,
// across"), a move of the held tile ("row 1, column 2"), a turn ("down"), a
// drop ("ACHE placed down from row 1, column 8, 1 of 42 placed", "does not
// fit at row 3, column 4", "ACHE loose on the board at row 3, column 4"),
// Escape ("put back") and Delete ("back in the list"). `before` is the hand
// before the key and `acted` the tile it acted on (the held tile, else the
// focused one) as the window drew it then; `board` and `after` are the board
// and the hand after the key, `drop` what a drop did. Empty when the key
// changed nothing a player needs told: a move of the focus is read by the
// focus itself.
std::string keyNews(const Board& board, const KeyboardHand& before, const Tile& acted, const KeyboardHand& after,
                    BoardKey key, DropOutcome drop);

// The end of play, in words: "Solved", "Solved with hint" or "Surrendered".
std::string endNews(bool solved, bool withHint);

// Board cell n: "blocked" where the puzzle has no blank, "empty" where no
// placed word has a letter, else the letter placed there; where the letters
// placed across and down differ, both, as "A across, E down".
std::string cellName(const Board& board, int n);

// The name of a cell from its two layers' contents (a letter, or anything
// else for none) and whether the puzzle has a blank there.
std::string cellName(bool blank, char across, char down);

} // namespace quorvane
