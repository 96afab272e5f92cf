// SPDX-License-Identifier: GPL-3.0-or-later
// The play fuzzer's referee on the hand-made puzzle of the play tests: its
// own reading of the rules must agree with what those tests establish, and
// its judgement must catch a board whose state was put together wrongly.
#include "PlayReferee.h"

#include "HandMadeBoard.h"

#include <gtest/gtest.h>

namespace quorvane::testing {
namespace {

class Referee : public PlayBoard {
  protected:
    Referee() : made{board.puzzle(), solutionPlaces(board.puzzle().solution)}, referee(made) {}

    std::vector<std::string> judged(const Board& b) const
    {
        std::vector<std::string> out;
        fuzzing::PlacedLetters letters;
        referee.judge(b, letters, out);
        return out;
    }

    fuzzing::PlayPuzzle made;
    fuzzing::PlayReferee referee;
};

TEST_F(Referee, PredictsEveryDropAsTheRulesHaveIt)
{
    // One game, each drop predicted before it is made: the edges of the
    // reach, runs of another length, places with no run of the direction,
    // crossings that agree, a corner kept in the window, the last word.
    struct Case {
        const char* word;
        bool horizontal;
        int left, top;
        DropOutcome expected;
    };
    const Case cases[] = {
        {"STONE", true, cellLeft(Stone) + ReachTwips - 1, cellTop(Stone), DropOutcome::Placed},
        {"SALT", false, cellLeft(Stone), cellTop(Stone) - ReachTwips + 1, DropOutcome::Placed},
        {"LUCID", true, cellLeft(Lucid) + ReachTwips, cellTop(Lucid), DropOutcome::Loose}, // just out of reach
        {"LUCID", true, cellLeft(Lucid) - ReachTwips, cellTop(Lucid), DropOutcome::Loose}, // on the other side
        {"CART", true, cellLeft(Lucid), cellTop(Lucid), DropOutcome::NoFit},               // a run of five
        {"ENDS", true, cellLeft(EndsCell), cellTop(EndsCell), DropOutcome::Loose},         // no run across there
        {"ENDS", false, cellLeft(EndsCell), cellTop(EndsCell), DropOutcome::Placed},
        {"LUCID", true, cellLeft(Lucid), cellTop(Lucid), DropOutcome::Placed},             // L and D agree
        {"CART", true, -5000, 99999, DropOutcome::Loose},                                  // kept in the window
        {"CART", true, cellLeft(Cart), cellTop(Cart), DropOutcome::Placed},
        {"DOVE", false, cellLeft(Dove), cellTop(Dove), DropOutcome::Solved},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.word);
        const int t = tileOf(c.word);
        board.pickUp(t);
        if (board.tile(t).horizontal != c.horizontal)
            board.turn(t);
        board.move(t, c.left, c.top);
        EXPECT_EQ(referee.expectedDrop(board, t), c.expected);
        EXPECT_EQ(board.drop(t).outcome, c.expected);
        EXPECT_TRUE(judged(board).empty());
    }
    // Nothing is dropped on a solved board.
    EXPECT_EQ(referee.expectedDrop(board, tileOf("SALT")), DropOutcome::Refused);
}

TEST_F(Referee, FindsCrossingLettersThatDisagree)
{
    // A word of the right length whose letters do not cross its neighbours:
    // the referee's own fit test refuses it, with or without the crossing.
    EXPECT_TRUE(referee.fits(board, -1, "SALT", false, Stone));
    EXPECT_TRUE(referee.fits(board, -1, "BOLT", false, Stone));
    dropOnCell("STONE", true, Stone);
    EXPECT_TRUE(referee.fits(board, -1, "SALT", false, Stone));
    EXPECT_FALSE(referee.fits(board, -1, "BOLT", false, Stone)); // B against the S of STONE
    EXPECT_FALSE(referee.fits(board, -1, "STONE", true, Stone)); // its run is taken
    EXPECT_FALSE(referee.fits(board, -1, "SALTS", false, Stone)); // a run of four
    // Without STONE, as when it is the tile being put back.
    EXPECT_TRUE(referee.fits(board, tileOf("STONE"), "BOLT", false, Stone));
    EXPECT_TRUE(referee.fits(board, tileOf("STONE"), "STONE", true, Stone));
}

TEST_F(Referee, JudgesABoardOfAnotherPuzzleWrong)
{
    // The board of the hand-made puzzle judged against a puzzle with no
    // words: the referee must see the tiles, the layers and the count are
    // not that puzzle's.
    dropOnCell("STONE", true, Stone);
    fuzzing::PlayPuzzle other = made;
    other.puzzle.words.pop_back();
    const fuzzing::PlayReferee strict(other);
    std::vector<std::string> out;
    fuzzing::PlacedLetters letters;
    strict.judge(board, letters, out);
    EXPECT_FALSE(out.empty());

    // And a layer with a letter where the puzzle has no blank.
    fuzzing::PlayPuzzle shifted = made;
    shifted.puzzle.solution(1, 1) = EmptyCell;
    const fuzzing::PlayReferee moved(shifted);
    out.clear();
    moved.judge(board, letters, out);
    EXPECT_FALSE(out.empty());
    EXPECT_TRUE(judged(board).empty());
}

} // namespace
} // namespace quorvane::testing
