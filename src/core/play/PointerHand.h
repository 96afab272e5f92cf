// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The pointer's hand on the board: the drag in flight.
//
// Design note. A press on a tile starts a drag and lifts the tile at once:
// the press gives the `Lift` move, so a placed tile's letters leave the
// board and its cue plays at the press. From then until the release the
// hand alone holds the gesture: which tile, where in the tile the pointer
// took it (the offsets, in twips), and the tile's corner and direction as
// it is dragged. Moving the pointer and turning the tile change the hand,
// never the board; the window draws the dragged tile from the hand
// (`shown`). The release gives the `Drop` move at the hand's place, and
// calling the drag off puts the tile back as it was before the press,
// letters and count included, without a cue.
//
// The rules of a drag: a press during a drag, or on a solved board, starts
// nothing; the right button turns the tile as it is picked up; during the
// drag only the space bar acts (it turns the tile about its corner, and
// the offsets swap so that the tile turns about the same point of itself);
// every other key of the board waits for the release.

#include "Board.h"
#include "KeyboardHand.h"
#include "Move.h"

#include <optional>

namespace quorvane {

class PointerHand {
  public:
    // A press on tile t, `offsetX` and `offsetY` twips from its top-left
    // corner; `turn` for the button that turns the tile (the right one).
    // Returns the lift to apply now, or none when the press starts nothing.
    std::optional<Move> press(const Board& board, int t, int offsetX, int offsetY, bool turn);
    // The pointer at (x, y) twips of the client area: the tile's corner
    // follows at the offsets. False when no drag is on.
    bool moveTo(int x, int y);
    // A key of the board while the pointer drags: the space bar turns the
    // tile and swaps the offsets; the other keys do nothing. True when a
    // drag is on: the key belongs to the drag and goes no further.
    bool key(BoardKey key);
    // The release: the drop at the hand's place, or none when no drag is on.
    std::optional<Move> release();
    // A double-click on tile t sends it home; nothing during a drag.
    std::optional<Move> doubleClick(const Board& board, int t) const;
    // Calls the drag off: the tile goes back as it was before the press,
    // without a cue. Returns the tile put back, or -1 when no drag was on.
    int callOff(Board& board);

    bool dragging() const { return tile_ >= 0; }
    // The dragged tile, or -1.
    int tile() const { return tile_; }
    int offsetX() const { return offsetX_; }
    int offsetY() const { return offsetY_; }
    // Where the dragged tile is now, as the hand holds it.
    const TilePlace& place() const { return place_; }
    // Tile t as the window draws it: during the drag of t, the board's tile
    // at the hand's corner and direction; otherwise the board's tile.
    Tile shown(const Board& board, int t) const;

  private:
    int tile_ = -1;
    int offsetX_ = 0;
    int offsetY_ = 0;
    TilePlace place_;
    // The dragged tile as it was before the press.
    Tile before_;
};

} // namespace quorvane
