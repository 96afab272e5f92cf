// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A puzzle as the game plays, prints and shows it: one value, made once from
// its number (`PuzzleMaker`), that the board, the printed page, the solution
// window and quorvane-puzzle all read. It does not change during play and
// knows nothing of the generator's working state.

#include "Cell.h"
#include "GenerationGrid.h"
#include "PlayGrids.h"

#include <cstdint>
#include <string>
#include <vector>

namespace quorvane {

class Generator;

struct Puzzle {
    // The puzzle's number; 0 for a puzzle laid out by hand.
    std::int32_t number = 0;
    // The words in the word list's order: four letters first, then five,
    // then six, each alphabetical. Tile t carries words[t].
    std::vector<std::string> words;
    // The same words in the order the generator placed them.
    std::vector<std::string> wordsAsPlaced;
    // The first word, at the top-left cell, and its direction.
    std::string firstWord;
    bool firstWordAcross = false;
    // The generator's solution grid: "#" border, " " empty, letters.
    CharGrid solution;
    // Both play layers as generated (all blanks open).
    PlayGrids layers;
    // Start cells of the runs of two or more blanks, ascending.
    std::vector<int> acrossStarts;
    std::vector<int> downStarts;

    // Takes the puzzle the generator has just made, as puzzle `number`; the
    // generator's records are read, never rewritten.
    static Puzzle fromGenerator(const Generator& generator, std::int32_t number);

    int wordCount() const { return static_cast<int>(words.size()); }
    // The solution's letter in a cell, or EmptyCell where the puzzle has no blank.
    char letterAt(Cell cell) const { return solution(cell.column(), cell.row()); }
    // True when the cell is a blank of the puzzle.
    bool isBlank(Cell cell) const { return isLetterCell(letterAt(cell)); }
    bool isBlank(int n) const { return isBlank(Cell(n)); }
};

} // namespace quorvane
