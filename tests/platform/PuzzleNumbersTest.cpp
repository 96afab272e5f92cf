// SPDX-License-Identifier: GPL-3.0-or-later
// The one reading of puzzle numbers: the shared table, in the notation of
// each locale as the core's table of Qt's locale data gives it (the desktop's
// test of every number, in NumberFormatTest.cpp, reads them as Qt writes them).
#include "PuzzleNumbers.h"
#include "LocaleNotation.h"
#include "platform/PuzzleNumberCases.h"

#include <gtest/gtest.h>

namespace quorvane::testing {
namespace {

TEST(PuzzleNumbers, ReadTheTableOfTexts)
{
    for (const PuzzleNumberCase& c : puzzleNumberCases()) {
        SCOPED_TRACE(::testing::PrintToString(c));
        EXPECT_EQ(parsePuzzleNumber(c.text, localeNumberNotation(c.locale)), c.number);
    }
}

TEST(PuzzleNumbers, WithoutALocaleReadTheGamesOwnNotation)
{
    EXPECT_EQ(parsePuzzleNumber("1,234,567"), 1234567);
    EXPECT_EQ(parsePuzzleNumber(" +2,147,483,647 "), 2147483647);
    EXPECT_EQ(parsePuzzleNumber("1.234.567"), std::nullopt);
}

TEST(PuzzleNumbers, TheMessageQuotesTheTextAndNamesTheRange)
{
    EXPECT_EQ(notAPuzzleNumber("1.5"),
              "\"1.5\" is not a puzzle number; puzzle numbers are whole numbers from 1 to 2,147,483,647");
}

} // namespace
} // namespace quorvane::testing
