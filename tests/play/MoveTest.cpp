// SPDX-License-Identifier: GPL-3.0-or-later
// The moves: what each does to the board, and what it refuses.
#include "Move.h"
#include "HandMadeBoard.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace quorvane::testing {
namespace {

// Runs moves through execute on a hand-made board and checks both the MoveResult that comes back
// and the board left behind. One test walks a table that pairs a move with its expected outcome,
// cues and resting place, rebuilding the board before each case so that the cases stay
// independent. The other solves the board first, then checks that lift, drop, turn and send-home
// are refused while the hint is still answered.
class Moves : public PlayBoard {};

TEST_F(Moves, EachMoveDoesWhatItsRuleSaysOrNothing)
{
    // STONE is placed, SALT lifted (as by a press), LUCID loose and down.
    const auto prepare = [this] {
        // Starts from a new board, as the last case changed the old one. An ASSERT in here returns
        // from the lambda only, not from the test.
        board = newBoard();
        ASSERT_EQ(dropOnCell("STONE", true, Stone).outcome, DropOutcome::Placed);
        ASSERT_EQ(drop("LUCID", false, 9000, 3000).outcome, DropOutcome::Loose);
        execute(board, Move::lift(tileOf("SALT")));
    };
    using Kind = Move::Kind;
    // Off the cell's corner by 100 each way: 580, 620 against 480, 720. The drop must snap it to
    // the corner, and the false turns the tile in the same move.
    const TilePlace onItsRun{cellLeft(Stone) + 100, cellTop(Stone) - 100, false};
    const TilePlace farAway{8000, 5000, true};
    const struct {
        const char* name;
        std::string word;
        Kind kind;
        TilePlace place; // a drop's
        bool done;
        CueList cues;
        // Refused is also what a move other than a drop reports, so it says nothing about failure
        // there; `done` does.
        DropOutcome drop;
        // The tile afterwards.
        std::optional<int> placedCell;
        int left, top;
        bool horizontal;
    } cases[] = {
        {"lift a placed tile", "STONE", Kind::Lift, {}, true, {SoundCue::PickBackUp}, DropOutcome::Refused,
         std::nullopt, 480, 720, true},
        {"lift a tile at home", "CART", Kind::Lift, {}, true, {}, DropOutcome::Refused,
         std::nullopt, homeLeft(0), homeTop(0), true},
        {"drop a lifted tile on its run, turned", "SALT", Kind::Drop, onItsRun, true, {SoundCue::WordPlaced},
         DropOutcome::Placed, Stone, 480, 720, false},
        {"drop in reach of nothing", "SALT", Kind::Drop, farAway, true, {}, DropOutcome::Loose,
         std::nullopt, 8000, 5000, true},
        {"drop a placed tile: refused", "STONE", Kind::Drop, farAway, false, {}, DropOutcome::Refused,
         Stone, 480, 720, true},
        {"turn a loose tile at rest", "LUCID", Kind::Turn, {}, true, {}, DropOutcome::Refused,
         std::nullopt, 9000, 3000, true},
        {"turn a placed tile: refused", "STONE", Kind::Turn, {}, false, {}, DropOutcome::Refused,
         Stone, 480, 720, true},
        {"send a placed tile home", "STONE", Kind::SendHome, {}, true, {SoundCue::DoubleClick},
         DropOutcome::Refused, std::nullopt, homeLeft(5), homeTop(5), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        prepare();
        const int t = tileOf(c.word);
        // Taken after prepare, so the comparisons below see the effect of this one move.
        const Board before = board;
        const MoveResult result = execute(board, Move{c.kind, t, c.place});
        EXPECT_EQ(result.done, c.done);
        EXPECT_EQ(result.tile, t);
        EXPECT_EQ(listOf(result.cues), c.cues);
        EXPECT_EQ(result.drop, c.drop);
        EXPECT_FALSE(result.hint);
        EXPECT_EQ(board.tile(t).placedCell, c.placedCell);
        EXPECT_EQ(board.tile(t).left, c.left);
        EXPECT_EQ(board.tile(t).top, c.top);
        EXPECT_EQ(board.tile(t).horizontal, c.horizontal);
        for (int other = 0; other < board.tileCount(); ++other) {
            if (other != t) {
                EXPECT_EQ(board.tile(other), before.tile(other));
            }
        }
        // A refused move must leave the whole board alone, not just the tile's place and
        // direction.
        if (!c.done) {
            EXPECT_TRUE(sameState(board, before));
        }
        EXPECT_TRUE(board.valid());
    }
}

TEST_F(Moves, TheHintAnswersAndMarksEvenOnASolvedBoardWhichRefusesEveryOtherMove)
{
    solve();
    const Board solved = board;
    const int t = tileOf("CART");
    for (const Move& move : {Move::lift(t), Move::drop(t, {0, 0, true}), Move::turn(t), Move::sendHome(t)}) {
        const MoveResult result = execute(board, move);
        EXPECT_FALSE(result.done) << static_cast<int>(move.kind);
        EXPECT_TRUE(result.cues.empty());
        EXPECT_TRUE(sameState(board, solved));
    }
    // The hint comes last because it marks the board, which the comparisons with `solved` above
    // should not meet.
    const MoveResult hint = execute(board, Move::hint());
    EXPECT_TRUE(hint.done);
    ASSERT_TRUE(hint.hint);
    EXPECT_EQ(hint.hint->word, "STONE");
    EXPECT_TRUE(hint.hint->across);
    EXPECT_TRUE(board.hintTaken());
}

} // namespace
} // namespace quorvane::testing
