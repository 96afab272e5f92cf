// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The command line of quorvane-puzzle: puzzle numbers and ranges, the output
// file and the solutions option, checked before any puzzle is made.

#include "PuzzleNumbers.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace quorvane {

// The most puzzles one call makes.
inline constexpr std::int64_t MostPuzzlesPerCall = 100000;

// What the tool was asked for.
struct ToolRequest {
    bool help = false;
    bool version = false;
    // The numbers in the order given, ranges written out.
    std::vector<std::int32_t> numbers;
    // The --output file as given (it may hold %n); none for standard output.
    std::optional<std::string> output;
    bool solutions = false;
};

// The outcome of reading the arguments: the request, or the one line that
// says why it was refused, naming the argument as it was given.
struct ToolArguments {
    std::optional<ToolRequest> request;
    std::string error;
};

// Reads the arguments; the numbers as parsePuzzleNumber reads them in the
// desktop's `notation`.
ToolArguments readToolArguments(std::span<const std::string_view> arguments,
                                const NumberNotation& notation = {});

// "1234567" with its digits grouped by threes: "1,234,567".
std::string groupedDigits(std::int64_t number);

// Whether the file `name` holds text: its suffix is .txt, in any case.
bool isTextFile(std::string_view name);

// The file name for puzzle `number`: every "%n" of `pattern` replaced by it.
std::string fileNameFor(std::string_view pattern, std::int32_t number);

} // namespace quorvane
