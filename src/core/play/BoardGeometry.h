// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Where things lie on the main window's client area, in twips (1/1440 inch).
// The rules and the window share these numbers; the window turns them into
// pixels only where it draws.

#include "Cell.h"
#include "GenerationGrid.h"

namespace quorvane {

// A start cell is in reach of a tile whose top-left corner lies strictly
// closer than half the cell pitch in both directions.
inline constexpr int ReachTwips = PitchTwips / 2;

// A released tile's top-left corner is kept within these bounds, so that the
// tile stays inside the window.
inline constexpr int MaxTileLeft = 10500;
inline constexpr int MaxTileTop = 6120;

// A run may end at the last board line; the line after it is the border.
inline constexpr int RunBound = LastBoardLine + 1;

// Twips of cell n's top-left corner (the window's board squares and focus
// mark still name cells by index).
constexpr int cellLeft(int n)
{
    return Cell(n).left();
}
constexpr int cellTop(int n)
{
    return Cell(n).top();
}

// The word list: three columns of 17 tiles. Tile t's home, twips.
inline constexpr int ListRows = 17;
constexpr int homeLeft(int tile)
{
    constexpr int columns[3] = {6340, 7900, 9750};
    return columns[tile / ListRows];
}
constexpr int homeTop(int tile)
{
    return 240 + 360 * (tile % ListRows);
}

// The long side of a tile of `length` letters: 1215, 1515 or 1815.
constexpr int tileLength(int length)
{
    return PitchTwips * length + (CellTwips - PitchTwips);
}

} // namespace quorvane
