// SPDX-License-Identifier: GPL-3.0-or-later
#include "Move.h"

namespace quorvane {

namespace {

// The drop: the tile takes the direction and corner it is let go with, then
// the board's drop keeps it in the window and places it if it fits.
MoveResult dropAt(Board& board, int t, const TilePlace& place)
{
    MoveResult result;
    result.tile = t;
    if (board.phase() != Phase::Playing || board.tile(t).placed())
        return result;
    if (board.tile(t).horizontal != place.horizontal)
        board.turn(t);
    board.move(t, place.left, place.top);
    const DropResult dropped = board.drop(t);
    result.done = true;
    result.cues = dropped.cues;
    result.drop = dropped.outcome;
    return result;
}

} // namespace

MoveResult execute(Board& board, const Move& move)
{
    MoveResult result;
    result.tile = move.tile;
    const bool playing = board.phase() == Phase::Playing;
    switch (move.kind) {
    case Move::Kind::Lift:
        result.done = playing;
        result.cues = board.pickUp(move.tile);
        return result;
    case Move::Kind::Drop:
        return dropAt(board, move.tile, move.place);
    case Move::Kind::Turn:
        result.done = board.turn(move.tile);
        return result;
    case Move::Kind::SendHome:
        result.done = playing;
        result.cues = board.sendHome(move.tile);
        return result;
    case Move::Kind::Hint:
        result.done = true;
        result.hint = board.takeHint();
        return result;
    }
    return result;
}

} // namespace quorvane
