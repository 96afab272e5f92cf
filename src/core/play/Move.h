// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A player's move: one change to a `Board`, as a value.
//
// Design note. Every change a player makes to the board is one of five
// moves: lift a tile (the press that starts a drag, Enter on a tile), drop it
// at a place (the release, Enter on the held tile), turn a tile at rest, send
// a tile home, take the hint. The hands (`PointerHand`, `KeyboardHand`) turn
// input into moves; `execute` applies one with the board's own rules and
// says what happened and which cues to play. A move is plain data, so a
// completed gesture can be kept (`History`) and applied again for a redo.

#include "Board.h"

#include <optional>

namespace quorvane {

// Where and how a tile is let go: its top-left corner in twips of the
// window's client area, and its direction.
struct TilePlace {
    int left = 0;
    int top = 0;
    bool horizontal = true;

    friend bool operator==(const TilePlace&, const TilePlace&) = default;
};

// A tile as a hand holds it: at the hand's place and direction.
inline Tile heldAt(Tile tile, const TilePlace& place)
{
    tile.left = place.left;
    tile.top = place.top;
    tile.horizontal = place.horizontal;
    return tile;
}

// The tile a hand holds, as the hand holds it; `index` -1 when no hand
// holds one. The pointer's drag and the keyboard's hold never overlap, so
// there is at most one.
struct TileInHand {
    int index = -1;
    Tile tile;

    // Tile t as the player sees it: the one in hand where the hand holds
    // it, any other as the board has it.
    const Tile& shown(const Board& board, int t) const { return t == index ? tile : board.tile(t); }
};

struct Move {
    enum class Kind {
        Lift,     // picks the tile up: a placed tile's letters leave the board
        Drop,     // lets the lifted tile go at `place`
        Turn,     // turns a tile at rest about its top-left corner
        SendHome, // sends the tile home to the word list
        Hint,     // takes the hint; no tile
    };

    Kind kind = Kind::Hint;
    int tile = -1;
    // A drop's place; unused by the other moves.
    TilePlace place;

    static Move lift(int t) { return {Kind::Lift, t, {}}; }
    static Move drop(int t, TilePlace place) { return {Kind::Drop, t, place}; }
    static Move turn(int t) { return {Kind::Turn, t, {}}; }
    static Move sendHome(int t) { return {Kind::SendHome, t, {}}; }
    static Move hint() { return {Kind::Hint, -1, {}}; }

    friend bool operator==(const Move&, const Move&) = default;
};

// What a move did.
struct MoveResult {
    // False when the board refused the move and nothing changed: any move
    // but the hint on a solved board, a drop or a turn of a placed tile.
    bool done = false;
    // The tile the move concerned, to be drawn again; -1 for the hint.
    int tile = -1;
    // The cues to play, in order.
    Cues cues;
    // A drop's outcome; Refused for the other moves.
    DropOutcome drop = DropOutcome::Refused;
    // The hint's answer.
    std::optional<Hint> hint;
};

// Applies a move to the board with the board's rules.
MoveResult execute(Board& board, const Move& move);

} // namespace quorvane
