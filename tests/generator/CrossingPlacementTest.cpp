// SPDX-License-Identifier: GPL-3.0-or-later
// Crossing placement: the order in which lengths, offsets and positions are
// tried, the grid tests, and what a success or a failure leaves behind.
#include "GeneratorTestSupport.h"

#include <gtest/gtest.h>

#include <ostream>

namespace quorvane {
namespace {

using testing::boardText;
using testing::drawFor;
using testing::makeDictionary;
using testing::placementAt;
using testing::putLetter;
using testing::ScriptedDraws;

// The worked example: CART across at (1, 1); draws give L0 = 5, m = 2, A = 3.
// Offsets 2, 3 and 4 leave the board above row 1, so offset 0 comes next;
// positions run 4, 1, 2, 3, and position 4 (the T) passes every test.
TEST(CrossingPlacement, WorkedExampleCrossesTheTOfCart)
{
    auto dictionary =
        makeDictionary({"ABLE"}, {"ABBEY", "CHAIR", "RADIO", "TABLE", "TIGER", "TOAST", "ZEBRA"}, {"ABSENT"});
    // T words: f = 4, c = 4; r = 1.5 / 4 gives d0 = floor(1.5 + 4) = 5.
    ScriptedDraws draws({drawFor(1, 3), drawFor(2, 5), drawFor(2, 4), drawFor(1, 4)});
    Generator generator(*dictionary, draws);
    generator.ResetGeneration();
    const Placement cart = placementAt(1, 1, true, 4);
    generator.placeWord(cart, "CART");

    ASSERT_TRUE(generator.AddCrossingWord());
    EXPECT_EQ(draws.used(), 4);
    EXPECT_EQ(generator.wordCount(), 2);
    EXPECT_EQ(generator.word(2), "TOAST");
    EXPECT_EQ(generator.currentPlacement(), placementAt(4, 1, false, 5));
    for (int row = 1; row <= 5; ++row)
        EXPECT_EQ(generator.grid()(4, row), "TOAST"[row - 1]) << boardText(generator.grid());
}

// CART lies across (5, 5) to (8, 5). The draws give L = 4, offset 0 and the
// position order 4, 1, 2, 3: the T at column 8 is tried first, the C at
// column 5 next. Each case puts a few letters around column 8 and says where
// the new word lands; CODA at column 5 means column 8 was refused.
struct GridCase {
    const char* name;
    std::vector<std::pair<int, int>> letterCells; // (column, row) of extra letters
    std::string letters;
    int column;
    const char* word;
};

std::ostream& operator<<(std::ostream& out, const GridCase& c)
{
    return out << c.name;
}

class GridTestsTest : public ::testing::TestWithParam<GridCase> {};

TEST_P(GridTestsTest, NewWordTouchesOthersOnlyWhereItCrossesThem)
{
    const GridCase& c = GetParam();
    auto dictionary = makeDictionary({"ABLE", "CODA", "RUST", "TEAM", "TOYS", "TUBA"}, {"ZZZZZ"}, {"ZZZZZZ"});
    ScriptedDraws draws({drawFor(0, 3), drawFor(0, 4), drawFor(2, 4)}, 0.0f);
    Generator generator(*dictionary, draws);
    generator.ResetGeneration();
    const Placement cart = placementAt(5, 5, true, 4);
    generator.placeWord(cart, "CART");
    for (std::size_t k = 0; k < c.letterCells.size(); ++k)
        putLetter(generator, c.letterCells[k].first, c.letterCells[k].second, c.letters[k]);

    ASSERT_TRUE(generator.AddCrossingWord()) << boardText(generator.grid());
    EXPECT_EQ(generator.word(2), c.word) << boardText(generator.grid());
    EXPECT_EQ(generator.currentPlacement(), placementAt(c.column, 5, false, 4));
    for (std::size_t k = 0; k < c.letterCells.size(); ++k)
        EXPECT_EQ(generator.grid()(c.letterCells[k].first, c.letterCells[k].second), c.letters[k]);
}

INSTANTIATE_TEST_SUITE_P(
    AroundColumnEight, GridTestsTest,
    ::testing::Values(GridCase{"NothingAround", {}, "", 8, "TOYS"},
                      // The T already carries a vertical word (TO...): never crossed again.
                      GridCase{"CrossedLetterCarriesAWord", {{8, 6}}, "O", 5, "CODA"},
                      // A letter just after the last letter, in the same column.
                      GridCase{"LetterPastTheEnd", {{8, 9}}, "X", 5, "CODA"},
                      // A letter beside an empty cell of the new word.
                      GridCase{"LetterBesideAnEmptyCell", {{9, 7}}, "X", 5, "CODA"},
                      GridCase{"LetterOnTheOtherSide", {{7, 8}}, "X", 5, "CODA"},
                      // Diagonal neighbours are allowed.
                      GridCase{"LettersOnlyDiagonal", {{9, 9}, {7, 9}}, "XX", 8, "TOYS"},
                      // A word across row 7 lies in the span: its B joins the pattern "T B ".
                      GridCase{"SpanCrossesAnotherWord", {{8, 7}, {9, 7}, {10, 7}}, "BED", 8, "TUBA"}),
    [](const ::testing::TestParamInfo<GridCase>& tested) { return std::string(tested.param.name); });

TEST(CrossingPlacement, FromTheBottomRowOnlyTheLastOffsetFits)
{
    auto dictionary = makeDictionary({"ABLE", "CODA", "RUST"}, {"ZZZZZ"}, {"ZZZZZZ"});
    // L = 4, m = 0, A = 1: offsets 0, 1 and 2 run past row 17 and draw nothing.
    ScriptedDraws draws({drawFor(0, 3), drawFor(0, 4), drawFor(0, 4), 0.0f});
    Generator generator(*dictionary, draws);
    generator.ResetGeneration();
    const Placement cart = placementAt(5, 17, true, 4);
    generator.placeWord(cart, "CART");

    ASSERT_TRUE(generator.AddCrossingWord());
    EXPECT_EQ(draws.used(), 4);
    EXPECT_EQ(generator.word(2), "CODA"); // the only word ending in A
    EXPECT_EQ(generator.currentPlacement(), placementAt(6, 14, false, 4));
}

TEST(CrossingPlacement, WhenNothingFitsNothingChanges)
{
    // No other word holds a letter of CART.
    auto dictionary = makeDictionary({"ZOOM", "CART"}, {"ZONES"}, {"ZOMBIE"});
    RandomGenerator random;
    random.resetFrom(7);
    Generator generator(*dictionary, random);
    generator.ResetGeneration();
    const Placement cart = placementAt(5, 5, true, 4);
    generator.placeWord(cart, "CART");
    const CharGrid before = generator.grid();

    EXPECT_FALSE(generator.AddCrossingWord());
    EXPECT_EQ(generator.grid(), before);
    EXPECT_EQ(generator.wordCount(), 1);
    EXPECT_EQ(generator.word(2), "");
    EXPECT_EQ(generator.currentPlacement(), cart);
}

TEST(CrossingPlacement, WithFiftyOneWordsFailsWithoutADraw)
{
    auto dictionary = makeDictionary({"ABLE", "CODA", "RUST", "TOYS"}, {"ZZZZZ"}, {"ZZZZZZ"});
    ScriptedDraws draws({});
    Generator generator(*dictionary, draws);
    generator.ResetGeneration();
    const Placement cart = placementAt(5, 5, true, 4);
    generator.placeWord(cart, "CART");
    while (generator.wordCount() < MaxPuzzleWords)
        generator.AddPuzzleWord("WORDS");

    EXPECT_FALSE(generator.AddCrossingWord());
    EXPECT_EQ(draws.used(), 0);
    EXPECT_EQ(generator.wordCount(), MaxPuzzleWords);
}

} // namespace
} // namespace quorvane
