// SPDX-License-Identifier: GPL-3.0-or-later
#include "Descriptions.h"

namespace quorvane {

namespace {

// The layers start from the puzzle's pattern, so a cell can hold a character that is no letter.
// Only A to Z counts as a letter placed there.
bool isPlacedLetter(char cell)
{
    return cell >= 'A' && cell <= 'Z';
}

std::string rowAndColumn(Cell cell)
{
    return "row " + std::to_string(cell.row()) + ", column " + std::to_string(cell.column());
}

// Works from the tile's corner alone, placed or not. `Cell::under` matches exact corners: (780,
// 720) lies 300 twips right of the first cell and level with it, hence "row 1, column 2".
std::string rowAndColumn(const Tile& tile)
{
    const auto cell = Cell::under(tile.left, tile.top);
    return cell ? rowAndColumn(*cell) : std::string("off the board");
}

const char* direction(const Tile& tile)
{
    return tile.horizontal ? "across" : "down";
}

// Being in the list is not stored anywhere; it is read from direction and corner. The home depends
// on the index: tile 20 is at home at (7900, 1320), in the second column and fourth row of the
// list.
bool inTheList(const Tile& tile, int t)
{
    return tile.horizontal && tile.left == homeLeft(t) && tile.top == homeTop(t);
}

} // namespace

std::string tileDescription(const Board& board, int t, bool held)
{
    return tileDescription(board.tile(t), t, held);
}

std::string tileDescription(const Tile& tile, int t, bool held)
{
    const std::string letters = std::to_string(tile.length()) + " letters, ";
    // Placement is tested first, so a placed tile is named by its cell whatever `held` says.
    if (tile.placed())
        return letters + direction(tile) + " from " + rowAndColumn(Cell(*tile.placedCell));
    // A held tile whose corner matches no cell falls through to the two descriptions below.
    if (held) {
        if (const auto cell = Cell::under(tile.left, tile.top))
            return letters + "held at " + rowAndColumn(*cell) + ", " + direction(tile);
    }
    if (inTheList(tile, t))
        return letters + "in the list";
    return letters + "loose on the board";
}

std::string keyNews(const Board& board, const KeyboardHand& before, const Tile& acted, const KeyboardHand& after,
                    BoardKey key, DropOutcome drop)
{
    // The tile must come from the hand before the key: a drop that places a word moves the focus
    // on, so `after` may already point at another tile.
    const int t = before.held().value_or(before.focus());
    // Also covers a board without tiles, where no index is valid.
    if (t < 0 || t >= board.tileCount())
        return {};
    const std::string& word = board.tile(t).word;
    if (!before.held()) {
        if (const auto held = after.held()) {
            const Tile shown = after.shown(board, *held);
            return board.tile(*held).word + " held at " + rowAndColumn(shown) + ", " + direction(shown);
        }
        // `acted` is the tile before the key and the board has it after. Both are needed to stay
        // silent when Delete meets a tile that was home already.
        if (key == BoardKey::Delete && !inTheList(acted, t) && inTheList(board.tile(t), t))
            return "back in the list";
        return {};
    }
    // Still held, so the key could only move or turn the tile. Comparing how it was drawn before
    // and after leaves an arrow key at the board's edge without words.
    if (after.held()) {
        const Tile shown = after.shown(board, t);
        const bool moved = shown.left != acted.left || shown.top != acted.top;
        const bool turned = shown.horizontal != acted.horizontal;
        if (moved && turned)
            return rowAndColumn(shown) + ", " + direction(shown);
        if (moved)
            return rowAndColumn(shown);
        if (turned)
            return direction(shown);
        return {};
    }
    // The hand let go with this key, by a drop or by Escape.
    const Tile& now = board.tile(t);
    switch (drop) {
    case DropOutcome::Placed:
    case DropOutcome::Solved:
        // `placedCell` may be read here because these two outcomes mean that the tile has one.
        return word + " placed " + direction(now) + " from " + rowAndColumn(Cell(*now.placedCell)) + ", " +
               std::to_string(board.wordsPlaced()) + " of " + std::to_string(board.tileCount()) + " placed";
    // The refused place is where the tile was held before the key, while a loose tile is named by
    // where the board has it after the drop.
    case DropOutcome::NoFit:
        return "does not fit at " + rowAndColumn(acted);
    case DropOutcome::Loose:
        return word + " loose on the board at " + rowAndColumn(now);
    case DropOutcome::Refused:
        break;
    }
    return "put back";
}

std::string endNews(bool solved, bool withHint)
{
    if (!solved)
        return "Surrendered";
    return withHint ? "Solved with hint" : "Solved";
}

std::string cellName(bool blank, char across, char down)
{
    if (!blank)
        return "blocked";
    const bool a = isPlacedLetter(across);
    const bool d = isPlacedLetter(down);
    // At a crossing both layers hold a letter. 'A' and 'E' give "A across, E down"; 'A' twice
    // falls through and is named once.
    if (a && d && across != down)
        return std::string(1, across) + " across, " + std::string(1, down) + " down";
    if (a)
        return std::string(1, across);
    if (d)
        return std::string(1, down);
    return "empty";
}

// The layers are addressed by column and row from 1, not by index: n = 20 is column 4, row 2.
std::string cellName(const Board& board, int n)
{
    const Cell cell(n);
    return cellName(board.puzzle().isBlank(cell), board.acrossLayer()(cell.column(), cell.row()),
                    board.downLayer()(cell.column(), cell.row()));
}

std::string stepName(const Board& board, const Step& step)
{
    const std::string& word = board.tile(step.tile).word;
    // The last move names the whole gesture, so a lift with its drop reads as the drop. `moves`
    // must not be empty.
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
