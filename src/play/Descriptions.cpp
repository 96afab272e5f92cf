// SPDX-License-Identifier: GPL-3.0-or-later
#include "Descriptions.h"

namespace quorvane {

namespace {

// Turns tiles, board cells and history steps into short English phrases. The overloads that take a
// Board for a tile or a cell look up its state and pass it to the overloads that choose the words,
// which need no board. The choices are tested in order, so a placed tile is described by its cell
// even when `held` is true.
bool isPlacedLetter(char cell)
{
    return cell >= 'A' && cell <= 'Z';
}

std::string rowAndColumn(Cell cell)
{
    return "row " + std::to_string(cell.row()) + ", column " + std::to_string(cell.column());
}

} // namespace

std::string tileDescription(const Board& board, int t, bool held)
{
    return tileDescription(board.tile(t), t, held);
}

std::string tileDescription(const Tile& tile, int t, bool held)
{
    const std::string letters = std::to_string(tile.length()) + " letters, ";
    const char* direction = tile.horizontal ? "across" : "down";
    if (tile.placed())
        return letters + direction + " from " + rowAndColumn(Cell(*tile.placedCell));
    // A held tile with no cell under it falls through to the phrases below.
    if (held) {
        if (const auto cell = Cell::under(tile.left, tile.top))
            return letters + "held at " + rowAndColumn(*cell) + ", " + direction;
    }
    // A tile turned down at its home spot counts as loose. Tile 20, for example, is in the list
    // only when it lies across at left 7900, top 1320.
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
    // From here on the layers agree or at most one has a letter, so one letter is enough.
    if (a)
        return std::string(1, across);
    if (d)
        return std::string(1, down);
    return "empty";
}

std::string cellName(const Board& board, int n)
{
    const Cell cell(n);
    return cellName(board.puzzle().isBlank(cell), board.acrossLayer()(cell.column(), cell.row()),
                    board.downLayer()(cell.column(), cell.row()));
}

std::string stepName(const Board& board, const Step& step)
{
    const std::string& word = board.tile(step.tile).word;
    // The last move names the step, so a turn followed by a drop reads as the drop. The step must
    // hold at least one move.
    switch (step.moves.back().kind) {
    case Move::Kind::Drop:
        return (step.drop == DropOutcome::Placed || step.drop == DropOutcome::Solved ? "placing "
                                                                                     : "moving ") +
               word;
    case Move::Kind::Turn:
        return "turning " + word;
    case Move::Kind::SendHome:
        return "sending " + word + " home";
    default:
        return word;
    }
}

} // namespace quorvane
