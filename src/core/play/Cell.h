// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A cell of the board, and where it lies on the main window's client area.
//
// Design note. The board is 17 by 17 cells. A cell has three names and this
// type is the one place that turns one into another: its index, 0 to 288,
// row by row from the top-left cell (the order of the board's squares and of
// the solution window's letters); its column and row, each 1 to 17, as the
// generator's grids address it; and the twips of its top-left corner in the
// main window. Nothing else in the program divides by 17.

#include "GenerationGrid.h"
#include "PlayGrids.h"

#include <optional>

namespace quorvane {

// Cells and letter pictures are 315 twips square at a pitch of 300, so
// neighbours overlap by 15.
inline constexpr int CellTwips = 315;
inline constexpr int PitchTwips = 300;

// The top-left corner of the board's first cell.
inline constexpr int BoardLeft = 480;
inline constexpr int BoardTop = 720;

class Cell {
  public:
    // Columns and rows on the board, and cells in all.
    static constexpr int Lines = LastBoardLine - FirstBoardLine + 1;
    static constexpr int Count = BoardCellCount;
    static_assert(Lines * Lines == Count);

    // Cell `index`, 0 to 288.
    constexpr explicit Cell(int index) : index_(index) {}

    // The cell at (column, row), or none off the board.
    static constexpr std::optional<Cell> at(int column, int row)
    {
        if (column < FirstBoardLine || column > LastBoardLine || row < FirstBoardLine || row > LastBoardLine)
            return std::nullopt;
        return Cell(Lines * (row - FirstBoardLine) + (column - FirstBoardLine));
    }
    // The cell whose top-left corner is exactly (left, top) twips, if any.
    static constexpr std::optional<Cell> under(int left, int top)
    {
        const int dx = left - BoardLeft;
        const int dy = top - BoardTop;
        if (dx < 0 || dy < 0 || dx % PitchTwips != 0 || dy % PitchTwips != 0)
            return std::nullopt;
        return at(FirstBoardLine + dx / PitchTwips, FirstBoardLine + dy / PitchTwips);
    }

    constexpr int index() const { return index_; }
    constexpr int column() const { return FirstBoardLine + index_ % Lines; }
    constexpr int row() const { return FirstBoardLine + index_ / Lines; }
    // Twips of the top-left corner.
    constexpr int left() const { return BoardLeft + PitchTwips * (column() - FirstBoardLine); }
    constexpr int top() const { return BoardTop + PitchTwips * (row() - FirstBoardLine); }

    // The cell `columns` to the right and `rows` down, or none off the board.
    constexpr std::optional<Cell> offset(int columns, int rows) const
    {
        return at(column() + columns, row() + rows);
    }

    friend constexpr bool operator==(Cell, Cell) = default;

  private:
    int index_;
};

// Every cell of the board in index order: `for (const Cell cell : allCells())`.
struct CellRange {
    struct Iterator {
        int index;
        constexpr Cell operator*() const { return Cell(index); }
        constexpr Iterator& operator++()
        {
            ++index;
            return *this;
        }
        friend constexpr bool operator==(Iterator, Iterator) = default;
    };
    constexpr Iterator begin() const { return {0}; }
    constexpr Iterator end() const { return {Cell::Count}; }
};
constexpr CellRange allCells()
{
    return {};
}

} // namespace quorvane
