// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A puzzle as the printed page needs it: its number, its solution grid and
// its words. Taken from the generator after a generation, so that the page
// does not depend on the generator's working state or on any window.

#include "GenerationGrid.h"

#include <cstdint>
#include <string>
#include <vector>

namespace quorvane {

class Generator;

struct PrintedPuzzle {
    std::int32_t number = 0;
    // The solution: "#" border, " " empty, letters of the words.
    CharGrid grid;
    // The words in the generator's order.
    std::vector<std::string> words;

    // The puzzle the generator has just built for `number`.
    static PrintedPuzzle fromGenerator(std::int32_t number, const Generator& generator);
};

// Which page of a puzzle: the blanks and the word list, or the letters.
enum class PageKind { Puzzle, Solution };

} // namespace quorvane
