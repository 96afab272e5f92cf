// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The keyboard's hand on the board: which tile has the focus, which tile the
// keyboard holds, the board cursor and the letters typed to find a tile.
//
// Design note. Like the pointer's drag, this is the state of a way of
// playing, not of the game: it lives beside the `Board`, never in it, and
// drives the board only through the board's own operations, so that keys
// and pointer cannot disagree about the rules. A held tile always lies with
// its top-left corner on a board cell; Enter drops it there with the same
// drop as a pointer release, and Escape puts it back through
// `Board::restore` with the copy of its state taken when it was picked up.
// The focus mark is hidden until the keyboard is used: the first key that
// would act on the focused tile only shows where the focus is.

#include "Board.h"

#include <cstdint>
#include <optional>
#include <string>

namespace quorvane {

// The keys the board knows, whatever the platform calls them. Delete stands
// for Backspace too, Enter for Return.
enum class BoardKey { Up, Down, Left, Right, Home, End, Enter, Escape, Delete, Space, Letter };

// What a key did to the board.
struct KeyResult {
    // The tile whose state changed, to be drawn again; -1 for none.
    int changed = -1;
    // The cues to play, in order.
    Cues cues;
    // What a drop by Enter did; Refused when the key dropped nothing.
    DropOutcome drop = DropOutcome::Refused;
};

class KeyboardHand {
  public:
    // Letters typed with less than this between them (milliseconds) are
    // one search.
    static constexpr std::int64_t FindInterval = 1000;

    // A new puzzle: the focus on the first tile, the cursor on the first
    // cell, the mark hidden, nothing held.
    void reset();

    // One key. `letter` is the upper-case letter of BoardKey::Letter, `now`
    // the time of the key in milliseconds (any steady origin).
    KeyResult press(Board& board, BoardKey key, char letter = 0, std::int64_t now = 0);

    // A press of the pointer: the held tile goes back as Escape puts it, and
    // the mark hides. Returns the tile put back, or -1.
    int pointerPressed(Board& board);

    int focus() const { return focus_; }
    bool markShown() const { return markShown_; }
    std::optional<int> held() const { return held_; }
    // The cell a picked-up tile is held on: the first cell at the start of
    // a puzzle, then the cell of the last drop by the keyboard.
    int cursor() const { return cursor_; }

    // The board cell under a tile's top-left corner, if it lies exactly on one.
    static std::optional<int> cellUnder(const Tile& tile);

  private:
    KeyResult pressWhileHeld(Board& board, BoardKey key);
    KeyResult pickUp(Board& board);
    KeyResult dropHeld(Board& board);
    int putBack(Board& board);
    bool step(Board& board, int columns, int rows);
    void find(const Board& board, char letter, std::int64_t now);
    void moveFocus(const Board& board, BoardKey key);
    void focusNextUnplaced(const Board& board);

    int focus_ = 0;
    int cursor_ = 0;
    bool markShown_ = false;
    std::optional<int> held_;
    // The held tile as it was before Enter.
    Tile beforeHold_;
    std::string typed_;
    std::optional<std::int64_t> lastTyped_;
};

} // namespace quorvane
