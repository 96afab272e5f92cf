// SPDX-License-Identifier: GPL-3.0-or-later
#include "NumberFormat.h"

#include <algorithm>
#include <vector>

namespace quorvane {

QString formatPuzzleNumber(qint64 number, QLocale locale)
{
    locale.setNumberOptions(QLocale::DefaultNumberOptions);
    return locale.toString(number);
}

NumberNotation numberNotation(const QLocale& locale)
{
    NumberNotation notation;
    notation.groupSeparator = locale.groupSeparator().toStdU32String();
    const std::u32string zero = locale.zeroDigit().toStdU32String();
    if (zero.size() == 1)
        notation.zeroDigit = zero.front();
    if (notation.groupSeparator.size() != 1)
        return notation;
    // Qt tells the sizes of the groups only by using them. Numbers of four to
    // ten digits show the group at the right, the groups between it and the
    // first, and how long the first can be (Qt shows 1234.567 in Spanish).
    notation.firstGroupMaxSize = 0;
    for (const qint64 number :
         {1234LL, 12345LL, 123456LL, 1234567LL, 12345678LL, 123456789LL, 1234567890LL}) {
        std::vector<int> sizes{0};
        for (const char32_t c : formatPuzzleNumber(number, locale).toStdU32String()) {
            if (c == notation.groupSeparator.front())
                sizes.push_back(0);
            else
                ++sizes.back();
        }
        if (sizes.size() < 2)
            continue;
        notation.firstGroupMaxSize = std::max(notation.firstGroupMaxSize, sizes.front());
        notation.lastGroupSize = sizes.back();
        if (sizes.size() >= 3)
            notation.middleGroupSize = sizes[sizes.size() - 2];
    }
    return notation;
}

} // namespace quorvane
