// SPDX-License-Identifier: GPL-3.0-or-later
// Properties of whole puzzles over a few thousand numbers, the extremes
// among them, with the game's dictionary; and pinned puzzles.
#include "GeneratorTestSupport.h"
#include "PuzzleInvariants.h"
#include "PuzzleSweep.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <iostream>

namespace quorvane {
namespace {

// Checks whole puzzles made from the game's dictionary in two ways. A sweep passes chosen numbers
// to checkPuzzles and expects no faults, and a second test compares the full word lists of a few
// numbers with stored ones. Both use one dictionary, loaded before the first test of the suite and
// deleted after the last.
class PuzzleProperties : public ::testing::Test {
  protected:
    // The unique_ptr gives up ownership to the static pointer, so TearDownTestSuite must delete
    // it. A failed load leaves null here.
    static void SetUpTestSuite() { dictionary = testing::loadGameDictionary().release(); }
    static void TearDownTestSuite()
    {
        delete dictionary;
        dictionary = nullptr;
    }
    // Runs before each test and, as a fatal assertion, keeps the test body from dereferencing a
    // null dictionary.
    void SetUp() override { ASSERT_NE(dictionary, nullptr); }

    static Dictionary* dictionary;
};

Dictionary* PuzzleProperties::dictionary = nullptr;

TEST_F(PuzzleProperties, HoldForTheFirstAndLastNumbersAndASpreadBetween)
{
    std::vector<std::int32_t> numbers;
    for (std::int64_t n = 1; n <= 1000; ++n)
        numbers.push_back(static_cast<std::int32_t>(n));
    // The counter is 64 bits wide because the loop ends only once n has passed 2147483647, which a
    // 32-bit integer cannot hold.
    for (std::int64_t n = 2147483647 - 999; n <= 2147483647; ++n)
        numbers.push_back(static_cast<std::int32_t>(n));
    // Steps of 2147483 spread 999 numbers over the range; the largest, 999 * 2147483 = 2145335517,
    // still fits in 32 bits. With the two blocks above, the sweep covers 2999 numbers.
    for (std::int64_t k = 1; k < 1000; ++k)
        numbers.push_back(static_cast<std::int32_t>(k * 2147483));
    const testing::SweepResult result = testing::checkPuzzles(*dictionary, numbers);
    // The fault text is printed on failure and names the puzzle numbers, so a faulty puzzle can be
    // generated again by itself.
    EXPECT_EQ(result.faultyPuzzles, 0) << result.firstFaults;
    std::cout << "word counts: " << result.histogramText() << '\n';
}

// The words of a few puzzles, in the order the generator placed them. If one
// of these changes, every puzzle number names another puzzle: change them
// only on purpose, with the dictionary or the generator.
struct Pinned {
    std::int32_t number;
    std::vector<std::string> words;
};

TEST_F(PuzzleProperties, PinnedPuzzlesKeepTheirWords)
{
    const Pinned pinned[] = {
        {1, {"WEALTH", "HUMID", "IDEAL",  "IRATE",  "MAID",   "AUDITS", "THRONG", "MOONS",  "DRAGON",
             "TOGA",   "TURN",  "TAUGHT", "TOMES",  "ANTHEM", "NOVEL",  "LACIER", "CAMEL",  "TUCKS",
             "ETCHED", "HOLE",  "HAND",   "LOAD",   "PEES",   "WRITE",  "ROWDY",  "DECKED", "ELKS",
             "PESO",   "POOP",  "POOH",   "TREMOR", "TEAR",   "ARCH",   "SHAM",   "YOURS",  "MILIEU",
             "EMIR",   "TAKER", "FIST",   "NICE",   "LEAK",   "LIDS"}},
        {2, {"PAGODA", "OUSTED", "IDEALS", "VIALS", "SINE",  "ELKS",   "MARS",   "ROWED",  "TWANG", "UNCLE",
             "IDOL",   "FLEXES", "PADRE",  "TRACE", "ACUTE", "PACED",  "ODDEST", "DERIVE", "LAIRS", "FLOURS",
             "KIMONO", "COKED",  "GRACE",  "GADS",  "ICED",  "THROW",  "LASSO",  "VERSE",  "COVET", "FLAKE",
             "VULGAR", "ALSO",   "STAVED", "ODDS",  "IDEA",  "CUTOFF", "DETOUR", "MITE",   "SAKE",  "COALS"}},
        {1234567, {"MEAL",   "APPS",  "OPAL",   "LEMON", "PEON",   "PAST",  "TRIVIA", "REBEL",  "BLINDS",
                   "AVAILS", "PLUS",  "USED",   "SEEDS", "POSED",  "LODE",  "PROWL",  "EMBODY", "ZANY",
                   "CZAR",   "ROPE",  "OBTUSE", "BITES", "OBESE",  "THOSE", "GUMBOS", "FLOOR",  "CATER",
                   "SWEAT",  "ETHER", "RIDES",  "ADDS",  "CRUISE", "CRACK", "ACHE",   "AIDE",   "ISLE",
                   "LICKS",  "TALC",  "CRIME",  "INKY",  "EASE",   "SASH"}},
        {2147483647,
         {"HOOT",   "OWNERS", "ENDS", "SPLINT", "NONE",   "VENUE",  "LION",  "BRASH", "BULLS",  "AUKS",
          "URNS",   "SOLE",   "OBEY", "TEAK",   "KILN",   "BLURS",  "GRAB",  "ABACK", "ALUMNA", "ACCESS",
          "ASCEND", "SERE",   "WERE", "YEAH",   "BEAT",   "ENAMEL", "DATA",  "NYLON", "LUBE",   "OVAL",
          "ALERT",  "LARD",   "SODA", "CONES",  "SNACKS", "KERNEL", "LEPER", "GUSH",  "HIED"}},
    };
    RandomGenerator random;
    // One generator makes all the pinned puzzles in turn, so the comparison also fails if one
    // puzzle influences the next.
    Generator generator(*dictionary, random);
    for (const Pinned& p : pinned) {
        // The random source must be reset before each puzzle; otherwise the draws would continue
        // from the previous one and the number would not decide the words.
        random.resetFrom(p.number);
        generator.GeneratePuzzle();
        std::vector<std::string> words;
        for (int k = 1; k <= generator.wordCount(); ++k)
            words.push_back(generator.word(k));
        // The vectors are compared whole, so a missing word, an extra word or a changed order
        // fails as well as a changed word.
        EXPECT_EQ(words, p.words) << "puzzle " << p.number;
    }
}

} // namespace
} // namespace quorvane
