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

// Drives a Generator step by step, without asking it for a whole puzzle, and reads back its grid,
// word list and frontier. The calls keep one order: ResetGeneration first, then placeWord for a
// word's letters and list entry, then AppendFrontier to record where the latest word lies. Three
// tests reset the same generator twice, since what matters is what the second reset clears and
// what it keeps. The last test leaves the generator out and checks the grid's own comparison.
class GenerationGridTest : public ::testing::Test {
  protected:
    // The order of these members matters: the generator's initialiser dereferences the dictionary
    // and takes the random source, so both must be built before it.
    std::unique_ptr<Dictionary> dictionary = makeDictionary({"CART"}, {"TOAST"}, {"CARTON"});
    RandomGenerator random;
    Generator generator{*dictionary, random};
};

TEST_F(GenerationGridTest, ResetLeavesBorderEmptyBoardAndClearedLists)
{
    // Leave a previous puzzle behind.
    generator.ResetGeneration();
    generator.placeWord(placementAt(3, 3, true, 6), "CARTON");
    generator.AppendFrontier();

    generator.ResetGeneration();

    for (int row = 0; row < GridSize; ++row) {
        for (int column = 0; column < GridSize; ++column) {
            const bool border = row == 0 || row == 18 || column == 0 || column == 18;
            EXPECT_EQ(generator.grid()(column, row), border ? '#' : ' ') << column << "," << row;
        }
    }
    EXPECT_EQ(generator.wordCount(), 0);
    EXPECT_EQ(generator.frontierCount(), 0);
    for (int k = 1; k <= MaxPuzzleWords; ++k)
        EXPECT_EQ(generator.word(k), "") << "entry " << k;
}

TEST_F(GenerationGridTest, ResetKeepsTheFirstWordOfThePreviousPuzzle)
{
    generator.ResetGeneration();
    generator.placeWord(placementAt(1, 1, true, 4), "CART");
    generator.ResetGeneration();
    // The first word and its direction outlive the reset although the word list is cleared, so
    // they must be held apart from entry 1.
    EXPECT_EQ(generator.firstWord(), "CART");
    EXPECT_TRUE(generator.firstWordAcross());
}

struct WriteCase {
    Placement placement;
    const char* word;
    std::vector<std::pair<int, int>> cells; // (column, row) of letters 1, 2, ...
};

TEST_F(GenerationGridTest, WriteLettersFollowsThePlacementToTheBoardEdge)
{
    // The first two cases end exactly on the last board line: six letters from 12 cover 12 to 17.
    // The third starts in the opposite corner.
    const WriteCase cases[] = {
        {placementAt(12, 5, true, 6), "CARTON", {{12, 5}, {13, 5}, {14, 5}, {15, 5}, {16, 5}, {17, 5}}},
        {placementAt(3, 12, false, 6), "CARTON", {{3, 12}, {3, 13}, {3, 14}, {3, 15}, {3, 16}, {3, 17}}},
        {placementAt(1, 1, false, 4), "CART", {{1, 1}, {1, 2}, {1, 3}, {1, 4}}},
    };
    for (const WriteCase& c : cases) {
        generator.ResetGeneration();
        generator.WriteLetters(c.placement, c.word);
        // Counting letters over the whole board catches one written outside the listed cells,
        // which the cell by cell comparison below would miss.
        int letters = 0;
        for (int row = 1; row <= 17; ++row)
            for (int column = 1; column <= 17; ++column)
                letters += isLetterCell(generator.grid()(column, row)) ? 1 : 0;
        EXPECT_EQ(letters, c.placement.Length) << c.word;
        for (std::size_t k = 0; k < c.cells.size(); ++k)
            EXPECT_EQ(generator.grid()(c.cells[k].first, c.cells[k].second), c.word[k])
                << c.word << " letter " << k + 1;
    }
}

TEST_F(GenerationGridTest, WordListAndFrontierAreNumberedFromOneInOrder)
{
    generator.ResetGeneration();
    const Placement first = placementAt(1, 1, true, 4);
    const Placement second = placementAt(4, 1, false, 5);
    generator.placeWord(first, "CART");
    generator.placeWord(second, "TOAST");
    // One call after two words records the second placement only, so the frontier holds one entry
    // fewer than the word list.
    generator.AppendFrontier();

    EXPECT_EQ(generator.wordCount(), 2);
    EXPECT_EQ(generator.word(1), "CART");
    EXPECT_EQ(generator.word(2), "TOAST");
    EXPECT_EQ(generator.word(3), "");
    EXPECT_EQ(generator.frontierCount(), 1);
    EXPECT_EQ(generator.frontierEntry(1), second);
    EXPECT_EQ(generator.grid()(4, 1), 'T'); // the crossing, written twice
}

TEST_F(GenerationGridTest, ASmallerSecondPuzzleLeavesNothingOfTheFirst)
{
    generator.ResetGeneration();
    generator.placeWord(placementAt(1, 1, true, 4), "CART");
    generator.placeWord(placementAt(4, 1, false, 5), "TOAST");
    generator.placeWord(placementAt(12, 17, true, 6), "CARTON");

    generator.ResetGeneration();
    generator.placeWord(placementAt(1, 1, true, 4), "CART");

    for (int k = 2; k <= MaxPuzzleWords; ++k)
        EXPECT_EQ(generator.word(k), "") << "entry " << k;
    for (int row = 1; row <= 17; ++row) {
        for (int column = 1; column <= 17; ++column) {
            // The second CART covers row 1, columns 1 to 4. Every other cell must be blank, among
            // them (4, 2) to (4, 5), where TOAST ran down.
            if (row != 1 || column > 4) {
                EXPECT_EQ(generator.grid()(column, row), ' ') << column << "," << row;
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
        // A fresh copy for each position keeps the difference to exactly one cell.
        CharGrid other = grid;
        other(column, row) = 'A';
        EXPECT_NE(grid, other) << "(" << column << ", " << row << ")";
    }
}

} // namespace
} // namespace quorvane
