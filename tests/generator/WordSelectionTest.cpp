// SPDX-License-Identifier: GPL-3.0-or-later
// Word selection: which dictionary entry fits a letter pattern, in which
// scan order, with how many draws.
#include "GeneratorTestSupport.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string_view>

namespace quorvane {
namespace {

using testing::drawFor;
using testing::ScriptedDraws;

struct ContainsCase {
    const char* a;
    const char* b;
    bool contains;
};

TEST(ContainsWord, IsOneSidedAndExact)
{
    const ContainsCase cases[] = {
        {"CARTON", "CART", true},                           // at the start
        {"STONES", "TONE", true},                           // inside
        {"SCARTS", "ARTS", true},                           // at the end
        {"CART", "CART", true},                             // a repeat
        {"CART", "CARTON", false},                          // contained in a longer word: allowed
        {"TONE", "STONES", false}, {"NOTE", "TONE", false}, // same letters, other order
        {"CARTS", "CARTE", false}, {"CATS", "CAT ", false}, // a padded word keeps its blank
        {"CAT ", "CAT ", true},    {"SCAT  ", "CAT ", true},
        {"CARTON", "    ", false}, // an all-blank entry is in no word of letters
    };
    for (const ContainsCase& c : cases)
        EXPECT_EQ(ContainsWord(c.a, c.b), c.contains) << "ContainsWord(\"" << c.a << "\", \"" << c.b << "\")";
}

// One selection: the table of the pattern's length, the puzzle words so far,
// the draws handed out, and what must come of it.
struct PickCase {
    const char* name;
    testing::WordList table;
    std::vector<std::string> puzzleWords;
    std::string pattern;
    std::vector<float> draws;
    bool found;
    std::string result; // the word chosen, or the pattern when none is
    int drawsUsed;
};

std::ostream& operator<<(std::ostream& out, const PickCase& c)
{
    return out << c.name;
}

class PickWordTest : public ::testing::TestWithParam<PickCase> {};

TEST_P(PickWordTest, ChoosesTheFirstFittingEntryAfterTheDrawnStart)
{
    const PickCase& c = GetParam();
    const int length = static_cast<int>(c.pattern.size());
    auto dictionary = testing::makeDictionary(length == 4 ? c.table : testing::WordList{"ABLE"},
                                              length == 5 ? c.table : testing::WordList{"ABBEY"},
                                              length == 6 ? c.table : testing::WordList{"ABSENT"});
    ScriptedDraws draws(c.draws);
    Generator generator(*dictionary, draws);
    generator.ResetGeneration();
    for (const std::string& word : c.puzzleWords)
        generator.AddPuzzleWord(word);

    const std::optional<std::string_view> picked = generator.PickWord(c.pattern);

    EXPECT_EQ(picked.has_value(), c.found);
    EXPECT_EQ(picked.value_or(c.pattern), c.result);
    EXPECT_EQ(draws.used(), c.drawsUsed);
}

// In the tables below the run of a first letter starts at f and counts c,
// and a scan from d0 examines d0 + 1, ..., WordCount, 1, ..., d0.
// clang-format off
const PickCase pickCases[] = {
    // A full pattern accepts only the equal word, unless the puzzle has it or
    // a word it contains.
    {"FullPattern", {"STONED", "STONES", "STONEY"}, {}, "STONES", {0.0f}, true, "STONES", 1},
    {"FullPatternContainsAPuzzleWord", {"STONED", "STONES", "STONEY"}, {"TONE"}, "STONES", {0.0f}, false, "STONES", 1},
    {"FullPatternRepeatsAPuzzleWord", {"STONED", "STONES", "STONEY"}, {"STONES"}, "STONES", {0.0f}, false, "STONES", 1},
    // A pattern whose first cell is blank starts at d0 = floor(r * WordCount + 1).
    {"OnlyFitIsTheStartEntry", {"ABLE", "BAKE", "BONE", "CAKE", "TAKE"}, {}, " O  ", {drawFor(2, 5)}, true, "BONE", 1},
    {"TwoFitTheNextAfterStartWins", {"BAKE", "BONE", "CAKE", "LAKE", "TAKE"}, {}, " AKE", {drawFor(3, 5)}, true, "TAKE", 1},
    {"TwoFitTheScanWrapsToEntryOne", {"BAKE", "BONE", "CAKE", "LAKE", "TAKE"}, {}, " AKE", {drawFor(4, 5)}, true, "BAKE", 1},
    {"TwoFitTheLowerIndexIsPassed", {"BAKE", "BONE", "CAKE", "LAKE", "TAKE"}, {}, " AKE", {drawFor(0, 5)}, true, "CAKE", 1},
    {"NothingFits", {"BAKE", "BONE", "CAKE"}, {}, " EAR", {0.5f}, false, " EAR", 1},
    {"AFitThatContainsAPuzzleWordIsPassed", {"BAKE", "CAKE", "LAKE"}, {"AKE"}, "  KE", {0.0f}, false, "  KE", 1},
    // A known first letter starts at d0 = floor(r * c + f). The last entry of
    // the table is never counted: for ZANY ZERO ZONE at the end, c = 3.
    {"RunAtTheEndFirstStart", {"ABLE", "BARE", "ZANY", "ZERO", "ZONE"}, {}, "Z   ", {drawFor(0, 3)}, true, "ZERO", 1},
    {"RunAtTheEndMiddleStart", {"ABLE", "BARE", "ZANY", "ZERO", "ZONE"}, {}, "Z   ", {drawFor(1, 3)}, true, "ZONE", 1},
    {"RunAtTheEndLastStartWraps", {"ABLE", "BARE", "ZANY", "ZERO", "ZONE"}, {}, "Z   ", {drawFor(2, 3)}, true, "ZANY", 1},
    // Inside the table c is one more than the run: for ZANY ZERO, c = 3, and
    // r = 0.4 gives d0 = floor(1.2 + 2) = 3, one past ZERO.
    {"RunInsideCountsOneExtra", {"ABLE", "ZANY", "ZERO", "ABBE"}, {}, "Z   ", {0.4f}, true, "ZANY", 1},
    // f = WordCount: c = 1 and d0 = f, so the scan starts at entry 1.
    {"RunIsTheLastEntryOnly", {"ABLE", "BARE", "ZONE"}, {}, "Z   ", {0.99f}, true, "ZONE", 1},
    {"FirstLetterBeginsNoEntryNoDraw", {"ABLE", "BARE", "ZONE"}, {}, "Q   ", {}, false, "Q   ", 0},
    {"RepeatOfTheFirstWordIsRefused", {"BAKE", "CAKE"}, {"CAKE"}, "C   ", {0.0f}, false, "C   ", 1},
    // Entries holding blanks: a blank matches only a blank, and a line
    // without any letter finds nothing, without a draw.
    {"NoLetterInThePatternNoDraw", {"ABLE", "    "}, {}, "    ", {}, false, "    ", 0},
    {"PaddedEntryFitsItsOwnLetters", {"CAT ", "    ", "CATS", "DOG "}, {}, " A  ", {drawFor(2, 4)}, true, "CAT ", 1},
    {"PaddedEntryMissesALetterPastItsEnd", {"CAT ", "    ", "CATS", "DOG "}, {}, " A S", {drawFor(2, 4)}, true, "CATS", 1},
    {"PaddedPuzzleWordIsNotInALongerWord", {"CAT ", "    ", "CATS", "DOG "}, {"CAT "}, " A  ", {drawFor(2, 4)}, true, "CATS", 1},
    {"AllBlankEntryNeverFitsALetter", {"    ", "    "}, {"    "}, "C   ", {}, false, "C   ", 0},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Patterns, PickWordTest, ::testing::ValuesIn(pickCases),
                         [](const ::testing::TestParamInfo<PickCase>& tested) {
                             return std::string(tested.param.name);
                         });

} // namespace
} // namespace quorvane
