// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The play layers in which the board records the letters of dropped tiles.

#include "GenerationGrid.h"

#include <array>

namespace quorvane {

// The number of board cells; cell index n = 17 * (row - 1) + (column - 1).
inline constexpr int BoardCellCount = 289;

// The two play layers ("#" border, "*" blocked, " " open, letters of placed
// tiles).
struct PlayGrids {
    // Letters of tiles placed horizontally, addressed like the generator's grid.
    CharGrid AcrossLayer;
    // Letters of tiles placed vertically.
    CharGrid DownLayer;

    // Derives both layers from a generated grid: letter cells open, empty
    // cells blocked, the border kept. Run after every generation.
    void BuildPlayLayers(const CharGrid& generated);
};

} // namespace quorvane
