// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Puzzle numbers as text: the range every number lies in, and the reading of
// a number given on a command line.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quorvane {

inline constexpr std::int32_t LowestPuzzleNumber = 1;
inline constexpr std::int32_t HighestPuzzleNumber = 2147483647;

// A puzzle number from an argument: a whole number of decimal digits, with an
// optional sign, from 1 to 2,147,483,647. On failure, `error` says why.
std::optional<std::int32_t> parsePuzzleNumber(std::string_view text, std::string& error);

} // namespace quorvane
