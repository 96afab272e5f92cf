// SPDX-License-Identifier: GPL-3.0-or-later
#include "History.h"

#include "Descriptions.h"

#include <utility>

namespace quorvane {

namespace {

// What an undo or redo of `step` did, the board now as it left it.
UndoResult outcome(const Board& board, const Step& step, const std::string& what, const Cues& cues)
{
    // The board must already be changed when this is called, since the description reads the
    // tile's new state. No tile is held after an undo or redo, hence `false`.
    return {true, step.tile, cues,
            what + stepName(board, step) + ". " + tileDescription(board, step.tile, false)};
}

} // namespace

MoveResult History::apply(Board& board, const Move& move)
{
    // A hint belongs to no tile's gesture, so it leaves before a tile is looked up and touches
    // neither the open gesture nor the lists.
    if (move.kind == Move::Kind::Hint)
        return execute(board, move);
    // Copied, because `execute` changes the tile in place.
    const Tile before = board.tile(move.tile);
    const MoveResult result = execute(board, move);
    if (!result.done)
        return result;
    if (move.kind == Move::Kind::Lift) {
        // Nothing is recorded yet. The state is kept until the drop, and another lift replaces it.
        open_ = Open{move.tile, before};
        return result;
    }
    // A drop that ends the open gesture's lift completes it: both moves are
    // one step, made in one go.
    if (open_ && open_->tile == move.tile) {
        // The state from before the lift is used, not `before`, which shows the tile already
        // lifted. Undo can thus return a placed word to its cell.
        Step step{move.tile, std::move(open_->before), {Move::lift(move.tile), move}, result.drop};
        open_.reset();
        record(board, std::move(step));
        return result;
    }
    record(board, Step{move.tile, before, {move}, result.drop});
    return result;
}

void History::record(const Board& board, Step step)
{
    // Returning here also keeps the steps waiting for redo.
    if (board.tile(step.tile) == step.before)
        return; // the gesture changed nothing
    done_.push_back(std::move(step));
    undone_.clear();
}

bool History::canUndo(const Board& board) const
{
    return board.phase() == Phase::Playing && !done_.empty();
}

bool History::canRedo(const Board& board) const
{
    return board.phase() == Phase::Playing && !undone_.empty();
}

UndoResult History::undo(Board& board)
{
    if (!canUndo(board))
        return {};
    // Moved out first, since `pop_back` destroys the element.
    Step step = std::move(done_.back());
    done_.pop_back();
    open_.reset();
    board.restore(step.tile, step.before);
    // The words are made before the step is moved away, as they read its tile and moves.
    const UndoResult result = outcome(board, step, "Undone: ", {});
    undone_.push_back(std::move(step));
    return result;
}

UndoResult History::redo(Board& board)
{
    if (!canRedo(board))
        return {};
    Step step = std::move(undone_.back());
    undone_.pop_back();
    open_.reset();
    MoveResult last;
    // Each result replaces the one before, so a lift's cues are dropped and the drop's are kept.
    for (const Move& move : step.moves)
        last = execute(board, move);
    const UndoResult result = outcome(board, step, "Redone: ", last.cues);
    // Added directly, because `record` would clear the steps still waiting to be redone.
    done_.push_back(std::move(step));
    return result;
}

} // namespace quorvane
