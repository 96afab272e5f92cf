// SPDX-License-Identifier: GPL-3.0-or-later
#include "NumberFormat.h"

namespace quorvane {

// Formats with the locale's group separators whatever options the caller set: 1234567 gives
// 1,234,567 in US English.
QString formatPuzzleNumber(qint64 number, QLocale locale)
{
    locale.setNumberOptions(QLocale::DefaultNumberOptions);
    return locale.toString(number);
}

} // namespace quorvane
