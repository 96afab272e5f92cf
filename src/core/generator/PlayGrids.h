// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The play layers in which the board records the letters of dropped tiles,
// and the table that turns a board cell index into grid coordinates.

#include "GenerationGrid.h"

#include <array>

namespace quorvane {

// The number of board cells; cell index n = 17 * (row - 1) + (column - 1).
inline constexpr int BoardCellCount = 289;

// Grid coordinates of one board cell.
struct CellCoord {
    int column = 0;
    int row = 0;

    friend bool operator==(const CellCoord&, const CellCoord&) = default;
};

// The two play layers ("#" border, "*" blocked, " " open, letters of placed
// tiles) and the cell coordinate table.
struct PlayGrids {
    // Letters of tiles placed horizontally, addressed like GenGrid.
    CharGrid AcrossLayer;
    // Letters of tiles placed vertically.
    CharGrid DownLayer;
    // (column, row) of board cell index n, numbered from 0 like the board's squares.
    std::array<CellCoord, BoardCellCount> CellCoords{};

    // Derives both layers from a generated grid: letter cells open, empty
    // cells blocked, the border kept. Run after every generation.
    void BuildPlayLayers(const CharGrid& GenGrid);
    // Fills CellCoords row by row from the top-left cell. Run once at start-up.
    void BuildCellCoords();
};

} // namespace quorvane
