// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Puzzle.h"

#include <gtest/gtest.h>

#include <string>

namespace quorvane::testing {

// Where the solution puts a word: its start cell and direction.
struct SolutionPlace {
    int cell = 0;
    bool across = true;
};

// The word read from the solution along a run from `start`.
inline std::string runWord(const Puzzle& puzzle, Cell start, bool across)
{
    std::string word;
    for (auto cell = std::optional<Cell>(start); cell && puzzle.isBlank(*cell);
         cell = cell->offset(across ? 1 : 0, across ? 0 : 1))
        word += puzzle.letterAt(*cell);
    return word;
}

inline SolutionPlace solutionPlace(const Puzzle& puzzle, const std::string& word)
{
    for (const bool across : {true, false})
        for (const int c : across ? puzzle.acrossStarts : puzzle.downStarts)
            if (runWord(puzzle, Cell(c), across) == word)
                return {c, across};
    ADD_FAILURE() << word << " is not in the solution";
    return {};
}

} // namespace quorvane::testing
