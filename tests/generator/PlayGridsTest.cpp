// SPDX-License-Identifier: GPL-3.0-or-later
// The play layers derived from a generated grid.
#include "PlayGrids.h"

#include <gtest/gtest.h>

namespace quorvane {
namespace {

// Builds a small generated grid by hand, derives both play layers from it with BuildPlayLayers,
// and compares every cell. The layers are dirtied beforehand, so the test also shows that building
// overwrites them completely.
TEST(PlayGrids, LayersOpenTheLetterCellsAndBlockTheRest)
{
    CharGrid generated;
    for (auto& row : generated.cells)
        row.fill(' ');
    for (int i = 0; i < GridSize; ++i)
        generated(i, 0) = generated(i, 18) = generated(0, i) = generated(18, i) = '#';
    const char* word = "CART";
    for (int k = 0; k < 4; ++k)
        generated(5 + k, 9) = word[k];
    // X lies directly under the A of CART, so a letter cell in a second row is covered too.
    generated(6, 10) = 'X';

    PlayGrids grids;
    // Letters of tiles left from a previous puzzle must go.
    grids.AcrossLayer(5, 9) = 'Q';
    // One stale letter per layer, each on a cell that must come out open and blank.
    grids.DownLayer(6, 10) = 'Q';
    grids.BuildPlayLayers(generated);

    int open = 0;
    int blocked = 0;
    int border = 0;
    for (int row = 0; row < GridSize; ++row) {
        for (int column = 0; column < GridSize; ++column) {
            const char expected = generated(column, row) == '#'   ? '#'
                                  : generated(column, row) == ' ' ? '*'
                                                                  : ' ';
            EXPECT_EQ(grids.AcrossLayer(column, row), expected) << column << "," << row;
            EXPECT_EQ(grids.DownLayer(column, row), expected) << column << "," << row;
            open += expected == ' ';
            blocked += expected == '*';
            border += expected == '#';
        }
    }
    // The totals check the expected pattern itself: 4 letters of CART and the X, the rest of the
    // 17 * 17 board, and 19 * 19 - 289 = 72 border cells.
    EXPECT_EQ(open, 5);
    EXPECT_EQ(blocked, 289 - 5);
    EXPECT_EQ(border, 72);
}

} // namespace
} // namespace quorvane
