// SPDX-License-Identifier: GPL-3.0-or-later
// quorvane-puzzle N [N ...]: prints puzzles as text.
#include "ProgramFolder.h"
#include "PuzzleTool.h"

#include <iostream>
#include <string_view>
#include <vector>

int main(int argc, char** argv)
{
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    return quorvane::runPuzzleTool(arguments, quorvane::RunningProgramFile(), std::cout, std::cerr);
}
