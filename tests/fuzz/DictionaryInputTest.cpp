// SPDX-License-Identifier: GPL-3.0-or-later
// The dictionary-decoder fuzzer's checks: each rule reports a table that
// breaks it, and a sound decoding passes them all.
#include "DictionaryInput.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <ostream>

namespace quorvane::fuzzing {
namespace {

// A sound four-letter table of capacity 3 after a clean decoding.
struct Decoded {
    // NeverStoredEntry counts on entries that were not stored still reading as code 0: it raises
    // the count to 3 and expects entry 3 to be reported with that code.
    std::unique_ptr<WordTable> table = std::make_unique<WordTable>();
    DecodeOutcome outcome;

    Decoded()
    {
        table->length = 4;
        table->capacity = 3;
        table->WordCount = 2;
        table->store(1, "QUIZ");
        // CAT is one letter short of the table's length, so the sound table already holds a padded
        // entry; a short word breaks no rule as long as no letter follows a space.
        table->store(2, "CAT");
    }
};

struct RuleCase {
    const char* name;
    std::function<void(Decoded&)> breakIt;
    const char* reported; // part of the one expected line
};

void PrintTo(const RuleCase& rule, std::ostream* out)
{
    *out << rule.name;
}

class TableRules : public ::testing::TestWithParam<RuleCase> {};

TEST_P(TableRules, ReportsTheBrokenRuleOnly)
{
    Decoded decoded;
    // The untouched table has to pass first, or the line found below could not be put down to
    // breakIt.
    ASSERT_TRUE(TableViolations(*decoded.table, decoded.outcome).empty());
    GetParam().breakIt(decoded);
    const auto violations = TableViolations(*decoded.table, decoded.outcome);
    // Exactly one line is allowed, so a case must break its rule without disturbing another; the
    // assertion also ends the test before front() is called on an empty vector.
    ASSERT_EQ(violations.size(), 1u) << (violations.empty() ? "none" : violations.front());
    EXPECT_NE(violations.front().find(GetParam().reported), std::string::npos) << violations.front();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TableRules,
    ::testing::Values(
        RuleCase{"CountOverCapacity",
                 [](Decoded& d) {
                     // Entries 3 and 4 get real words before the count goes to 4, because entries
                     // counted but never stored could be reported too, and the case allows a
                     // single line.
                     d.table->store(3, "ABLE");
                     d.table->store(4, "BEAR");
                     d.table->WordCount = 4;
                 },
                 "over the capacity 3"},
        RuleCase{"NegativeCount", [](Decoded& d) { d.table->WordCount = -1; }, "negative word count -1"},
        RuleCase{"LowerCaseLetter", [](Decoded& d) { d.table->store(2, "CaT"); }, "entry 2 holds the code 97"},
        RuleCase{"NeverStoredEntry", [](Decoded& d) { d.table->WordCount = 3; }, "entry 3 holds the code 0"},
        RuleCase{"LetterAfterPadding", [](Decoded& d) { d.table->store(1, "Q IZ"); },
                 "entry 1 has a letter after a space"},
        RuleCase{"StoppedWithoutFailure", [](Decoded& d) { d.outcome.decoded = false; },
                 "stopped without a failure"},
        RuleCase{"InvalidEscapeButWentOn",
                 [](Decoded& d) { d.outcome.failure = LoadFailure::InvalidEscape; },
                 "invalid escape was recorded but decoding went on"},
        RuleCase{"TooManyWordsBelowCapacity",
                 [](Decoded& d) {
                     // Decoding is marked as stopped too, or the failure could be reported as one
                     // after which decoding went on; the table holds 2 words of a possible 3, so
                     // it is not full.
                     d.outcome = {false, LoadFailure::TooManyWords};
                 },
                 "too many words with only 2"},
        RuleCase{"FailureNotAboutTheData",
                 [](Decoded& d) {
                     d.outcome = {false, LoadFailure::CannotRead};
                 },
                 "not about the data"}),
    [](const ::testing::TestParamInfo<RuleCase>& rule) { return std::string(rule.param.name); });

TEST(TableRulesAccept, EmptyEntriesAFullTableAndEachFailure)
{
    Decoded decoded;
    decoded.table->store(3, "");
    decoded.table->WordCount = 3;
    EXPECT_TRUE(TableViolations(*decoded.table, decoded.outcome).empty());
    // This failure is sound here because the count, 3, equals the capacity; with 2 words of 3 the
    // same outcome is a violation.
    EXPECT_TRUE(TableViolations(*decoded.table, {false, LoadFailure::TooManyWords}).empty());
    EXPECT_TRUE(TableViolations(*decoded.table, {false, LoadFailure::InvalidEscape}).empty());
}

TEST(DecodeInPieces, CopiesThroughTheBufferAndStopsAtTheFirstFailure)
{
    // QUIZ, CAFE, then an escape followed by code 14.
    const std::vector<std::uint8_t> bytes = {0xF7, 0xE5, 0xFC, 0x02, 0x1F, 0x24, 0x0F, 0xE0};
    // The two sizes add up to 4 of the 8 bytes, so they do not cover the input in one round;
    // buffer[0] is 0xE0 at the end because the last piece starts at the eighth byte.
    const std::size_t pieces[] = {3, 1};
    std::array<std::uint8_t, ChunkSize> buffer{};
    auto dictionary = std::make_unique<Dictionary>();
    const DecodeOutcome outcome = DecodeInPieces(bytes, dictionary->table(4), pieces, buffer);
    EXPECT_FALSE(outcome.decoded);
    EXPECT_EQ(outcome.failure, LoadFailure::InvalidEscape);
    // The two words finished before the bad escape stay in the table.
    ASSERT_EQ(dictionary->WordCount(4), 2);
    EXPECT_EQ(dictionary->table(4).entry(1), "QUIZ");
    EXPECT_EQ(dictionary->table(4).entry(2), "CAFE");
    // The last piece went through the shared buffer.
    EXPECT_EQ(buffer[0], 0xE0);
}

TEST(CheckDictionaryInput, PassesSoundFilesOfEveryKind)
{
    const std::vector<std::string> words = {"QUARTZ", "JAZZY", "OX", "", "STRANGERS"};
    const std::string encoded = EncodeWords(words);
    const std::vector<std::uint8_t> cases[] = {
        {},
        {encoded.begin(), encoded.end()},
        {0xF7, 0xE5, 0xFC, 0x02, 0x1F, 0x24, 0x0F, 0xE0}, // an invalid escape
        std::vector<std::uint8_t>(3000, 0x00),              // 6,000 empty words: every table overflows
        std::vector<std::uint8_t>(5000, 0x11),              // one unfinished word, never stored
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const auto violations = CheckDictionaryInput(cases[i]);
        // A failed decoding is no violation in itself. The message, and so front(), is evaluated
        // just when the expectation fails, which means the vector is not empty.
        EXPECT_TRUE(violations.empty()) << "case " << i << ": " << violations.front();
    }
}

} // namespace
} // namespace quorvane::fuzzing
