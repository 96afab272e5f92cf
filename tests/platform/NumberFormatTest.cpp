// SPDX-License-Identifier: GPL-3.0-or-later
#include "NumberFormat.h"

#include <gtest/gtest.h>

namespace quorvane {
namespace {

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

} // namespace
} // namespace quorvane
