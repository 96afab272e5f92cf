// SPDX-License-Identifier: GPL-3.0-or-later
// The generation grid: the reset that begins every generation, writing a
// word's letters, and the word list and frontier.
#include "GeneratorTestSupport.h"

#include <gtest/gtest.h>

#include <utility>

namespace quorvane {
namespace {

using testing::makeDictionary;
using testing::placementAt;
using testing::placeWord;

class GenerationGridTest : public ::testing::Test {
  protected:
    std::unique_ptr<Dictionary> dictionary = makeDictionary({"CART"}, {"TOAST"}, {"CARTON"});
    RandomGenerator random;
    Generator generator{*dictionary, random};
};

TEST_F(GenerationGridTest, ResetLeavesBorderEmptyBoardAndClearedLists)
{
    // Leave a previous puzzle behind.
    generator.ResetGeneration();
    placeWord(generator, placementAt(3, 3, true, 6), "CARTON");
    generator.CurrentPlacement = placementAt(3, 3, true, 6);
    generator.AppendFrontier();

    generator.ResetGeneration();

    for (int row = 0; row < GridSize; ++row) {
        for (int column = 0; column < GridSize; ++column) {
            const bool border = row == 0 || row == 18 || column == 0 || column == 18;
            EXPECT_EQ(generator.GenGrid(column, row), border ? '#' : ' ') << column << "," << row;
        }
    }
    EXPECT_EQ(generator.PuzzleWordCount, 0);
    EXPECT_EQ(generator.FrontierCount, 0);
    for (const std::string& entry : generator.PuzzleWords)
        EXPECT_EQ(entry, "");
}

TEST_F(GenerationGridTest, ResetKeepsTheFirstWordOfThePreviousPuzzle)
{
    generator.FirstWord = "CART";
    generator.FirstWordAcross = true;
    generator.ResetGeneration();
    EXPECT_EQ(generator.FirstWord, "CART");
    EXPECT_TRUE(generator.FirstWordAcross);
}

struct WriteCase {
    Placement placement;
    const char* word;
    std::vector<std::pair<int, int>> cells; // (column, row) of letters 1, 2, ...
};

TEST_F(GenerationGridTest, WriteLettersFollowsThePlacementToTheBoardEdge)
{
    const WriteCase cases[] = {
        {placementAt(12, 5, true, 6), "CARTON", {{12, 5}, {13, 5}, {14, 5}, {15, 5}, {16, 5}, {17, 5}}},
        {placementAt(3, 12, false, 6), "CARTON", {{3, 12}, {3, 13}, {3, 14}, {3, 15}, {3, 16}, {3, 17}}},
        {placementAt(1, 1, false, 4), "CART", {{1, 1}, {1, 2}, {1, 3}, {1, 4}}},
    };
    for (const WriteCase& c : cases) {
        generator.ResetGeneration();
        generator.WriteLetters(c.placement, c.word);
        int letters = 0;
        for (int row = 1; row <= 17; ++row)
            for (int column = 1; column <= 17; ++column)
                letters += isLetterCell(generator.GenGrid(column, row)) ? 1 : 0;
        EXPECT_EQ(letters, c.placement.Length) << c.word;
        for (std::size_t k = 0; k < c.cells.size(); ++k)
            EXPECT_EQ(generator.GenGrid(c.cells[k].first, c.cells[k].second), c.word[k])
                << c.word << " letter " << k + 1;
    }
}

TEST_F(GenerationGridTest, WordListAndFrontierAreNumberedFromOneInOrder)
{
    generator.ResetGeneration();
    const Placement first = placementAt(1, 1, true, 4);
    const Placement second = placementAt(4, 1, false, 5);
    placeWord(generator, first, "CART");
    placeWord(generator, second, "TOAST");
    generator.CurrentPlacement = second;
    generator.AppendFrontier();

    EXPECT_EQ(generator.PuzzleWordCount, 2);
    EXPECT_EQ(generator.PuzzleWords[0], "CART");
    EXPECT_EQ(generator.PuzzleWords[1], "TOAST");
    EXPECT_EQ(generator.PuzzleWords[2], "");
    EXPECT_EQ(generator.FrontierCount, 1);
    EXPECT_EQ(generator.Frontier[0], second);
    EXPECT_EQ(generator.GenGrid(4, 1), 'T'); // the crossing, written twice
}

TEST_F(GenerationGridTest, ASmallerSecondPuzzleLeavesNothingOfTheFirst)
{
    generator.ResetGeneration();
    placeWord(generator, placementAt(1, 1, true, 4), "CART");
    placeWord(generator, placementAt(4, 1, false, 5), "TOAST");
    placeWord(generator, placementAt(12, 17, true, 6), "CARTON");

    generator.ResetGeneration();
    placeWord(generator, placementAt(1, 1, true, 4), "CART");

    for (int k = 2; k <= MaxPuzzleWords; ++k)
        EXPECT_EQ(generator.PuzzleWords[static_cast<std::size_t>(k - 1)], "") << "entry " << k;
    for (int row = 1; row <= 17; ++row) {
        for (int column = 1; column <= 17; ++column) {
            if (row != 1 || column > 4) {
                EXPECT_EQ(generator.GenGrid(column, row), ' ') << column << "," << row;
            }
        }
    }
}

TEST(CharGridTest, GridsDifferingInAnyOneCellAreUnequal)
{
    CharGrid grid;
    for (int row = 0; row < GridSize; ++row)
        for (int column = 0; column < GridSize; ++column)
            grid(column, row) = EmptyCell;
    EXPECT_EQ(grid, CharGrid(grid));
    // The corners and the ends of a row inside the grid, where a comparison
    // of too few characters or of one row only would stop.
    const int last = GridSize - 1;
    for (const auto& [column, row] : {std::pair{0, 0}, std::pair{last, 0}, std::pair{0, 1}, std::pair{9, 9},
                                      std::pair{last, last - 1}, std::pair{0, last}, std::pair{last, last}}) {
        CharGrid other = grid;
        other(column, row) = 'A';
        EXPECT_NE(grid, other) << "(" << column << ", " << row << ")";
    }
}

} // namespace
} // namespace quorvane
