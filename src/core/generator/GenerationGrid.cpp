// SPDX-License-Identifier: GPL-3.0-or-later
// The generation grid: the reset that begins every generation and the small
// routines every placing step uses.
#include "Generator.h"

#include <cassert>

namespace quorvane {

Generator::Generator(const Dictionary& dictionary, RandomGenerator& random)
    : dictionary_(&dictionary), random_(&random)
{
}

Generator::Generator(const Dictionary& dictionary, DrawSource& draws)
    : dictionary_(&dictionary), script_(&draws)
{
}

void Generator::ResetGeneration()
{
    // Every entry is cleared: a smaller puzzle leaves nothing of the one before.
    for (std::string& word : PuzzleWords)
        word.clear();

    for (auto& row : GenGrid.cells)
        row.fill(EmptyCell);
    for (int i = 0; i < GridSize; ++i) {
        GenGrid(i, 0) = BorderCell;
        GenGrid(i, GridSize - 1) = BorderCell;
    }
    for (int i = 0; i < GridSize; ++i) {
        GenGrid(0, i) = BorderCell;
        GenGrid(GridSize - 1, i) = BorderCell;
    }

    FrontierCount = 0;
    PuzzleWordCount = 0;
}

void Generator::WriteLetters(const Placement& placement, std::string_view word)
{
    for (int k = 1; k <= placement.Length; ++k) {
        // Every caller passes exactly Length characters; a shorter text
        // leaves blanks rather than reading past its end.
        const auto index = static_cast<std::size_t>(k - 1);
        const char letter = index < word.size() ? word[index] : EmptyCell;
        if (placement.Horizontal)
            GenGrid(placement.StartCol + k - 1, placement.StartRow) = letter;
        else
            GenGrid(placement.StartCol, placement.StartRow + k - 1) = letter;
    }
}

void Generator::AddPuzzleWord(std::string_view word)
{
    assert(PuzzleWordCount < MaxPuzzleWords);
    PuzzleWordCount += 1;
    PuzzleWords[static_cast<std::size_t>(PuzzleWordCount - 1)] = word;
}

void Generator::placeWord(const Placement& placement, std::string_view word)
{
    CurrentPlacement = placement;
    WriteLetters(placement, word);
    AddPuzzleWord(word);
    if (PuzzleWordCount == 1) {
        FirstWord = word;
        FirstWordAcross = placement.Horizontal;
    }
}

void Generator::AppendFrontier()
{
    assert(FrontierCount < MaxPuzzleWords);
    FrontierCount += 1;
    Frontier[static_cast<std::size_t>(FrontierCount - 1)] = CurrentPlacement;
}

} // namespace quorvane
