// SPDX-License-Identifier: GPL-3.0-or-later
// The one reading of puzzle numbers: the shared table, and every number as
// the status strip shows it in every locale Qt knows.
#include "PuzzleNumbers.h"
#include "NumberFormat.h"
#include "platform/PuzzleNumberCases.h"

#include <gtest/gtest.h>

namespace quorvane::testing {
namespace {

TEST(PuzzleNumbers, ReadTheTableOfTexts)
{
    for (const PuzzleNumberCase& c : puzzleNumberCases()) {
        SCOPED_TRACE(::testing::PrintToString(c));
        EXPECT_EQ(parsePuzzleNumber(c.text, numberNotation(QLocale(QString::fromLatin1(c.locale)))),
                  c.number);
    }
}

TEST(PuzzleNumbers, WithoutALocaleReadTheGamesOwnNotation)
{
    EXPECT_EQ(parsePuzzleNumber("1,234,567"), 1234567);
    EXPECT_EQ(parsePuzzleNumber(" +2,147,483,647 "), 2147483647);
    EXPECT_EQ(parsePuzzleNumber("1.234.567"), std::nullopt);
}

TEST(PuzzleNumbers, ReadBackEveryNumberAsTheStatusStripShowsItInEveryLocale)
{
    const QList<QLocale> locales =
        QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory);
    ASSERT_GT(locales.size(), 500);
    for (const QLocale& locale : locales) {
        const NumberNotation notation = numberNotation(locale);
        for (const qint64 number :
             {1LL, 999LL, 1000LL, 1234LL, 12345LL, 1234567LL, 2000000000LL, 2147483647LL}) {
            const QString shown = formatPuzzleNumber(number, locale);
            EXPECT_EQ(parsePuzzleNumber(shown.toStdString(), notation), number)
                << locale.name().toStdString() << " \"" << shown.toStdString() << '"';
        }
        const QString tooLarge = formatPuzzleNumber(2147483648LL, locale);
        EXPECT_EQ(parsePuzzleNumber(tooLarge.toStdString(), notation), std::nullopt)
            << locale.name().toStdString() << " \"" << tooLarge.toStdString() << '"';
    }
}

TEST(PuzzleNumbers, TheMessageQuotesTheTextAndNamesTheRange)
{
    EXPECT_EQ(notAPuzzleNumber("1.5"),
              "\"1.5\" is not a puzzle number; puzzle numbers are whole numbers from 1 to 2,147,483,647");
}

} // namespace
} // namespace quorvane::testing
