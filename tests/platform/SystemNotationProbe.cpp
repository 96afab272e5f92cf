// SPDX-License-Identifier: GPL-3.0-or-later
// Prints the notation of numbers of Qt's system locale, as the environment
// it runs in gives it: the separator's code points, the zero digit and the
// sizes of the groups, in hexadecimal and decimal ("2c 30 3 3 3"). For the
// test of the core's table against Qt (LocaleNotationTableTest.cpp).
#include "NumberFormat.h"

#include <QLocale>

#include <cstdio>

int main()
{
    const quorvane::NumberNotation notation = quorvane::numberNotation(QLocale::system());
    for (const char32_t c : notation.groupSeparator)
        std::printf("%x+", static_cast<unsigned>(c));
    std::printf(" %x %d %d %d\n", static_cast<unsigned>(notation.zeroDigit), notation.lastGroupSize,
                notation.middleGroupSize, notation.firstGroupMaxSize);
    return 0;
}
