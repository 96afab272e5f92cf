// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// quorvane-puzzle: makes the puzzles of the given numbers with the dictionary
// that lies beside the program, as the game makes them, and prints them as
// text or writes them as printed pages (a PDF booklet, SVG or PNG pictures).
// The pages are drawn with Qt; a build without Qt makes text alone.

#include "ProgressLine.h"
#include "Puzzle.h"
#include "PuzzleNumbers.h"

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

// One puzzle as text: the line "puzzle N", the 17 rows of the solution (a
// letter per letter cell, "." per empty cell) and the line "words:" with the
// words in the order they were placed, each after one blank.
void writePuzzle(std::ostream& out, const Puzzle& puzzle);

// Where the tool reports, beside its two streams, and how the desktop it
// runs on writes numbers.
struct ToolConsole {
    // Whether standard error is a terminal: only then is progress shown.
    bool errorIsTerminal = false;
    ProgressLine::Clock clock = std::chrono::steady_clock::now;
    // The puzzle numbers are read as the game's status strip shows them.
    NumberNotation numbers;
};

// The whole tool: checks every argument, loads the dictionary beside
// `programFile`, and prints or writes each puzzle in turn. Pages are drawn
// with Qt Gui; without a QGuiApplication the tool makes one on Qt's
// offscreen platform for the time it draws. In a build without Qt, a file
// of pages is refused as a bad argument. Returns the exit status.
int runPuzzleTool(std::span<const std::string_view> arguments, const std::filesystem::path& programFile,
                  std::ostream& out, std::ostream& err, const ToolConsole& console = {});

} // namespace quorvane
