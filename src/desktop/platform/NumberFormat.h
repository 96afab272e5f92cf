// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "PuzzleNumbers.h"

#include <QLocale>
#include <QString>

namespace quorvane {

// A puzzle number with its digits grouped by threes with the locale's
// thousands separator ("#,#,#,#"): 1,234,567 in English, 1.234.567 in German.
// Qt leaves the separator out in the C locale unless told otherwise; the game
// always groups, so the C locale shows 1,234,567 too.
QString formatPuzzleNumber(qint64 number, QLocale locale = QLocale());

// How the locale writes the numbers that formatPuzzleNumber shows, for
// parsePuzzleNumber to read them back.
NumberNotation numberNotation(const QLocale& locale = QLocale());

} // namespace quorvane
