// SPDX-License-Identifier: GPL-3.0-or-later
// Crossing placement: a new word laid at a right angle across a letter of
// the current word.
//
// Design note. N (NewPlacement) lies along one line of the grid: a row when
// it is horizontal, a column when vertical. Its letters are addressed by
// (line, along), where `along` counts columns for a horizontal word and rows
// for a vertical one; the crossing cell sits at `along` = the current word's
// own column (or row). An offset o puts o letters of N before the crossing,
// so N spans `along` = crossing - o to crossing - o + L - 1 whatever the
// line; the position B (which letter of the current word is crossed) only
// picks the line. The candidates are tried lengths first, then offsets from
// the drawn one, then positions after the drawn one, each cycle wrapping.
#include "Generator.h"

namespace quorvane {

bool Generator::AddCrossingWord()
{
    if (PuzzleWordCount == MaxPuzzleWords)
        return false;
    NewPlacement.Horizontal = !CurrentPlacement.Horizontal;

    const int firstLength = drawLength();
    int length = firstLength;
    NewPlacement.Length = length;
    do {
        if (tryLengthStage(length))
            return true;
        length += 1;
        if (length == 7)
            length = 4;
        NewPlacement.Length = length;
    } while (length != firstLength);
    return false;
}

// One stage: every offset from the drawn one m, each with every position
// after the drawn one A. True when a word was placed.
bool Generator::tryLengthStage(int length)
{
    const int m = scaleDraw(draw(), length);
    const int A = scaleDraw(draw(), CurrentPlacement.Length) + 1;
    const int crossing = NewPlacement.Horizontal ? CurrentPlacement.StartCol : CurrentPlacement.StartRow;

    int o = m;
    do {
        const int start = crossing - o;
        const int end = start + length - 1;
        if (start >= FirstBoardLine && end <= LastBoardLine) {
            if (NewPlacement.Horizontal) {
                NewPlacement.StartCol = start;
                NewPlacement.EndCol = end;
            } else {
                NewPlacement.StartRow = start;
                NewPlacement.EndRow = end;
            }
            if (tryPositions(start, end, A))
                return true;
        }
        o += 1;
        if (o == length)
            o = 0;
    } while (o != m);
    return false;
}

// Positions A + 1, ..., Length, 1, ..., A of the current word for one span.
bool Generator::tryPositions(int start, int end, int firstPosition)
{
    const int lineOfFirstLetter =
        NewPlacement.Horizontal ? CurrentPlacement.StartRow : CurrentPlacement.StartCol;
    int B = firstPosition;
    do {
        B += 1;
        if (B > CurrentPlacement.Length)
            B = 1;
        const int line = lineOfFirstLetter + B - 1;
        if (!passesGridTests(line, start, end))
            continue;
        if (NewPlacement.Horizontal) {
            NewPlacement.StartRow = line;
            NewPlacement.EndRow = line;
        } else {
            NewPlacement.StartCol = line;
            NewPlacement.EndCol = line;
        }
        if (const auto word = PickWord(patternAt(line, start, end))) {
            placeWord(NewPlacement, *word);
            return true;
        }
    } while (B != firstPosition);
    return false;
}

// The ends, sides and free-crossing tests: N may touch other words only
// where it crosses them, and must not cross a letter that already carries a
// word in N's direction. The border counts as free.
bool Generator::passesGridTests(int line, int start, int end) const
{
    if (isLetterCell(lineCell(line, start - 1)) || isLetterCell(lineCell(line, end + 1)))
        return false;

    for (int along = start; along <= end; ++along) {
        if (lineCell(line, along) != EmptyCell)
            continue; // a letter of a word that N crosses
        if (isLetterCell(lineCell(line - 1, along)) || isLetterCell(lineCell(line + 1, along)))
            return false;
    }

    const int crossing = NewPlacement.Horizontal ? CurrentPlacement.StartCol : CurrentPlacement.StartRow;
    return !isLetterCell(lineCell(line, crossing - 1)) && !isLetterCell(lineCell(line, crossing + 1));
}

char Generator::lineCell(int line, int along) const
{
    return NewPlacement.Horizontal ? GenGrid(along, line) : GenGrid(line, along);
}

// The letter pattern of N's span: its cells in order, a letter or " " each.
std::string Generator::patternAt(int line, int start, int end) const
{
    std::string pattern(static_cast<std::size_t>(end - start + 1), EmptyCell);
    for (int along = start; along <= end; ++along)
        pattern[static_cast<std::size_t>(along - start)] = lineCell(line, along);
    return pattern;
}

} // namespace quorvane
