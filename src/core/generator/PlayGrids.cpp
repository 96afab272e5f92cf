// SPDX-License-Identifier: GPL-3.0-or-later
#include "PlayGrids.h"

namespace quorvane {

namespace {

// The play-layer character for a cell of the generated grid.
char layerCell(char generated)
{
    if (generated == EmptyCell)
        return BlockedCell;
    if (generated == BorderCell)
        return BorderCell;
    return EmptyCell; // a letter of the solution: open, waiting for a tile
}

} // namespace

void PlayGrids::BuildPlayLayers(const CharGrid& generated)
{
    for (int row = 0; row < GridSize; ++row) {
        for (int column = 0; column < GridSize; ++column) {
            const char cell = layerCell(generated(column, row));
            AcrossLayer(column, row) = cell;
            DownLayer(column, row) = cell;
        }
    }
}

} // namespace quorvane
