// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Board.h"

#include "GeneratorTestSupport.h"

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

// A small puzzle laid out by hand, so that each case knows the runs it aims at:
//
//   row  1  S T O N E          STONE across at cell 0, SALT down at cell 0,
//   row  2  A . . . N          ENDS down at cell 4, LUCID across at cell 34,
//   row  3  L U C I D          CART across at (14, 10), cell 166, ending at
//   row  4  T . . . S          column 17; DOVE down at (10, 14), cell 230,
//                              ending at row 17.
class PlayBoard : public ::testing::Test {
  protected:
    static constexpr int Stone = 0, EndsCell = 4, Lucid = 34, Cart = 166, Dove = 230;

    PlayBoard() : dictionary(makeDictionary({}, {}, {})), generator(*dictionary, random)
    {
        generator.ResetGeneration();
        placeWord(generator, placementAt(1, 1, true, 5), "STONE");
        placeWord(generator, placementAt(1, 1, false, 4), "SALT");
        placeWord(generator, placementAt(5, 1, false, 4), "ENDS");
        placeWord(generator, placementAt(1, 3, true, 5), "LUCID");
        placeWord(generator, placementAt(14, 10, true, 4), "CART");
        placeWord(generator, placementAt(10, 14, false, 4), "DOVE");
        generator.FirstWord = "STONE";
        generator.FirstWordAcross = true;
        board = Board(Puzzle::fromGenerator(generator));
    }

    int tileOf(const std::string& word) const
    {
        for (int t = 0; t < board.tileCount(); ++t)
            if (board.tile(t).word == word)
                return t;
        ADD_FAILURE() << word << " has no tile";
        return 0;
    }
    const Tile& tile(const std::string& word) const { return board.tile(tileOf(word)); }

    // A whole drag: pick up, turn to the direction wanted, move the corner
    // to (left, top), drop.
    DropResult drop(const std::string& word, bool horizontal, int left, int top)
    {
        const int t = tileOf(word);
        board.pickUp(t);
        if (board.tile(t).horizontal != horizontal)
            board.turn(t);
        board.move(t, left, top);
        return board.drop(t);
    }
    DropResult dropOnCell(const std::string& word, bool horizontal, int cell)
    {
        return drop(word, horizontal, cellLeft(cell), cellTop(cell));
    }

    std::unique_ptr<Dictionary> dictionary;
    RandomGenerator random;
    Generator generator;
    Board board;
};

} // namespace quorvane::testing
