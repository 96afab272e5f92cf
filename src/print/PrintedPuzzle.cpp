// SPDX-License-Identifier: GPL-3.0-or-later
#include "PrintedPuzzle.h"

#include "Generator.h"

namespace quorvane {

// Counts k from 1 as PuzzleWordCount does but reads entry k - 1, so a count of zero gives an empty
// list and entries beyond the count stay out.
PrintedPuzzle PrintedPuzzle::fromGenerator(std::int32_t number, const Generator& generator)
{
    PrintedPuzzle puzzle;
    puzzle.number = number;
    puzzle.grid = generator.GenGrid;
    puzzle.words.reserve(static_cast<std::size_t>(generator.PuzzleWordCount));
    for (int k = 1; k <= generator.PuzzleWordCount; ++k)
        puzzle.words.push_back(generator.PuzzleWords[static_cast<std::size_t>(k - 1)].Word);
    return puzzle;
}

} // namespace quorvane
