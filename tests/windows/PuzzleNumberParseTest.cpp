// SPDX-License-Identifier: GPL-3.0-or-later
#include "PuzzleNumberParse.h"
#include "NumberFormat.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <ostream>

namespace quorvane {
using namespace Qt::Literals::StringLiterals;
namespace {

// Checks parsePuzzleNumber from two sides. A parameterized test takes a locale name, a text and
// the expected number from a table, where an empty optional means that the text must be refused. A
// second test formats numbers with formatPuzzleNumber and parses the result in the same locale, so
// parser and formatter can't drift apart unnoticed.
struct ParseCase {
    const char* locale;
    QString text;
    std::optional<std::int32_t> expected;
};

// GoogleTest finds this function by argument-dependent lookup, so it must stay in the namespace of
// ParseCase; without it a failing case would be shown as raw bytes.
void PrintTo(const ParseCase& c, std::ostream* out)
{
    *out << c.locale << " \"" << c.text.toStdString() << '"';
}

class ParsePuzzleNumber : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParsePuzzleNumber, AcceptsOnlyWholeNumbersFromOneToTheInt32Maximum)
{
    const ParseCase& c = GetParam();
    EXPECT_EQ(parsePuzzleNumber(c.text, QLocale(QString::fromLatin1(c.locale))), c.expected);
}

// This space can't be told from an ordinary one in the source, so the fr_FR case that uses it as
// separator spells it by name.
const QString NarrowNoBreakSpace(QChar(0x202F));

// The upper edge is 2147483647, the largest int32; 2147483648 is one more and must be refused, not
// wrapped to a negative number. The text of twenty nines exceeds 64 bits too, so parsing into a
// wider integer must also detect overflow.
INSTANTIATE_TEST_SUITE_P(
    Notations, ParsePuzzleNumber,
    ::testing::Values(
        // the range and its edges
        ParseCase{"en_US", u"1"_s, 1}, ParseCase{"en_US", u"2147483647"_s, 2147483647},
        ParseCase{"en_US", u"0"_s, std::nullopt}, ParseCase{"en_US", u"-0"_s, std::nullopt},
        ParseCase{"en_US", u"-1"_s, std::nullopt}, ParseCase{"en_US", u"2147483648"_s, std::nullopt},
        ParseCase{"en_US", u"-2147483648"_s, std::nullopt},
        ParseCase{"en_US", u"99999999999999999999"_s, std::nullopt},
        // blanks, signs, leading zeros
        ParseCase{"en_US", u" 42 "_s, 42}, ParseCase{"en_US", u"\t42\n"_s, 42},
        ParseCase{"en_US", u"+7"_s, 7}, ParseCase{"en_US", u"0001"_s, 1},
        ParseCase{"en_US", u"4 2"_s, std::nullopt},
        // not whole numbers
        ParseCase{"en_US", u""_s, std::nullopt}, ParseCase{"en_US", u"   "_s, std::nullopt},
        ParseCase{"en_US", u"abc"_s, std::nullopt}, ParseCase{"en_US", u"12abc"_s, std::nullopt},
        ParseCase{"en_US", u"42.0"_s, std::nullopt}, ParseCase{"en_US", u"1e3"_s, std::nullopt},
        // each locale's thousands separator, and only where it belongs
        ParseCase{"en_US", u"1,234,567"_s, 1234567}, ParseCase{"en_US", u"12,34,567"_s, std::nullopt},
        ParseCase{"en_US", u"1.234.567"_s, std::nullopt}, ParseCase{"de_DE", u"1.234.567"_s, 1234567},
        ParseCase{"de_DE", u"1,234,567"_s, std::nullopt}, ParseCase{"C", u"1,234,567"_s, 1234567},
        ParseCase{"fr_FR", u"1"_s + NarrowNoBreakSpace + u"234"_s, 1234},
        ParseCase{"fr_FR", u"1 234 567"_s, 1234567}, ParseCase{"en_US", u"1 234 567"_s, std::nullopt},
        ParseCase{"fr_FR", u"1.234.567"_s, std::nullopt},
        // plain digits in every locale, the locale's own digits too
        ParseCase{"de_DE", u"1234567"_s, 1234567}, ParseCase{"ar_EG", u"1234567"_s, 1234567},
        ParseCase{"ar_EG", u"\u0661\u066C\u0662\u0663\u0664\u066C\u0665\u0666\u0667"_s, 1234567}));

TEST(ParsePuzzleNumberRoundTrip, ReadsBackEveryNumberAsTheGameShowsIt)
{
    for (const char* name : {"en_US", "de_DE", "fr_FR", "C", "de_CH", "hi_IN", "ar_EG"}) {
        const QLocale locale(QString::fromLatin1(name));
        // 999 and 1000 lie on either side of the first place where a thousands separator can
        // appear, and 2147483647 is the largest number the parser accepts.
        for (const std::int32_t number : {1, 999, 1000, 1234567, 2000000000, 2147483647}) {
            const QString shown = formatPuzzleNumber(number, locale);
            EXPECT_EQ(parsePuzzleNumber(shown, locale), number) << name << " " << shown.toStdString();
        }
    }
}

} // namespace
} // namespace quorvane
