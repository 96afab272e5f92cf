// SPDX-License-Identifier: GPL-3.0-or-later
// quorvane-puzzle [-o FILE] [--solutions] N|N-M ...: prints puzzles as text,
// or writes them as a PDF booklet or as SVG or PNG pages.
#include "ProgramFolder.h"
#include "PuzzleTool.h"
#include "ToolBuild.h"

#include <iostream>
#include <string_view>
#include <vector>

int main(int argc, char** argv)
{
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    const quorvane::ToolConsole console = quorvane::desktopConsole();
    return quorvane::runPuzzleTool(arguments, quorvane::RunningProgramFile(), std::cout, std::cerr, console);
}
