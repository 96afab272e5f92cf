// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Board.h"
#include "Move.h"

#include "GeneratorTestSupport.h"
#include "fixtures/HandMadeLayout.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace quorvane::testing {

using CueList = std::vector<SoundCue>;

inline CueList listOf(const Cues& cues)
{
    return {cues.begin(), cues.end()};
}

// Two boards in the same state: every tile, both play layers, the count, the
// phase and the hint mark; the first difference otherwise.
inline ::testing::AssertionResult sameState(const Board& a, const Board& b)
{
    if (a.tileCount() != b.tileCount())
        return ::testing::AssertionFailure() << "tile counts differ";
    for (int t = 0; t < a.tileCount(); ++t) {
        const Tile& x = a.tile(t);
        const Tile& y = b.tile(t);
        if (!(x == y))
            return ::testing::AssertionFailure()
                   << x.word << " differs: " << x.left << "," << x.top << (x.horizontal ? " across" : " down")
                   << (x.placed() ? " placed" : "") << " against " << y.left << "," << y.top
                   << (y.horizontal ? " across" : " down") << (y.placed() ? " placed" : "");
    }
    if (a.acrossLayer() != b.acrossLayer() || a.downLayer() != b.downLayer())
        return ::testing::AssertionFailure() << "the play layers differ";
    if (a.wordsPlaced() != b.wordsPlaced() || a.phase() != b.phase() || a.hintTaken() != b.hintTaken())
        return ::testing::AssertionFailure() << "the count, phase or hint mark differ";
    return ::testing::AssertionSuccess();
}

// The hand-made puzzle (fixtures/HandMadeLayout.h) on a board of its own.
class PlayBoard : public ::testing::Test, protected HandMadeLayout {
  protected:
    PlayBoard() : dictionary(makeDictionary({}, {}, {})), generator(*dictionary, random)
    {
        writeInto(generator);
        board = newBoard();
    }

    Board newBoard() const { return Board(Puzzle::fromGenerator(generator, 0)); }

    int tileOf(const std::string& word) const
    {
        for (int t = 0; t < board.tileCount(); ++t)
            if (board.tile(t).word == word)
                return t;
        ADD_FAILURE() << word << " has no tile";
        return 0;
    }
    const Tile& tile(const std::string& word) const { return board.tile(tileOf(word)); }

    // A whole gesture by moves: the lift, then the drop with the tile's
    // corner at (left, top) in the direction wanted.
    DropResult drop(const std::string& word, bool horizontal, int left, int top)
    {
        const int t = tileOf(word);
        execute(board, Move::lift(t));
        const MoveResult dropped = execute(board, Move::drop(t, {left, top, horizontal}));
        return {dropped.drop, dropped.cues};
    }
    DropResult dropOnCell(const std::string& word, bool horizontal, int cell)
    {
        return drop(word, horizontal, cellLeft(cell), cellTop(cell));
    }
    // Places every word not yet placed where the solution has it.
    void solve()
    {
        for (const Place& place : Solution) {
            if (!tile(place.word).placed()) {
                ASSERT_NE(dropOnCell(place.word, place.across, place.cell).outcome, DropOutcome::NoFit);
            }
        }
        ASSERT_EQ(board.phase(), Phase::Solved);
    }

    std::unique_ptr<Dictionary> dictionary;
    RandomGenerator random;
    Generator generator;
    Board board;
};

} // namespace quorvane::testing
