// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Where things lie on the main window's client area, in twips (1/1440 inch).
// The rules and the window share these numbers; the window turns them into
// pixels only where it draws.

#include "GenerationGrid.h"
#include "PlayGrids.h"

namespace quorvane {

// Cells and letter pictures are 315 twips square at a pitch of 300, so
// neighbours overlap by 15.
inline constexpr int CellTwips = 315;
inline constexpr int PitchTwips = 300;

// The top-left corner of the board's first cell.
inline constexpr int BoardLeft = 480;
inline constexpr int BoardTop = 720;

// A start cell is in reach of a tile whose top-left corner lies strictly
// closer than half the cell pitch in both directions.
inline constexpr int ReachTwips = PitchTwips / 2;

// A released tile's top-left corner is kept within these bounds, so that the
// tile stays inside the window.
inline constexpr int MaxTileLeft = 10500;
inline constexpr int MaxTileTop = 6120;

// A run may end at the last board line; the line after it is the border.
inline constexpr int RunBound = LastBoardLine + 1;

// Twips of cell n's top-left corner.
constexpr int cellLeft(int n)
{
    return BoardLeft + PitchTwips * (n % LastBoardLine);
}
constexpr int cellTop(int n)
{
    return BoardTop + PitchTwips * (n / LastBoardLine);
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
