// SPDX-License-Identifier: GPL-3.0-or-later
// The board's cells and the puzzle value: one mapping between a cell's
// index, its column and row and its corner, and one maker of puzzles.
#include "Cell.h"
#include "Generator.h"
#include "GeneratorTestSupport.h"
#include "PuzzleMaker.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace quorvane::testing {
namespace {

// Checks that a cell's index, its column and row, and its corner convert into one another, and
// that a puzzle from PuzzleMaker equals what the Generator yields for the same number. The board
// is 17 by 17 with columns and rows from 1, indexes from 0 row by row, and corners 300 apart
// starting at 480, 720. Index 38 is 2 * 17 + 4, so column 5, row 3, with its corner at 480 + 4 *
// 300 = 1680 and 720 + 2 * 300 = 1320.
TEST(Cells, IndexColumnRowAndCornerNameTheSameCell)
{
    const struct {
        int index, column, row, left, top;
    } cases[] = {
        {0, 1, 1, 480, 720},    {16, 17, 1, 5280, 720},  {17, 1, 2, 480, 1020},
        {38, 5, 3, 1680, 1320}, {272, 1, 17, 480, 5520}, {288, 17, 17, 5280, 5520},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        const Cell cell(c.index);
        EXPECT_EQ(cell.column(), c.column);
        EXPECT_EQ(cell.row(), c.row);
        EXPECT_EQ(cell.left(), c.left);
        EXPECT_EQ(cell.top(), c.top);
        EXPECT_EQ(Cell::at(c.column, c.row), cell);
        EXPECT_EQ(Cell::under(c.left, c.top), cell);
    }
    // Every cell once, row by row.
    int expected = 0;
    for (const Cell cell : allCells()) {
        EXPECT_EQ(cell.index(), expected++);
        EXPECT_EQ(Cell::at(cell.column(), cell.row()), cell);
    }
    EXPECT_EQ(expected, 289);
}

// A lookup that hits no cell gives an empty optional instead of the nearest cell.
TEST(Cells, OffTheBoardOrBetweenCellsThereIsNoCell)
{
    for (const auto& [column, row] :
         std::vector<std::pair<int, int>>{{0, 1}, {1, 0}, {18, 1}, {1, 18}, {18, 18}})
        EXPECT_FALSE(Cell::at(column, row)) << column << "," << row;
    // Only an exact corner counts, so one unit off is already no cell. The last three keep to the
    // 300 spacing but lie one step outside: 180 is 480 - 300, and 5580 is 480 + 17 * 300.
    for (const auto& [left, top] : std::vector<std::pair<int, int>>{
             {479, 720}, {480, 719}, {481, 720}, {480, 1019}, {180, 720}, {5580, 720}, {480, 5820}})
        EXPECT_FALSE(Cell::under(left, top)) << left << "," << top;
    EXPECT_EQ(Cell(0).offset(1, 1), Cell(18));
    // Cell 16 ends the first row; plain index arithmetic would give 17, the start of the second.
    EXPECT_EQ(Cell(16).offset(1, 0), std::nullopt);
    EXPECT_EQ(Cell(16).offset(0, -1), std::nullopt);
    EXPECT_EQ(Cell(272).offset(0, 1), std::nullopt);
    EXPECT_EQ(Cell(17).offset(-1, 0), std::nullopt); // no wrapping to the row above
}

TEST(Puzzles, TheMakerGivesTheNumbersPuzzleAsTheGeneratorMakesIt)
{
    const auto dictionary = loadGameDictionary();
    ASSERT_TRUE(dictionary);
    PuzzleMaker maker(*dictionary);
    RandomGenerator random;
    Generator generator(*dictionary, random);
    // One maker and one generator serve all three rounds, so the repeated 1 also shows that
    // nothing carries over from the puzzle between.
    for (const std::int32_t number : {1, 2147483647, 1}) { // the same number again: the same puzzle
        SCOPED_TRACE(number);
        const Puzzle puzzle = maker.make(number);
        // The reset must come before GeneratePuzzle, which draws from this same random source.
        random.resetFrom(number);
        generator.GeneratePuzzle();
        EXPECT_EQ(puzzle.number, number);
        EXPECT_EQ(puzzle.solution, generator.grid());
        // An ASSERT, since the loop below indexes both lists by this count; the generator numbers
        // its words from 1, the puzzle from 0.
        ASSERT_EQ(puzzle.wordCount(), generator.wordCount());
        for (int k = 0; k < puzzle.wordCount(); ++k)
            EXPECT_EQ(puzzle.wordsAsPlaced[static_cast<std::size_t>(k)],
                      generator.word(k + 1));
        // The word list: by length, then alphabetical.
        for (std::size_t k = 1; k < puzzle.words.size(); ++k) {
            const std::string& a = puzzle.words[k - 1];
            const std::string& b = puzzle.words[k];
            EXPECT_TRUE(a.size() < b.size() || (a.size() == b.size() && a < b)) << a << " before " << b;
        }
        EXPECT_EQ(puzzle.firstWord, generator.firstWord());
        EXPECT_EQ(puzzle.firstWordAcross, generator.firstWordAcross());
        for (const Cell cell : allCells()) {
            const char letter = generator.grid()(cell.column(), cell.row());
            EXPECT_EQ(puzzle.letterAt(cell), letter);
            // A blank is a cell to be filled in, so it is one that holds a letter in the solution.
            EXPECT_EQ(puzzle.isBlank(cell), letter != EmptyCell);
        }
    }
}

} // namespace
} // namespace quorvane::testing
