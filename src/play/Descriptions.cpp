// SPDX-License-Identifier: GPL-3.0-or-later
#include "Descriptions.h"

#include "KeyboardHand.h"

namespace quorvane {

namespace {

bool isPlacedLetter(char cell)
{
    return cell >= 'A' && cell <= 'Z';
}

std::string rowAndColumn(int n)
{
    return "row " + std::to_string(n / LastBoardLine + 1) + ", column " +
           std::to_string(n % LastBoardLine + 1);
}

} // namespace

std::string tileDescription(const Board& board, int t, bool held)
{
    const Tile& tile = board.tile(t);
    const std::string letters = std::to_string(tile.length()) + " letters, ";
    const char* direction = tile.horizontal ? "across" : "down";
    if (tile.placed())
        return letters + direction + " from " + rowAndColumn(*tile.placedCell);
    if (held) {
        if (const auto cell = KeyboardHand::cellUnder(tile))
            return letters + "held at " + rowAndColumn(*cell) + ", " + direction;
    }
    if (tile.horizontal && tile.left == homeLeft(t) && tile.top == homeTop(t))
        return letters + "in the list";
    return letters + "loose on the board";
}

std::string cellName(bool blank, char across, char down)
{
    if (!blank)
        return "blocked";
    const bool a = isPlacedLetter(across);
    const bool d = isPlacedLetter(down);
    if (a && d && across != down)
        return std::string(1, across) + " across, " + std::string(1, down) + " down";
    if (a)
        return std::string(1, across);
    if (d)
        return std::string(1, down);
    return "empty";
}

std::string cellName(const Board& board, int n)
{
    const int column = n % LastBoardLine + FirstBoardLine;
    const int row = n / LastBoardLine + FirstBoardLine;
    return cellName(board.puzzle().isBlank(n), board.acrossLayer()(column, row),
                    board.downLayer()(column, row));
}

} // namespace quorvane
