// SPDX-License-Identifier: GPL-3.0-or-later
#include "PointerHand.h"

#include <algorithm>
#include <climits>
#include <utility>

namespace quorvane {

// Turns pointer input into moves for the caller to apply; of these methods only callOff changes
// the board itself. A press copies the tile as it stands and its place, moveTo and key then work
// on the hand's place, and release or callOff ends the drag. The drag is on exactly while tile_ is
// not negative, so both endings set it back to -1.
std::optional<Move> PointerHand::press(const Board& board, int t, int offsetX, int offsetY, bool turn)
{
    if (dragging() || board.phase() != Phase::Playing || t < 0 || t >= board.tileCount())
        return std::nullopt;
    const Tile& tile = board.tile(t);
    before_ = tile;
    tile_ = t;
    offsetX_ = offsetX;
    offsetY_ = offsetY;
    place_ = {tile.left, tile.top, tile.horizontal};
    // This must follow the lines above: key acts only once tile_ is set, and it swaps the offsets
    // just stored.
    if (turn)
        key(BoardKey::Space);
    return Move::lift(t);
}

bool PointerHand::moveTo(int x, int y)
{
    if (!dragging())
        return false;
    // Far beyond the window the corner stops at the ends of int.
    const auto corner = [](int at, int offset) {
        // The subtraction is done in long long, since INT_MIN less an offset of 1 would overflow
        // int; here it gives INT_MIN.
        return static_cast<int>(std::clamp<long long>(static_cast<long long>(at) - offset, INT_MIN, INT_MAX));
    };
    place_.left = corner(x, offsetX_);
    place_.top = corner(y, offsetY_);
    return true;
}

bool PointerHand::key(BoardKey key)
{
    if (!dragging())
        return false;
    if (key == BoardKey::Space) {
        place_.horizontal = !place_.horizontal;
        // A tile taken 300 across and 40 down is then held 40 across and 300 down. The corner
        // itself moves only at the next moveTo.
        std::swap(offsetX_, offsetY_);
    }
    return true;
}

std::optional<Move> PointerHand::release()
{
    if (!dragging())
        return std::nullopt;
    const int t = std::exchange(tile_, -1);
    return Move::drop(t, place_);
}

std::optional<Move> PointerHand::doubleClick(const Board& board, int t) const
{
    if (dragging() || board.phase() != Phase::Playing || t < 0 || t >= board.tileCount())
        return std::nullopt;
    return Move::sendHome(t);
}

int PointerHand::callOff(Board& board)
{
    if (!dragging())
        return -1;
    const int t = std::exchange(tile_, -1);
    board.restore(t, before_);
    return t;
}

Tile PointerHand::shown(const Board& board, int t) const
{
    return t == tile_ ? heldAt(board.tile(t), place_) : board.tile(t);
}

} // namespace quorvane
