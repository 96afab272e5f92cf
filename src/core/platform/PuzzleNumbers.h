// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Puzzle numbers as text: the range every number lies in, and the one reading
// of a number that a player types, pastes or gives on a command line, shared
// by the number dialog, `quorvane N` and quorvane-puzzle. Plain C++, so that
// the command-line tool and its tests use it without Qt.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quorvane {

inline constexpr std::int32_t LowestPuzzleNumber = 1;
inline constexpr std::int32_t HighestPuzzleNumber = 2147483647;

// How the desktop writes whole numbers, as far as reading one back needs:
// its thousands separator, its digit zero (the other nine follow it in
// Unicode), how many digits the group at the right and each group between it
// and the first one hold, and how many the first may hold. Hindi groups
// 1,23,45,678: three, then two, and one or two first; Qt shows 1234.567 in
// Spanish. The default is the game's own notation, 1,234,567.
struct NumberNotation {
    std::u32string groupSeparator = U",";
    char32_t zeroDigit = U'0';
    int lastGroupSize = 3;
    int middleGroupSize = 3;
    int firstGroupMaxSize = 3;

    friend bool operator==(const NumberNotation&, const NumberNotation&) = default;
};

// The puzzle number in `text` (UTF-8), or nothing when it holds none. Read:
// blanks around the number, a plus sign, and digits (0 to 9, or the
// desktop's own) either plain or in groups, as the status strip shows them:
// - with the desktop's separator, where a blank is any blank when the
//   desktop groups with one (1 234 567 for 1 234 567 with a narrow no-break
//   space), and an apostrophe is ’ (Swiss 1'234'567);
// - with commas by threes, the game's own notation, in every locale.
// Nothing else: no fractions, no exponents, no minus sign; numbers from 1 to
// 2,147,483,647 only.
std::optional<std::int32_t> parsePuzzleNumber(std::string_view text, const NumberNotation& notation = {});

// The one message for a text that is not a puzzle number, quoting the text.
std::string notAPuzzleNumber(std::string_view text);

} // namespace quorvane
