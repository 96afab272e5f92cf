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
    CurrentPlacement.Horizontal = drawHorizontal();
    const int length = drawLength();
    CurrentPlacement.Length = length;
    CurrentPlacement.StartCol = 1;
    CurrentPlacement.StartRow = 1;
    const std::string_view word = drawEntry(length);
    CurrentPlacement.EndCol = CurrentPlacement.Horizontal ? length : 1;
    CurrentPlacement.EndRow = CurrentPlacement.Horizontal ? 1 : length;

    WriteLetters(CurrentPlacement, word);
    AddPuzzleWord(word);
    FirstWord = word;
    FirstWordAcross = CurrentPlacement.Horizontal;
}

void Generator::GrowChain()
{
    for (;;) {
        AddCrossingWord();
        if (!Found)
            return;
        AppendFrontier();
    }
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

void Generator::cornerStep(BoardCorner corner)
{
    const bool horizontal = drawHorizontal();
    cornerPass(corner, horizontal);
    if (!Found)
        cornerPass(corner, !horizontal);
    if (Found) {
        AppendFrontier();
        GrowChain();
    }
}

} // namespace quorvane
