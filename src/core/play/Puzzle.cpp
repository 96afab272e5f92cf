// SPDX-License-Identifier: GPL-3.0-or-later
#include "Puzzle.h"
#include "PuzzleMaker.h"

#include <algorithm>

namespace quorvane {

namespace {

// The start cells of the runs of two or more letters of one direction in a
// solution grid, in ascending cell order.
std::vector<int> runStarts(const CharGrid& grid, bool across)
{
    // One step along a run: (1, 0) across, (0, 1) down.
    const int dc = across ? 1 : 0;
    const int dr = across ? 0 : 1;
    std::vector<int> starts;
    for (const Cell cell : allCells()) {
        const int column = cell.column();
        const int row = cell.row();
        // A start has a letter after it and none before it. With letters in columns 3, 4 and 5 of
        // a row, only 3 passes, and a letter standing alone fails the second test. For cells at
        // the board's edge the neighbour is read from the grid's border.
        if (isLetterCell(grid(column, row)) && isLetterCell(grid(column + dc, row + dr)) &&
            !isLetterCell(grid(column - dc, row - dr)))
            starts.push_back(cell.index());
    }
    return starts;
}

} // namespace

Puzzle Puzzle::fromGenerator(const Generator& generator, std::int32_t number)
{
    Puzzle puzzle;
    puzzle.number = number;
    // The generator's words are numbered from 1, so the last number is included.
    for (int k = 1; k <= generator.wordCount(); ++k)
        puzzle.wordsAsPlaced.push_back(generator.word(k));
    // Copied before the sort, so that wordsAsPlaced keeps the generator's order.
    puzzle.words = puzzle.wordsAsPlaced;
    // Shorter words first, each length alphabetical.
    std::stable_sort(puzzle.words.begin(), puzzle.words.end(),
                     [](const std::string& a, const std::string& b) {
                         // Length decides first: "ZEST" comes before "APPLE", as 4 is less than 5.
                         return a.size() != b.size() ? a.size() < b.size() : a < b;
                     });
    puzzle.firstWord = generator.firstWord();
    puzzle.firstWordAcross = generator.firstWordAcross();
    puzzle.solution = generator.grid();
    // The layers and both lists of starts are worked out from the solution, so it must be set
    // first.
    puzzle.layers.BuildPlayLayers(puzzle.solution);
    puzzle.acrossStarts = runStarts(puzzle.solution, true);
    puzzle.downStarts = runStarts(puzzle.solution, false);
    return puzzle;
}

Puzzle PuzzleMaker::make(std::int32_t number)
{
    random_.resetFrom(number);
    generator_.GeneratePuzzle();
    return Puzzle::fromGenerator(generator_, number);
}

} // namespace quorvane
