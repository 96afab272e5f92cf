// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// quorvane-puzzle: prints the puzzles of the given numbers as text, with the
// dictionary that lies beside the program, as the game generates them.

#include "Generator.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <string_view>

namespace quorvane {

// Exit statuses of the tool.
inline constexpr int ExitOk = 0;
inline constexpr int ExitFailure = 1; // a missing or damaged dictionary, or output that cannot be written
inline constexpr int ExitUsage = 2;   // a bad argument

// A puzzle number from an argument: a whole number of decimal digits, with an
// optional sign, from 1 to 2,147,483,647. On failure, `error` says why.
std::optional<std::int32_t> parsePuzzleNumber(std::string_view text, std::string& error);

// One puzzle as text: the line "puzzle N", the 17 rows of the solution (a
// letter per letter cell, "." per empty cell) and the line "words:" with the
// words in the order they were placed, each after one blank.
void writePuzzle(std::ostream& out, std::int32_t number, const Generator& generator);

// The whole tool: checks every argument, loads the dictionary beside
// `programFile`, and prints each puzzle in turn. Returns the exit status.
int runPuzzleTool(std::span<const std::string_view> arguments, const std::filesystem::path& programFile,
                  std::ostream& out, std::ostream& err);

} // namespace quorvane
