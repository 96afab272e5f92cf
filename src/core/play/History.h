// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Undo and redo: the completed gestures of a game, each one step.
//
// Design note. The history applies the player's moves to the board (`apply`)
// and keeps each completed gesture as one step: a lift and the drop that
// ends it (press to release, Enter to Enter), a turn at rest, a send home.
// A step keeps the tile's state from before the gesture and the moves that
// made it. Undo puts the tile back into that state (`Board::restore`):
// steps are undone last first, and a step changes one tile only, so the
// tile's run is free again and it goes back exactly where and how it lay,
// letters and count included; undo plays no cue. Redo applies the step's
// moves again, which does the same as the first time because the board is
// the same as it was then.
//
// What is not a step: a lift, until its drop completes the gesture (a
// gesture called off leaves the board as it was); a gesture that leaves its
// tile as it was (a click on a tile, a send home of a tile at home); the
// hint, which is never taken back: its mark stays through undo and redo,
// and taking it does not end the redo. A new step ends the redo. A solved
// board refuses undo and redo, and a new puzzle starts a new history
// (`clear`). Calling a gesture off is the hands' (`PointerHand::callOff`,
// `KeyboardHand`'s Escape): the window calls off the gesture in flight
// before an undo, as Escape does.

#include "Board.h"
#include "Move.h"

#include <optional>
#include <string>
#include <vector>

namespace quorvane {

// One completed gesture.
struct Step {
    int tile = -1;
    // The tile as it was before the gesture.
    Tile before;
    // The moves that made it, in order: a lift and a drop, or one move.
    std::vector<Move> moves;
    // What its last move did, for the words a screen reader hears.
    DropOutcome drop = DropOutcome::Refused;
};

// What an undo or a redo did.
struct UndoResult {
    bool done = false;
    // The tile to draw again; -1 when nothing was done.
    int tile = -1;
    // A redo's cues (those of the step's last move); an undo has none.
    Cues cues;
    // What was undone or redone, in words, for a screen reader: "Undone:
    // placing STONE. 5 letters, in the list".
    std::string spoken;
};

class History {
  public:
    // Applies a player's move to the board (see `execute`) and records the
    // gesture it completes.
    MoveResult apply(Board& board, const Move& move);

    bool canUndo(const Board& board) const;
    bool canRedo(const Board& board) const;
    // Takes the last step back; nothing on a solved board or with no step.
    UndoResult undo(Board& board);
    // Applies the last step undone again; nothing on a solved board, with
    // nothing undone, or after a new step.
    UndoResult redo(Board& board);

    // A new puzzle: no steps, nothing to redo (the lists keep their storage).
    void clear()
    {
        open_.reset();
        done_.clear();
        undone_.clear();
    }

    const std::vector<Step>& steps() const { return done_; }

  private:
    void record(const Board& board, Step step);

    // The gesture begun by the last lift: its tile as it was before.
    struct Open {
        int tile = -1;
        Tile before;
    };
    std::optional<Open> open_;
    std::vector<Step> done_;
    std::vector<Step> undone_;
};

} // namespace quorvane
