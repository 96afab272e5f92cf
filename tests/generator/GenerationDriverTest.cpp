// SPDX-License-Identifier: GPL-3.0-or-later
// The generation driver: the first word, the corner passes and steps, the
// chains, the sweep, and the limit of 51 words.
#include "GeneratorTestSupport.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>

namespace quorvane {
namespace {

using testing::boardText;
using testing::drawFor;
using testing::makeDictionary;
using testing::placementAt;
using testing::putLetter;
using testing::ScriptedDraws;

// Just below 1: the largest draw the generator can return.
constexpr float LastDraw = 0.99999994f;

std::unique_ptr<Dictionary> smallDictionary()
{
    return makeDictionary({"ABLE", "BAKE", "CODA"}, {"ABBEY", "CHAIR"}, {"ABSENT", "BASKET", "CARTON"});
}

// A dictionary in which no crossing can ever fit: no two words share a letter.
std::unique_ptr<Dictionary> disjointDictionary()
{
    return makeDictionary({"ABCD"}, {"EFGHI"}, {"JKLMNO"});
}

std::string lettersAlong(const CharGrid& grid, const Placement& placement)
{
    std::string letters;
    for (int k = 0; k < placement.Length; ++k)
        letters += placement.Horizontal ? grid(placement.StartCol + k, placement.StartRow)
                                        : grid(placement.StartCol, placement.StartRow + k);
    return letters;
}

struct FirstWordCase {
    std::vector<float> draws; // orientation, length, word index
    Placement placement;
    const char* word;
};

TEST(PlaceFirstWord, DrawsOrientationLengthAndIndexAndStartsAtTheTopLeft)
{
    const FirstWordCase cases[] = {
        {{0.49f, 0.0f, 0.0f}, placementAt(1, 1, true, 4), "ABLE"},
        {{0.5f, drawFor(2, 3), LastDraw}, placementAt(1, 1, false, 6), "CARTON"},
        {{0.0f, drawFor(1, 3), drawFor(1, 2)}, placementAt(1, 1, true, 5), "CHAIR"},
        {{LastDraw, LastDraw, drawFor(1, 3)}, placementAt(1, 1, false, 6), "BASKET"},
    };
    auto dictionary = smallDictionary();
    for (const FirstWordCase& c : cases) {
        ScriptedDraws draws(c.draws);
        Generator generator(*dictionary, draws);
        generator.ResetGeneration();
        generator.PlaceFirstWord();

        EXPECT_EQ(draws.used(), 3);
        EXPECT_EQ(generator.currentPlacement(), c.placement) << c.word;
        EXPECT_EQ(lettersAlong(generator.grid(), c.placement), c.word);
        EXPECT_EQ(generator.wordCount(), 1);
        EXPECT_EQ(generator.word(1), c.word);
        EXPECT_EQ(generator.firstWord(), c.word);
        EXPECT_EQ(generator.firstWordAcross(), c.placement.Horizontal);
        EXPECT_EQ(generator.frontierCount(), 0);
    }
}

// One row of the corner table, for one length: where the word goes, and the
// further cells that must be empty (the inner side line and the cell past
// the inner end), written out as the table gives them.
struct CornerCase {
    const char* name;
    bool (Generator::*pass)(bool);
    bool horizontal;
    int length;
    std::pair<int, int> start;
    std::vector<std::pair<int, int>> furtherCells;
    std::pair<int, int> diagonalCell; // next to the inner end, not tested
};

std::ostream& operator<<(std::ostream& out, const CornerCase& c)
{
    return out << c.name;
}

class CornerPassTest : public ::testing::TestWithParam<CornerCase> {
  protected:
    // Runs the pass on an empty board, with a letter in `cell` if given; the
    // draws give the case's length and then entry 1. True when it placed its word.
    bool runWithLetterAt(std::optional<std::pair<int, int>> cell)
    {
        draws = std::make_unique<ScriptedDraws>(std::vector<float>{drawFor(GetParam().length - 4, 3), 0.0f});
        generator = std::make_unique<Generator>(*dictionary, *draws);
        generator->ResetGeneration();
        if (cell)
            putLetter(*generator, cell->first, cell->second, 'X');
        return ((*generator).*GetParam().pass)(GetParam().horizontal);
    }

    Placement expectedPlacement() const
    {
        const CornerCase& c = GetParam();
        return placementAt(c.start.first, c.start.second, c.horizontal, c.length);
    }

    std::unique_ptr<Dictionary> dictionary = makeDictionary({"CODA"}, {"CHAIR"}, {"CARTON"});
    std::unique_ptr<ScriptedDraws> draws;
    std::unique_ptr<Generator> generator;
};

TEST_P(CornerPassTest, PlacesTheWordAlongTheEdgeOfAnEmptyCorner)
{
    ASSERT_TRUE(runWithLetterAt(std::nullopt));
    EXPECT_EQ(draws->used(), 2);
    EXPECT_EQ(generator->currentPlacement(), expectedPlacement());
    EXPECT_EQ(generator->wordCount(), 1);
    EXPECT_EQ(generator->word(1), dictionary->table(GetParam().length).entry(1));
    EXPECT_EQ(lettersAlong(generator->grid(), expectedPlacement()), generator->word(1));
}

TEST_P(CornerPassTest, FailsWithoutAWordDrawWhenAnyTestedCellHoldsALetter)
{
    const CornerCase& c = GetParam();
    const Placement word = expectedPlacement();
    std::vector<std::pair<int, int>> tested = c.furtherCells;
    for (int k = 0; k < c.length; ++k)
        tested.push_back(c.horizontal ? std::pair{word.StartCol + k, word.StartRow}
                                      : std::pair{word.StartCol, word.StartRow + k});
    for (const auto& cell : tested) {
        EXPECT_FALSE(runWithLetterAt(cell)) << "letter at " << cell.first << "," << cell.second;
        EXPECT_EQ(draws->used(), 1);
        EXPECT_EQ(generator->wordCount(), 0);
    }
}

TEST_P(CornerPassTest, IgnoresADiagonalNeighbour)
{
    EXPECT_TRUE(runWithLetterAt(GetParam().diagonalCell)) << boardText(generator->grid());
    EXPECT_EQ(generator->currentPlacement(), expectedPlacement());
}

// clang-format off
const CornerCase cornerCases[] = {
    {"BottomLeftAcross", &Generator::CornerBottomLeft, true, 4, {1, 17},
     {{1, 16}, {2, 16}, {3, 16}, {4, 16}, {5, 17}}, {5, 16}},
    {"BottomLeftDown", &Generator::CornerBottomLeft, false, 4, {1, 14},
     {{2, 14}, {2, 15}, {2, 16}, {2, 17}, {1, 13}}, {2, 13}},
    {"TopRightAcross", &Generator::CornerTopRight, true, 4, {14, 1},
     {{14, 2}, {15, 2}, {16, 2}, {17, 2}, {13, 1}}, {13, 2}},
    {"TopRightDown", &Generator::CornerTopRight, false, 4, {17, 1},
     {{16, 1}, {16, 2}, {16, 3}, {16, 4}, {17, 5}}, {16, 5}},
    {"BottomRightAcross", &Generator::CornerBottomRight, true, 4, {14, 17},
     {{14, 16}, {15, 16}, {16, 16}, {17, 16}, {13, 17}}, {13, 16}},
    {"BottomRightDown", &Generator::CornerBottomRight, false, 4, {17, 14},
     {{16, 14}, {16, 15}, {16, 16}, {16, 17}, {17, 13}}, {16, 13}},
    {"BottomLeftDownSix", &Generator::CornerBottomLeft, false, 6, {1, 12},
     {{2, 12}, {2, 13}, {2, 14}, {2, 15}, {2, 16}, {2, 17}, {1, 11}}, {2, 11}},
    {"TopRightAcrossFive", &Generator::CornerTopRight, true, 5, {13, 1},
     {{13, 2}, {14, 2}, {15, 2}, {16, 2}, {17, 2}, {12, 1}}, {12, 2}},
    {"BottomRightAcrossSix", &Generator::CornerBottomRight, true, 6, {12, 17},
     {{12, 16}, {13, 16}, {14, 16}, {15, 16}, {16, 16}, {17, 16}, {11, 17}}, {11, 16}},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(CornerTable, CornerPassTest, ::testing::ValuesIn(cornerCases),
                         [](const ::testing::TestParamInfo<CornerCase>& tested) {
                             return std::string(tested.param.name);
                         });

TEST(CornerPass, ACandidateThatRepeatsOrContainsAPuzzleWordFailsWithNoSecondTry)
{
    struct Case {
        const char* puzzleWord;
        int length;
    };
    const Case cases[] = {{"CODA", 4}, {"CART", 6}, {"HAIR", 5}};
    auto dictionary = makeDictionary({"CODA", "ABLE"}, {"CHAIR", "ABBEY"}, {"CARTON", "ABSENT"});
    for (const Case& c : cases) {
        ScriptedDraws draws({drawFor(c.length - 4, 3), 0.0f});
        Generator generator(*dictionary, draws);
        generator.ResetGeneration();
        generator.AddPuzzleWord(c.puzzleWord);
        const CharGrid before = generator.grid();

        EXPECT_FALSE(generator.CornerTopRight(true)) << c.puzzleWord;
        EXPECT_EQ(draws.used(), 2);
        EXPECT_EQ(generator.wordCount(), 1);
        EXPECT_EQ(generator.grid(), before);
    }
}

TEST(CornerPass, WithFiftyOneWordsFailsWithoutADraw)
{
    auto dictionary = smallDictionary();
    ScriptedDraws draws({});
    Generator generator(*dictionary, draws);
    generator.ResetGeneration();
    while (generator.wordCount() < MaxPuzzleWords)
        generator.AddPuzzleWord("WORDS");
    for (auto pass :
         {&Generator::CornerBottomLeft, &Generator::CornerTopRight, &Generator::CornerBottomRight}) {
        EXPECT_FALSE((generator.*pass)(true));
    }
    EXPECT_EQ(draws.used(), 0);
}

TEST(CornerStep, TriesTheOtherOrientationWithANewLengthAndCandidate)
{
    auto dictionary = disjointDictionary();
    // Across (drawn first) is blocked at (5, 17) for every length; down is free.
    ScriptedDraws draws({0.25f, drawFor(1, 3), drawFor(2, 3), 0.0f}, 0.0f);
    Generator generator(*dictionary, draws);
    generator.ResetGeneration();
    putLetter(generator, 5, 17, 'X');

    EXPECT_TRUE(generator.cornerStep(BoardCorner::BottomLeft));

    const Placement down = placementAt(1, 12, false, 6);
    EXPECT_EQ(generator.wordCount(), 1);
    EXPECT_EQ(generator.word(1), "JKLMNO");
    EXPECT_EQ(lettersAlong(generator.grid(), down), "JKLMNO");
    ASSERT_EQ(generator.frontierCount(), 1);
    EXPECT_EQ(generator.frontierEntry(1), down);
    // Then the chain grown from it, which finds nothing: a length, an offset
    // and a position for each of the three lengths, and one selection, on
    // the six-letter line through the J, the only letter of JKLMNO that
    // begins an entry (JKLMNO itself, refused as a repeat).
    EXPECT_EQ(draws.used(), 4 + 1 + 3 * 2 + 1);
}

TEST(CornerStep, BothOrientationsBlockedGrowsNoChain)
{
    auto dictionary = disjointDictionary();
    ScriptedDraws draws({0.75f, drawFor(0, 3), drawFor(2, 3)});
    Generator generator(*dictionary, draws);
    generator.ResetGeneration();
    putLetter(generator, 5, 17, 'X');
    putLetter(generator, 1, 13, 'X');

    EXPECT_FALSE(generator.cornerStep(BoardCorner::BottomLeft));
    EXPECT_EQ(draws.used(), 3); // orientation, then one length per orientation
    EXPECT_EQ(generator.wordCount(), 0);
    EXPECT_EQ(generator.frontierCount(), 0);
}

// CART and QUIZ are on the frontier; from CART only TOYS can cross (at the
// T), from TOYS and QUIZ nothing. The sweep grows TOYS from CART, appends it,
// and must then visit it too: the last chain it runs starts from TOYS.
TEST(SweepFrontier, VisitsEntriesAppendedDuringTheSweep)
{
    auto dictionary = makeDictionary({"CART", "QUIZ", "TOYS"}, {"HHHHH"}, {"KKKKKK"});
    RandomGenerator random;
    random.resetFrom(3);
    Generator generator(*dictionary, random);
    generator.ResetGeneration();
    for (const auto& [placement, word] :
         {std::pair{placementAt(1, 1, true, 4), "CART"}, std::pair{placementAt(1, 17, true, 4), "QUIZ"}}) {
        generator.placeWord(placement, word);
        generator.AppendFrontier();
    }

    generator.SweepFrontier();

    const Placement toys = placementAt(4, 1, false, 4);
    EXPECT_EQ(generator.wordCount(), 3);
    EXPECT_EQ(generator.word(3), "TOYS");
    ASSERT_EQ(generator.frontierCount(), 3);
    EXPECT_EQ(generator.frontierEntry(3), toys);
    EXPECT_EQ(generator.currentPlacement(), toys);
}

TEST(SweepFrontier, AnEmptyFrontierDoesNothing)
{
    auto dictionary = smallDictionary();
    ScriptedDraws draws({});
    Generator generator(*dictionary, draws);
    generator.ResetGeneration();
    generator.placeWord(placementAt(3, 3, true, 5), "ABBEY");

    generator.SweepFrontier();

    EXPECT_EQ(draws.used(), 0);
    EXPECT_EQ(generator.currentPlacement(), placementAt(3, 3, true, 5));
}

TEST(GrowChain, StopsAtFiftyOneWords)
{
    auto dictionary = testing::loadGameDictionary();
    ASSERT_TRUE(dictionary);
    RandomGenerator random;
    random.resetFrom(11);
    Generator generator(*dictionary, random);
    generator.ResetGeneration();
    const Placement first = placementAt(1, 1, true, 5);
    generator.placeWord(first, dictionary->table(5).entry(1));
    // Stand-ins for 48 more words: longer than any entry, so no candidate
    // equals or contains one.
    while (generator.wordCount() < MaxPuzzleWords - 2)
        generator.AddPuzzleWord("-------");

    EXPECT_EQ(generator.GrowChain(), 2);
    EXPECT_EQ(generator.wordCount(), MaxPuzzleWords);
    EXPECT_EQ(generator.frontierCount(), 2);
    const std::uint64_t state = random.state();
    generator.SweepFrontier();
    EXPECT_EQ(random.state(), state) << "a full puzzle draws nothing more";
    EXPECT_EQ(generator.wordCount(), MaxPuzzleWords);
}

// A first word of blanks (an empty dictionary entry) leaves every crossing
// line without a letter: each stage draws its offset and position, but no
// selection runs, so no further draw is made.
TEST(GrowChain, FromABlankFirstWordMakesNoSelectionDraw)
{
    auto dictionary = makeDictionary({"    ", "ABLE"}, {"ABBEY"}, {"ABSENT"});
    ScriptedDraws draws({0.0f, 0.0f, 0.0f}, 0.0f);
    Generator generator(*dictionary, draws);
    generator.ResetGeneration();
    generator.PlaceFirstWord();
    ASSERT_EQ(generator.firstWord(), "    ");

    EXPECT_EQ(generator.GrowChain(), 0);
    EXPECT_EQ(draws.used(), 3 + 1 + 3 * 2);
    EXPECT_EQ(generator.wordCount(), 1);
}

TEST(GeneratePuzzle, WithoutAnyPossibleCrossingPlacesOnlyTheFirstAndCornerWords)
{
    auto dictionary = disjointDictionary();
    RandomGenerator random;
    Generator generator(*dictionary, random);
    for (std::int32_t number = 1; number <= 200; ++number) {
        random.resetFrom(number);
        generator.GeneratePuzzle();
        ASSERT_GE(generator.wordCount(), 1);
        ASSERT_LE(generator.wordCount(), 3) << "puzzle " << number;
        EXPECT_EQ(generator.word(1), generator.firstWord());
        EXPECT_EQ(generator.frontierCount(), generator.wordCount() - 1);
        for (int k = 1; k < generator.wordCount(); ++k) {
            const Placement& corner = generator.frontierEntry(k);
            const bool touchesCorner = (corner.StartCol == 1 || corner.EndCol == 17) &&
                                       (corner.StartRow == 1 || corner.EndRow == 17);
            EXPECT_TRUE(touchesCorner) << "puzzle " << number << "\n" << boardText(generator.grid());
            EXPECT_NE(generator.word(k + 1), generator.firstWord());
        }
    }
}

// Entries holding blanks, anywhere in the tables, never crash the generator
// nor put anything but blanks and letters on the board.
TEST(GeneratePuzzle, SurvivesDictionaryEntriesHoldingBlanks)
{
    auto dictionary = makeDictionary({"    ", "CAT ", "ABLE", "BEAT", "TEAR", "RATE", "EAST"},
                                     {"     ", "BEAST", "STARE", "TEARS", "ASTER", "RA   "},
                                     {"      ", "BREAST", "STREAK", "TEASER", "RESEAT", "EASTER"});
    RandomGenerator random;
    Generator generator(*dictionary, random);
    for (std::int32_t number = 1; number <= 500; ++number) {
        random.resetFrom(number);
        generator.GeneratePuzzle();
        ASSERT_GE(generator.wordCount(), 1);
        ASSERT_LE(generator.wordCount(), MaxPuzzleWords);
        for (int row = 1; row <= 17; ++row)
            for (int column = 1; column <= 17; ++column) {
                const char cell = generator.grid()(column, row);
                ASSERT_TRUE(cell == ' ' || (cell >= 'A' && cell <= 'Z')) << "puzzle " << number;
            }
    }
}

} // namespace
} // namespace quorvane
