// SPDX-License-Identifier: GPL-3.0-or-later
#include "KeyboardHand.h"

#include "History.h"

#include <algorithm>

namespace quorvane {

namespace {

// Word-list neighbours: the list has columns of 17 tiles.
constexpr int ListColumnStep = ListRows;

} // namespace

// Every member returns to its default, the focus, cursor and typed letters included. The board is
// not touched, so a held tile is not put back by this.
void KeyboardHand::reset()
{
    *this = KeyboardHand();
}

std::optional<int> KeyboardHand::cellUnder(const Tile& tile)
{
    if (const auto cell = Cell::under(tile.left, tile.top))
        return cell->index();
    return std::nullopt;
}

// The order of the tests matters: a held tile takes every key first, then come the keys that work
// without a visible focus mark, and last those that need it. The first such key after the mark was
// hidden only shows it.
KeyResult KeyboardHand::press(Board& board, History& history, BoardKey key, char letter, std::int64_t now)
{
    if (board.phase() != Phase::Playing || board.tileCount() == 0)
        return {};
    if (held_)
        return pressWhileHeld(board, history, key);
    switch (key) {
    case BoardKey::Space:
    case BoardKey::Escape:
        return {}; // nothing is held
    case BoardKey::Letter:
        // A search acts at once: swallowing its first letter would change
        // what the following letters find.
        find(board, letter, now);
        markShown_ = true;
        return {};
    default:
        break;
    }
    if (!markShown_) {
        // Where is the focus? Nothing acts on a tile the player cannot see.
        markShown_ = true;
        return {};
    }
    switch (key) {
    case BoardKey::Enter:
        return pickUp(board, history);
    case BoardKey::Delete: {
        KeyResult result;
        result.cues = history.apply(board, Move::sendHome(focus_)).cues;
        result.changed = focus_;
        return result;
    }
    default:
        moveFocus(board, key);
        return {};
    }
}

// Returns the tile to draw again, or -1 when none was held. The board has the tile lifted during
// the hold, so `beforeHold_` is needed to bring back its cell and letters.
int KeyboardHand::callOff(Board& board)
{
    if (!held_)
        return -1;
    const int t = *held_;
    held_.reset();
    board.restore(t, beforeHold_);
    return t;
}

// Hiding the mark makes the next Enter, Delete or arrow key show the focus before anything acts on
// it.
int KeyboardHand::pointerPressed(Board& board)
{
    markShown_ = false;
    typed_.clear();
    return callOff(board);
}

// While a tile is held its place changes only in the hand, so the board's copy is stale for
// drawing. With nothing held the comparison is false for each t.
Tile KeyboardHand::shown(const Board& board, int t) const
{
    return held_ == t ? heldAt(board.tile(t), heldPlace_) : board.tile(t);
}

KeyResult KeyboardHand::pressWhileHeld(Board& board, History& history, BoardKey key)
{
    KeyResult result;
    const int t = *held_;
    switch (key) {
    case BoardKey::Left:
    case BoardKey::Right:
    case BoardKey::Up:
    case BoardKey::Down: {
        const int columns = key == BoardKey::Left ? -1 : key == BoardKey::Right ? 1 : 0;
        const int rows = key == BoardKey::Up ? -1 : key == BoardKey::Down ? 1 : 0;
        // At the board's edge nothing moves, and `changed` keeps its default.
        if (step(columns, rows))
            result.changed = t;
        return result;
    }
    case BoardKey::Space:
        // Turns only the hand's copy. The direction reaches the board with the drop, so turns made
        // while holding belong to that one step of the history.
        heldPlace_.horizontal = !heldPlace_.horizontal;
        result.changed = t;
        return result;
    case BoardKey::Enter:
        return dropHeld(board, history);
    case BoardKey::Escape:
        result.changed = callOff(board);
        return result;
    default:
        return result; // the other keys wait until the tile is let go
    }
}

KeyResult KeyboardHand::pickUp(Board& board, History& history)
{
    KeyResult result;
    const int t = focus_;
    // Must be copied before the lift, which takes a placed tile off its cell. Both the starting
    // place and a later `callOff` depend on it.
    beforeHold_ = board.tile(t);
    result.cues = history.apply(board, Move::lift(t)).cues;
    // A placed tile is held where it lies; any other goes to the cursor.
    const Cell at = beforeHold_.placed() ? Cell(*beforeHold_.placedCell) : Cell(cursor_);
    // The hold starts exactly on a cell's corner, which `step` needs to find its way. Cursor 18 is
    // column 2, row 2, so the tile is held at (780, 1020).
    heldPlace_ = {at.left(), at.top(), beforeHold_.horizontal};
    held_ = t;
    result.changed = t;
    return result;
}

KeyResult KeyboardHand::dropHeld(Board& board, History& history)
{
    KeyResult result;
    const int t = *held_;
    held_.reset();
    // The next tile picked up from the list starts where this one was let go, whether or not the
    // word fitted.
    if (const auto cell = Cell::under(heldPlace_.left, heldPlace_.top))
        cursor_ = cell->index();
    const MoveResult dropped = history.apply(board, Move::drop(t, heldPlace_));
    result.changed = t;
    result.cues = dropped.cues;
    result.drop = dropped.drop;
    // After `Solved` there is no unplaced tile to go to. After a loose drop or a misfit the focus
    // stays, so the same tile can be picked up again.
    if (dropped.drop == DropOutcome::Placed)
        focusNextUnplaced(board);
    return result;
}

bool KeyboardHand::step(int columns, int rows)
{
    // The first letter stays on the board.
    const auto from = Cell::under(heldPlace_.left, heldPlace_.top);
    // Only the first letter's cell is checked; whether the whole word fits is left to the drop.
    const auto to = from ? from->offset(columns, rows) : std::nullopt;
    if (!to)
        return false;
    heldPlace_.left = to->left();
    heldPlace_.top = to->top();
    return true;
}

void KeyboardHand::find(const Board& board, char letter, std::int64_t now)
{
    // Letters typed in quick succession build one prefix: S, then T, looks for "ST". A pause of
    // `FindInterval` or more starts a new one.
    if (!lastTyped_ || now - *lastTyped_ >= FindInterval)
        typed_.clear();
    lastTyped_ = now;
    typed_ += letter;
    for (int t = 0; t < board.tileCount(); ++t) {
        const Tile& tile = board.tile(t);
        // `rfind` from position 0 can match only at the start of the word. The first unplaced
        // match in list order wins, and without a match the focus stays.
        if (!tile.placed() && tile.word.rfind(typed_, 0) == 0) {
            focus_ = t;
            return;
        }
    }
}

void KeyboardHand::moveFocus(const Board& board, BoardKey key)
{
    const int last = board.tileCount() - 1;
    switch (key) {
    case BoardKey::Up:
        // Up and Down follow the index and stop at the ends, so Down from tile 16 goes on to 17,
        // the top of the next column.
        focus_ = std::max(0, focus_ - 1);
        break;
    case BoardKey::Down:
        focus_ = std::min(last, focus_ + 1);
        break;
    case BoardKey::Left:
        if (focus_ - ListColumnStep >= 0)
            focus_ -= ListColumnStep;
        break;
    case BoardKey::Right:
        // No move when the next column has no tile in that row: with 42 tiles, Right from 30 would
        // be 47, past the last index 41.
        if (focus_ + ListColumnStep <= last)
            focus_ += ListColumnStep;
        break;
    case BoardKey::Home:
        focus_ = 0;
        break;
    case BoardKey::End:
        focus_ = last;
        break;
    default:
        break;
    }
}

void KeyboardHand::focusNextUnplaced(const Board& board)
{
    const int count = board.tileCount();
    // Starts after the focus and wraps round: with 42 tiles and the focus on 41, the first tried
    // is 0. The last round tests the focused tile itself.
    for (int k = 1; k <= count; ++k) {
        const int t = (focus_ + k) % count;
        if (!board.tile(t).placed()) {
            focus_ = t;
            return;
        }
    }
}

} // namespace quorvane
