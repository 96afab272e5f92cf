// SPDX-License-Identifier: GPL-3.0-or-later
// The corner passes: one word along the board's edge, ending or beginning in
// the bottom-left, top-right or bottom-right corner cell.
//
// Design note. A corner word lies along the edge line through its corner
// cell and reaches from the corner towards the inside of the board. Before
// it is placed, its own cells, the line beside it on the inner side, and the
// cell just past its inner end must all be empty; its outer side and its
// corner end face the border and need no test, and diagonal neighbours are
// not tested. The three corners share this geometry and differ only in their
// corner cell.
#include "Generator.h"

namespace quorvane {

namespace {

// The corner cell of a corner pass, (column, row).
struct CornerCell {
    int column;
    int row;
};

CornerCell cornerCell(BoardCorner corner)
{
    switch (corner) {
    case BoardCorner::BottomLeft:
        return {FirstBoardLine, LastBoardLine};
    case BoardCorner::TopRight:
        return {LastBoardLine, FirstBoardLine};
    case BoardCorner::BottomRight:
        break;
    }
    return {LastBoardLine, LastBoardLine};
}

// First cell of a word of `length` letters on an edge line that starts at
// the corner coordinate when that is 1, and ends there when it is 17.
int startFromCorner(int cornerCoordinate, int length)
{
    return cornerCoordinate == FirstBoardLine ? FirstBoardLine : LastBoardLine + 1 - length;
}

// One step from the edge line towards the inside of the board.
int inward(int edgeCoordinate)
{
    return edgeCoordinate == FirstBoardLine ? 1 : -1;
}

// The corner word's placement for the orientation and length.
Placement cornerPlacement(CornerCell corner, bool horizontal, int length)
{
    Placement word;
    word.Horizontal = horizontal;
    word.Length = length;
    if (horizontal) {
        word.StartCol = startFromCorner(corner.column, length);
        word.StartRow = corner.row;
        word.EndCol = word.StartCol + length - 1;
        word.EndRow = corner.row;
    } else {
        word.StartCol = corner.column;
        word.StartRow = startFromCorner(corner.row, length);
        word.EndCol = corner.column;
        word.EndRow = word.StartRow + length - 1;
    }
    return word;
}

} // namespace

bool Generator::CornerBottomLeft(bool horizontal)
{
    return cornerPass(BoardCorner::BottomLeft, horizontal);
}

bool Generator::CornerTopRight(bool horizontal)
{
    return cornerPass(BoardCorner::TopRight, horizontal);
}

bool Generator::CornerBottomRight(bool horizontal)
{
    return cornerPass(BoardCorner::BottomRight, horizontal);
}

bool Generator::cornerPass(BoardCorner corner, bool horizontal)
{
    if (PuzzleWordCount == MaxPuzzleWords)
        return false;
    const int length = drawLength();
    const Placement word = cornerPlacement(cornerCell(corner), horizontal, length);
    if (!cornerIsEmpty(corner, word))
        return false;

    // One candidate only: if it repeats or contains a puzzle word, the pass fails.
    const std::string_view candidate = drawEntry(length);
    if (containsPuzzleWord(candidate))
        return false;
    placeWord(word, candidate);
    return true;
}

bool Generator::cornerIsEmpty(BoardCorner corner, const Placement& word) const
{
    const CornerCell edge = cornerCell(corner);
    for (int k = 0; k < word.Length; ++k) {
        const int column = word.Horizontal ? word.StartCol + k : word.StartCol;
        const int row = word.Horizontal ? word.StartRow : word.StartRow + k;
        const int besideColumn = word.Horizontal ? column : column + inward(edge.column);
        const int besideRow = word.Horizontal ? row + inward(edge.row) : row;
        if (GenGrid(column, row) != EmptyCell || GenGrid(besideColumn, besideRow) != EmptyCell)
            return false;
    }
    // The cell past the inner end: beyond the end that is not the corner.
    const int pastColumn = !word.Horizontal                ? word.StartCol
                           : edge.column == FirstBoardLine ? word.EndCol + 1
                                                           : word.StartCol - 1;
    const int pastRow = word.Horizontal              ? word.StartRow
                        : edge.row == FirstBoardLine ? word.EndRow + 1
                                                     : word.StartRow - 1;
    return GenGrid(pastColumn, pastRow) == EmptyCell;
}

} // namespace quorvane
