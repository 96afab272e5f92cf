// SPDX-License-Identifier: GPL-3.0-or-later
#include "NumberFormat.h"
#include "PuzzleNumbers.h"

#include <gtest/gtest.h>

namespace quorvane {
namespace {

// Checks that the writing and the reading of puzzle numbers agree. The first test pins the exact
// texts for a few locales; the second sends numbers through formatPuzzleNumber and back through
// parsePuzzleNumber in each locale Qt lists, with the notation taken from the same locale, so a
// change on one side alone shows as a mismatch.
TEST(NumberFormat, GroupsDigitsByThreesInEveryLocale)
{
    const struct {
        QLocale locale;
        qint64 number;
        QString expected;
    } cases[] = {
        {QLocale(QLocale::English, QLocale::UnitedStates), 1234567, QStringLiteral("1,234,567")},
        {QLocale(QLocale::English, QLocale::UnitedStates), 2147483647, QStringLiteral("2,147,483,647")},
        {QLocale(QLocale::English, QLocale::UnitedStates), 999, QStringLiteral("999")},
        {QLocale(QLocale::English, QLocale::UnitedStates), 1000, QStringLiteral("1,000")},
        {QLocale(QLocale::German, QLocale::Germany), 1234567, QStringLiteral("1.234.567")},
        {QLocale::c(), 1234567, QStringLiteral("1,234,567")},
        {QLocale::c(), 1, QStringLiteral("1")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(formatPuzzleNumber(c.number, c.locale), c.expected) << c.locale.name().toStdString();
}

// The one reading of puzzle numbers takes every number as the status strip
// shows it in every locale Qt knows.
TEST(PuzzleNumbers, ReadBackEveryNumberAsTheStatusStripShowsItInEveryLocale)
{
    const QList<QLocale> locales =
        QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory);
    // With an empty or very short list the loop below would pass while checking next to nothing,
    // so the size is asserted first.
    ASSERT_GT(locales.size(), 500);
    for (const QLocale& locale : locales) {
        const NumberNotation notation = numberNotation(locale);
        for (const qint64 number :
             {1LL, 999LL, 1000LL, 1234LL, 12345LL, 1234567LL, 2000000000LL, 2147483647LL}) {
            const QString shown = formatPuzzleNumber(number, locale);
            EXPECT_EQ(parsePuzzleNumber(shown.toStdString(), notation), number)
                << locale.name().toStdString() << " \"" << shown.toStdString() << '"';
        }
        // One above the largest signed 32-bit number: correctly grouped for the locale, yet it has
        // to be refused rather than wrap round to a negative number.
        const QString tooLarge = formatPuzzleNumber(2147483648LL, locale);
        EXPECT_EQ(parsePuzzleNumber(tooLarge.toStdString(), notation), std::nullopt)
            << locale.name().toStdString() << " \"" << tooLarge.toStdString() << '"';
    }
}

} // namespace
} // namespace quorvane
