// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The keyboard's hand on the board: which tile has the focus, which tile the
// keyboard holds and where, the board cursor and the letters typed to find a
// tile.
//
// Design note. Like the pointer's drag (`PointerHand`), this is the state of
// a way of playing, not of the game: it lives beside the `Board`, never in
// it, and changes the board only by moves (`Move`), so that keys and pointer
// cannot disagree about the rules. Enter on a tile lifts it (a placed
// tile's letters leave the board at once, with its cue); while it is held,
// the arrows and the space bar change only the hand's copy of its place,
// which always has its top-left corner on a board cell; Enter drops it there
// with the same drop as a pointer release; Escape calls the hold off and the
// tile goes back as it was before Enter; Delete sends the focused tile home.
// The focus mark is hidden until the keyboard is used: the first key that
// would act on the focused tile only shows where the focus is.
//
// The moves go through the history, which keeps each completed gesture for
// undo; the board hears of the held tile's place only at the drop, and the
// window draws the held tile from `shown`.

#include "Board.h"
#include "Move.h"

#include <cstdint>
#include <optional>
#include <string>

namespace quorvane {

class History;

// The keys the board knows, whatever the platform calls them. Delete stands
// for Backspace too, Enter for Return.
enum class BoardKey { Up, Down, Left, Right, Home, End, Enter, Escape, Delete, Space, Letter };

// What a key did to the board.
struct KeyResult {
    // The tile whose state or held place changed, to be drawn again; -1 for none.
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
    // the time of the key in milliseconds (any steady origin). The moves it
    // makes go through `history`.
    KeyResult press(Board& board, History& history, BoardKey key, char letter = 0, std::int64_t now = 0);

    // Calls the hold off: the held tile goes back as it was before Enter,
    // without a cue. Returns the tile put back, or -1.
    int callOff(Board& board);
    // A press of the pointer: the hold is called off and the mark hides.
    // Returns the tile put back, or -1.
    int pointerPressed(Board& board);
    // The keyboard came back to the board from another window: the mark
    // shows where the focus is, as after the first key of play.
    void keyboardReturned() { markShown_ = true; }

    int focus() const { return focus_; }
    bool markShown() const { return markShown_; }
    std::optional<int> held() const { return held_; }
    // The cell a picked-up tile is held on: the first cell at the start of
    // a puzzle, then the cell of the last drop by the keyboard.
    int cursor() const { return cursor_; }
    // Tile t as the window draws it: the held tile at the hand's place and
    // direction; any other as the board has it.
    Tile shown(const Board& board, int t) const;

    // The board cell under a tile's top-left corner, if it lies exactly on one.
    static std::optional<int> cellUnder(const Tile& tile);

  private:
    KeyResult pressWhileHeld(Board& board, History& history, BoardKey key);
    KeyResult pickUp(Board& board, History& history);
    KeyResult dropHeld(Board& board, History& history);
    bool step(int columns, int rows);
    void find(const Board& board, char letter, std::int64_t now);
    void moveFocus(const Board& board, BoardKey key);
    void focusNextUnplaced(const Board& board);

    int focus_ = 0;
    int cursor_ = 0;
    bool markShown_ = false;
    std::optional<int> held_;
    // Where the held tile is held: its corner, on a board cell, and its direction.
    TilePlace heldPlace_;
    // The held tile as it was before Enter.
    Tile beforeHold_;
    std::string typed_;
    std::optional<std::int64_t> lastTyped_;
};

} // namespace quorvane
