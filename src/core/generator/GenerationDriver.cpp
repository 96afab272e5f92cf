// SPDX-License-Identifier: GPL-3.0-or-later
// The generation driver: a first word in the top-left corner, a chain of
// crossing words grown from it, one word in each other corner with a chain
// from each, and a sweep that grows further chains from every word placed.
#include "Generator.h"

namespace quorvane {

void Generator::GeneratePuzzle()
{
    ResetGeneration();
    PlaceFirstWord();
    GrowChain();
    cornerStep(BoardCorner::BottomLeft);
    cornerStep(BoardCorner::TopRight);
    cornerStep(BoardCorner::BottomRight);
    SweepFrontier();
}

void Generator::PlaceFirstWord()
{
    // Drawn in this order: the orientation, the length, the word.
    Placement first;
    first.Horizontal = drawHorizontal();
    const int length = drawLength();
    first.Length = length;
    first.StartCol = 1;
    first.StartRow = 1;
    const std::string_view word = drawEntry(length);
    first.EndCol = first.Horizontal ? length : 1;
    first.EndRow = first.Horizontal ? 1 : length;
    placeWord(first, word);
}

int Generator::GrowChain()
{
    int added = 0;
    while (AddCrossingWord()) {
        AppendFrontier();
        added += 1;
    }
    return added;
}

void Generator::SweepFrontier()
{
    if (FrontierCount == 0)
        return;
    int i = 0;
    do {
        i += 1;
        CurrentPlacement = Frontier[static_cast<std::size_t>(i - 1)];
        GrowChain();
    } while (i != FrontierCount); // read after the chain: new entries are visited too
}

// Horizontal when floor(2r) + 1 = 1, that is when r < 0.5.
bool Generator::drawHorizontal()
{
    return scaleDraw(draw(), 2) + 1 == 1;
}

// A word length of 4 to 6: floor(3r) + 4.
int Generator::drawLength()
{
    return scaleDraw(draw(), 3) + 4;
}

// Entry floor(r * WordCount) + 1 of the table of that length.
std::string_view Generator::drawEntry(int length)
{
    const WordTable& table = wordTable(length);
    return table.entry(scaleDraw(draw(), table.WordCount) + 1);
}

bool Generator::cornerStep(BoardCorner corner)
{
    const bool horizontal = drawHorizontal();
    const bool placed = cornerPass(corner, horizontal) || cornerPass(corner, !horizontal);
    if (placed) {
        AppendFrontier();
        GrowChain();
    }
    return placed;
}

} // namespace quorvane
