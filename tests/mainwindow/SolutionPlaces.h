// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "BoardGeometry.h"
#include "GenerationGrid.h"
#include "PlayGrids.h"

#include <map>
#include <string>

namespace quorvane::testing {

// Where a word lies in the generator's solution: its first cell and its
// direction.
struct SolutionPlace {
    int cell = 0;
    bool horizontal = true;
};

// Where each word lies in the solution: the runs of letter cells.
inline std::map<std::string, SolutionPlace> solutionPlaces(const CharGrid& grid)
{
    std::map<std::string, SolutionPlace> places;
    for (int n = 0; n < BoardCellCount; ++n) {
        const int c = n % 17 + 1, r = n / 17 + 1;
        for (const bool across : {true, false}) {
            const int dc = across ? 1 : 0, dr = across ? 0 : 1;
            if (!isLetterCell(grid(c, r)) || isLetterCell(grid(c - dc, r - dr)) ||
                !isLetterCell(grid(c + dc, r + dr)))
                continue;
            std::string word;
            for (int k = 0; isLetterCell(grid(c + k * dc, r + k * dr)); ++k)
                word += grid(c + k * dc, r + k * dr);
            places[word] = {n, across};
        }
    }
    return places;
}

} // namespace quorvane::testing
