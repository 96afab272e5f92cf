// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>
#include <QString>

#include <cstdint>
#include <optional>

namespace quorvane {

// Converts what the player typed into a puzzle number from 1 to
// 2,147,483,647, or nothing when the text is no such number. Accepted: the
// locale's own notation with its thousands separators (1,234,567 in English,
// 1.234.567 in German), plain digits in every locale, blanks around the
// number, and plain spaces where the locale groups with a special space
// (French). Not accepted: fractions, exponents, anything else.
std::optional<std::int32_t> parsePuzzleNumber(const QString& text, const QLocale& locale);

} // namespace quorvane
