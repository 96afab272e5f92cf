// SPDX-License-Identifier: GPL-3.0-or-later
#include "PuzzleNumbers.h"

#include <algorithm>

namespace quorvane {

namespace {

// Unlike std::isdigit, this ignores the locale and is defined for negative char values too.
bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

} // namespace

// One leading sign is allowed, but spaces and grouping commas are refused. `error` is written only
// on failure.
std::optional<std::int32_t> parsePuzzleNumber(std::string_view text, std::string& error)
{
    std::string_view digits = text;
    const bool negative = !digits.empty() && digits.front() == '-';
    if (!digits.empty() && (digits.front() == '-' || digits.front() == '+'))
        digits.remove_prefix(1);
    if (digits.empty() || !std::all_of(digits.begin(), digits.end(), isDigit)) {
        error = "\"" + std::string(text) + "\" is not a whole number";
        return std::nullopt;
    }
    // Leading zeros aside, more than ten digits is out of range anyway.
    digits.remove_prefix(std::min(digits.find_first_not_of('0'), digits.size()));
    std::int64_t value = 0;
    // Eleven digits at most fit easily in 64 bits, so no input, however long, overflows the sum.
    for (const char c : digits.substr(0, 11))
        value = value * 10 + (c - '0');
    // The sign was stripped, so "-5" arrives here as 5 and only `negative` refuses it.
    if (negative || digits.size() > 10 || value < LowestPuzzleNumber || value > HighestPuzzleNumber) {
        error = std::string(text) + " is outside the puzzle numbers 1 to 2,147,483,647";
        return std::nullopt;
    }
    return static_cast<std::int32_t>(value);
}

} // namespace quorvane
