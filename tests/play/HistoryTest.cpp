// SPDX-License-Identifier: GPL-3.0-or-later
// Undo and redo, on the play model alone: one step per completed gesture,
// each taken back exactly and applied again.
#include "History.h"
#include "Descriptions.h"
#include "HandMadeBoard.h"
#include "PointerHand.h"
#include "PuzzleMaker.h"
#include "SolutionPlace.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace quorvane::testing {
namespace {

// Fixture that pairs the hand-made board with a History. A gesture becomes a step when it goes
// through history.apply. The inherited drop and dropOnCell call execute on the board alone, so the
// tests here use drag and dragOnCell instead. Board and history are separate objects: a test that
// replaces the one must clear the other.
class Undo : public PlayBoard {
  protected:
    // A whole drag through the history: the lift, then the drop.
    MoveResult drag(const std::string& word, TilePlace place)
    {
        const int t = tileOf(word);
        history.apply(board, Move::lift(t));
        // The lift's result is not returned, so any cue it gave is missing here. Redo's cues are
        // compared with those of the drop.
        return history.apply(board, Move::drop(t, place));
    }
    MoveResult dragOnCell(const std::string& word, bool across, int cell)
    {
        return drag(word, {cellLeft(cell), cellTop(cell), across});
    }
    // Unlike the inherited solve, this records a step for each word it drags and asserts nothing,
    // so the caller checks the phase. Words already placed are passed over and keep their earlier
    // step.
    void solveThroughHistory()
    {
        for (const Place& place : Solution)
            if (!tile(place.word).placed())
                dragOnCell(place.word, place.across, place.cell);
    }

    History history;
};

TEST_F(Undo, UndoTakesAGestureBackExactlyWithoutACueAndRedoAppliesItAgain)
{
    // The board before each case: STONE placed, SALT loose and down, LUCID
    // placed where it fits.
    const auto prepare = [this] {
        // Both are renewed for each case, since steps recorded on the last case's board do not
        // belong to a fresh one.
        board = newBoard();
        history.clear();
        dragOnCell("STONE", true, Stone);
        drag("SALT", {9000, 3000, false});
        dragOnCell("LUCID", true, Lucid);
    };
    // The spoken texts describe the tile as it lies after the undo or redo, not before it: taking
    // back the placing of ENDS says "in the list", and redoing it names the run. The gestures are
    // lambdas so that they run after prepare, on the fresh board.
    const struct {
        const char* name;
        std::function<MoveResult()> gesture;
        std::string spokenUndo, spokenRedo;
    } cases[] = {
        {"placing a word from the list", [&] { return dragOnCell("ENDS", false, EndsCell); },
         "Undone: placing ENDS. 4 letters, in the list",
         "Redone: placing ENDS. 4 letters, down from row 1, column 5"},
        {"placing a loose word turned",
         [&] {
             // The corner is 90 off that of cell 0 both ways, yet the word still lands on that
             // cell, where it shares the S of STONE.
             return drag("SALT", {cellLeft(0) + 90, cellTop(0) + 90, false});
         },
         "Undone: placing SALT. 4 letters, loose on the board",
         "Redone: placing SALT. 4 letters, down from row 1, column 1"},
        {"moving a placed word off the board",
         [&] {
             // The drop also turns the word down, so undo has to bring back the direction as well
             // as the place.
             return drag("STONE", {8000, 5000, false});
         },
         "Undone: moving STONE. 5 letters, across from row 1, column 1",
         "Redone: moving STONE. 5 letters, loose on the board"},
        {"a placed word dropped where it does not fit",
         [&] {
             // STONE holds this run. The lift has already taken LUCID off its own run, so the
             // refused drop leaves it loose, and that change is a step to undo.
             return drag("LUCID", {cellLeft(0), cellTop(0), true});
         },
         "Undone: moving LUCID. 5 letters, across from row 3, column 1",
         "Redone: moving LUCID. 5 letters, loose on the board"},
        {"turning a loose word at rest", [&] { return history.apply(board, Move::turn(tileOf("SALT"))); },
         "Undone: turning SALT. 4 letters, loose on the board",
         "Redone: turning SALT. 4 letters, loose on the board"},
        {"sending a placed word home", [&] { return history.apply(board, Move::sendHome(tileOf("STONE"))); },
         "Undone: sending STONE home. 5 letters, across from row 1, column 1",
         "Redone: sending STONE home. 5 letters, in the list"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        prepare();
        // Copied after prepare and before the gesture, as the state undo must return to.
        const Board before = board;
        const std::size_t steps = history.steps().size();
        const MoveResult done = c.gesture();
        ASSERT_TRUE(done.done);
        const Board after = board;
        // A drag is two moves, lift and drop, but adds one step.
        EXPECT_EQ(history.steps().size(), steps + 1);
        ASSERT_TRUE(history.canUndo(board));
        EXPECT_FALSE(history.canRedo(board));

        const UndoResult undone = history.undo(board);
        EXPECT_TRUE(undone.done);
        EXPECT_EQ(undone.tile, done.tile);
        EXPECT_TRUE(undone.cues.empty());
        EXPECT_EQ(undone.spoken, c.spokenUndo);
        EXPECT_TRUE(sameState(board, before));
        EXPECT_TRUE(board.valid());
        EXPECT_TRUE(history.canRedo(board));

        const UndoResult redone = history.redo(board);
        EXPECT_TRUE(redone.done);
        EXPECT_EQ(listOf(redone.cues), listOf(done.cues));
        EXPECT_EQ(redone.spoken, c.spokenRedo);
        EXPECT_TRUE(sameState(board, after));
        EXPECT_TRUE(board.valid());
        EXPECT_FALSE(history.canRedo(board));
    }
}

TEST_F(Undo, StepsGoBackLastFirstAndANewStepEndsTheRedo)
{
    // states[k] is the board after k steps, with the untouched board at 0.
    std::vector<Board> states{board};
    dragOnCell("STONE", true, Stone);
    states.push_back(board);
    dragOnCell("ENDS", false, EndsCell);
    states.push_back(board);
    drag("STONE", {8000, 5000, true}); // ENDS still crosses its run
    states.push_back(board);
    dragOnCell("STONE", true, Stone);
    states.push_back(board);
    ASSERT_EQ(history.steps().size(), 4u);

    // The test compares k before lowering it, which lets an unsigned k reach 0 and stop. With five
    // states k starts at 4, and the body sees 3, 2, 1, 0.
    for (std::size_t k = states.size() - 1; k-- > 0;) {
        ASSERT_TRUE(history.undo(board).done);
        EXPECT_TRUE(sameState(board, states[k])) << "after undoing to " << k;
    }
    EXPECT_FALSE(history.canUndo(board));
    EXPECT_FALSE(history.undo(board).done);
    // Two of the four steps are redone and two are left, so that the next gesture has a redo to
    // end.
    for (std::size_t k = 1; k < 3; ++k) {
        ASSERT_TRUE(history.redo(board).done);
        EXPECT_TRUE(sameState(board, states[k])) << "after redoing to " << k;
    }
    EXPECT_TRUE(history.canRedo(board));
    // A new gesture: what was undone cannot come back.
    history.apply(board, Move::sendHome(tileOf("ENDS")));
    EXPECT_FALSE(history.canRedo(board));
    EXPECT_FALSE(history.redo(board).done);
    ASSERT_TRUE(history.undo(board).done);
    // Two redone steps lie under the new one, so taking it back gives states[2].
    EXPECT_TRUE(sameState(board, states[2]));
}

// The setup leaves one step in force and one undone, so each case can show both that it adds no
// step and that it keeps the redo. The cases run in turn on the same board and history, with
// nothing reset between them.
TEST_F(Undo, WhatIsNoStep)
{
    dragOnCell("STONE", true, Stone);
    drag("SALT", {9000, 3000, false});
    history.undo(board); // SALT back home, to be redone
    const Board before = board;
    const struct {
        const char* name;
        std::function<void()> gesture;
    } cases[] = {
        {"a lift whose drop has not come", [&] { history.apply(board, Move::lift(tileOf("LUCID"))); }},
        {"a drag called off",
         [&] {
             // The history hears of the lift alone. The move and the calling off go through the
             // hand, which puts the tile back on the board itself.
             PointerHand hand;
             history.apply(board, *hand.press(board, tileOf("STONE"), 0, 0, true));
             hand.moveTo(3000, 3000);
             hand.callOff(board);
         }},
        {"a click on a placed word", [&] { dragOnCell("STONE", true, Stone); }},
        {"a click on a word at home",
         [&] {
             // CART is tile 0, so this drops it exactly where it already lies.
             drag("CART", {homeLeft(0), homeTop(0), true});
         }},
        {"a word at home sent home", [&] { history.apply(board, Move::sendHome(tileOf("CART"))); }},
        {"a placed word turned: refused", [&] { history.apply(board, Move::turn(tileOf("STONE"))); }},
        {"the hint", [&] { EXPECT_TRUE(history.apply(board, Move::hint()).hint); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.gesture();
        // steps() counts the steps in force: STONE's is there, SALT's undone one is not.
        EXPECT_EQ(history.steps().size(), 1u);
        EXPECT_TRUE(history.canRedo(board)); // nor does it end the redo
    }
    EXPECT_TRUE(board.hintTaken());
    // The hint's mark stays through undo and redo.
    ASSERT_TRUE(history.redo(board).done);
    EXPECT_TRUE(tile("SALT").horizontal == false && !tile("SALT").placed());
    ASSERT_TRUE(history.undo(board).done);
    ASSERT_TRUE(history.undo(board).done);
    EXPECT_TRUE(board.hintTaken());
    EXPECT_EQ(board.wordsPlaced(), 0);
    // The copy made before the cases has no mark, so the mark seen above came from the hint case.
    EXPECT_FALSE(before.hintTaken());
}

TEST_F(Undo, ASolvedBoardRefusesUndoAndRedoAndANewPuzzleStartsAfresh)
{
    dragOnCell("STONE", true, Stone);
    drag("CART", {8000, 5000, false});
    history.undo(board);
    ASSERT_TRUE(history.canRedo(board));
    solveThroughHistory();
    ASSERT_EQ(board.phase(), Phase::Solved);
    const Board solved = board;
    // Placing the words has left steps behind, but a solved board refuses to take them back.
    EXPECT_FALSE(history.canUndo(board));
    EXPECT_FALSE(history.canRedo(board));
    EXPECT_FALSE(history.undo(board).done);
    EXPECT_FALSE(history.redo(board).done);
    EXPECT_TRUE(sameState(board, solved));

    board = newBoard();
    history.clear();
    EXPECT_FALSE(history.canUndo(board));
    EXPECT_FALSE(history.canRedo(board));
    EXPECT_TRUE(history.steps().empty());
}

// Real puzzles: seeded random gestures, undos and redos, with the board
// checked after each against the states the steps left behind.
TEST(UndoOnRealPuzzles, EveryUndoAndRedoReturnsToAStateTheGesturesLeft)
{
    const auto dictionary = loadGameDictionary();
    ASSERT_TRUE(dictionary);
    PuzzleMaker maker(*dictionary);
    for (const std::int32_t number : {3, 1234567}) {
        SCOPED_TRACE(number);
        Board board(maker.make(number));
        History history;
        RandomGenerator random;
        // Seeding from the puzzle number makes a failing run repeat exactly.
        random.resetFrom(number);
        // The cast drops the fraction: a draw of 0.37 with a count of 20 gives 7.4, then 7. The
        // result must stay below count, as it is used as a tile index.
        const auto draw = [&](int count) {
            return static_cast<int>(random.draw() * static_cast<float>(count));
        };
        // timeline[k] is the board after k steps; `at` steps are in force.
        std::vector<Board> timeline{board};
        std::size_t at = 0;
        int undos = 0, redos = 0;
        for (int k = 0; k < 600 && board.phase() == Phase::Playing; ++k) {
            const int t = draw(board.tileCount());
            // Of the 20 values, 0 to 3 undo, 4 and 5 redo, 6 takes the hint, 7 and 8 turn, 9 sends
            // home and 10 to 19 drag.
            const int choice = draw(20);
            if (choice < 4) {
                const bool could = history.canUndo(board);
                EXPECT_EQ(could, at > 0);
                if (history.undo(board).done) {
                    --at;
                    ++undos;
                }
            } else if (choice < 6) {
                const bool could = history.canRedo(board);
                EXPECT_EQ(could, at + 1 < timeline.size());
                if (history.redo(board).done) {
                    ++at;
                    ++redos;
                }
            } else {
                if (choice == 6) {
                    // sameState compares the hint mark, so the saved states must get it too.
                    // Otherwise the check below would take the hint for a step, and later undos
                    // would seem to return to the wrong state.
                    history.apply(board, Move::hint());
                    for (Board& state : timeline)
                        execute(state, Move::hint()); // its mark is never taken back
                } else if (choice < 9) {
                    history.apply(board, Move::turn(t));
                } else if (choice < 10) {
                    history.apply(board, Move::sendHome(t));
                } else {
                    // A drag to the word's place in the solution, near it, or anywhere.
                    const SolutionPlace place = solutionPlace(board.puzzle(), board.tile(t).word);
                    // Half the drags aim at the solution's cell and a quarter turn the word the
                    // wrong way, so some words get placed while misfits still occur. The offset
                    // added below runs from -100 to 99 on each axis.
                    const Cell cell = draw(2) == 0 ? Cell(place.cell) : Cell(draw(Cell::Count));
                    const bool across = draw(4) == 0 ? !place.across : place.across;
                    history.apply(board, Move::lift(t));
                    history.apply(board, Move::drop(t, {cell.left() + draw(200) - 100,
                                                        cell.top() + draw(200) - 100, across}));
                }
                // Whether a step is due is judged from the board, not asked of the history, so a
                // refused turn or a drop back in place must add none. With five states and at 2, a
                // change cuts the list to three, adds the new state and moves at to 3, leaving
                // nothing to redo.
                if (!sameState(board, timeline[at])) {
                    timeline.resize(at + 1);
                    timeline.push_back(board);
                    ++at;
                }
            }
            // These checks also follow undos and redos. They stop the test at the first mismatch,
            // because later states build on this one.
            ASSERT_TRUE(board.valid()) << "after " << k;
            ASSERT_EQ(history.steps().size(), at) << "after " << k;
            ASSERT_TRUE(sameState(board, timeline[at])) << "after " << k;
        }
        // These floors keep the test from passing on a run that hardly undid or redid anything.
        EXPECT_GT(undos, 50);
        EXPECT_GT(redos, 10);
        EXPECT_GT(board.wordsPlaced(), 0);
    }
}

} // namespace
} // namespace quorvane::testing
