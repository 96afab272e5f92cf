// SPDX-License-Identifier: GPL-3.0-or-later
#include "KeyboardHand.h"

#include <algorithm>

namespace quorvane {

namespace {

// Word-list neighbours: the list has columns of 17 tiles.
constexpr int ListColumnStep = ListRows;

} // namespace

// Forgets a held tile without putting it back on the board; pointerPressed() is the call that
// restores it.
void KeyboardHand::reset()
{
    *this = KeyboardHand();
}

// Gives the cell whose corner matches the tile's exactly, or nothing when the tile lies between
// cells or off the board. Left 1080, top 1020 is column 2, row 1.
std::optional<int> KeyboardHand::cellUnder(const Tile& tile)
{
    const int dx = tile.left - BoardLeft;
    const int dy = tile.top - BoardTop;
    // The sign needs its own test, because -300 % 300 is 0 as well.
    if (dx < 0 || dy < 0 || dx % PitchTwips != 0 || dy % PitchTwips != 0)
        return std::nullopt;
    const int column = dx / PitchTwips;
    const int row = dy / PitchTwips;
    if (column >= LastBoardLine || row >= LastBoardLine)
        return std::nullopt;
    return LastBoardLine * row + column;
}

// A held tile gets the key first; otherwise letters search and the other keys act on the focused
// tile. Leaving early on an empty board lets the code below rely on there being a tile.
KeyResult KeyboardHand::press(Board& board, BoardKey key, char letter, std::int64_t now)
{
    if (board.phase() != Phase::Playing || board.tileCount() == 0)
        return {};
    if (held_)
        return pressWhileHeld(board, key);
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
        return pickUp(board);
    case BoardKey::Delete: {
        KeyResult result;
        result.cues = board.sendHome(focus_);
        result.changed = focus_;
        return result;
    }
    default:
        moveFocus(board, key);
        return {};
    }
}

// Hides the focus mark, drops the typed letters and returns a held tile to where it was. Gives
// that tile's index, or -1 when none was held.
int KeyboardHand::pointerPressed(Board& board)
{
    markShown_ = false;
    typed_.clear();
    return putBack(board);
}

KeyResult KeyboardHand::pressWhileHeld(Board& board, BoardKey key)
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
        if (step(board, columns, rows))
            result.changed = t;
        return result;
    }
    case BoardKey::Space:
        if (board.turn(t))
            result.changed = t;
        return result;
    case BoardKey::Enter:
        return dropHeld(board);
    case BoardKey::Escape:
        result.changed = putBack(board);
        return result;
    default:
        return result; // the other keys wait until the tile is let go
    }
}

KeyResult KeyboardHand::pickUp(Board& board)
{
    KeyResult result;
    const int t = focus_;
    // Copied before pickUp() and move() touch the tile, so that putBack() can restore it as it
    // lay.
    beforeHold_ = board.tile(t);
    result.cues = board.pickUp(t);
    // A placed tile is held where it lies; any other goes to the cursor.
    if (!beforeHold_.placed())
        board.move(t, cellLeft(cursor_), cellTop(cursor_));
    held_ = t;
    result.changed = t;
    return result;
}

KeyResult KeyboardHand::dropHeld(Board& board)
{
    KeyResult result;
    const int t = *held_;
    held_.reset();
    // The cursor is read before drop(), which may shift the tile. The next unplaced tile picked up
    // starts at this cell.
    if (const auto cell = cellUnder(board.tile(t)))
        cursor_ = *cell;
    const DropResult dropped = board.drop(t);
    result.changed = t;
    result.cues = dropped.cues;
    result.drop = dropped.outcome;
    // After any other outcome the focus stays on the tile, so a word left loose can be picked up
    // again at once.
    if (dropped.outcome == DropOutcome::Placed)
        focusNextUnplaced(board);
    return result;
}

int KeyboardHand::putBack(Board& board)
{
    if (!held_)
        return -1;
    const int t = *held_;
    // beforeHold_ belongs to the tile in held_, so it is used only when one was held.
    held_.reset();
    board.restore(t, beforeHold_);
    return t;
}

bool KeyboardHand::step(Board& board, int columns, int rows)
{
    const int t = *held_;
    const Tile& tile = board.tile(t);
    const auto cell = cellUnder(tile);
    if (!cell)
        return false;
    const int column = *cell % LastBoardLine + columns;
    const int row = *cell / LastBoardLine + rows;
    // The first letter stays on the board.
    if (column < 0 || column >= LastBoardLine || row < 0 || row >= LastBoardLine)
        return false;
    // Just the corner was checked, so the far end of a long tile may reach past the last line.
    return board.move(t, tile.left + PitchTwips * columns, tile.top + PitchTwips * rows);
}

// Letters typed less than FindInterval apart build one prefix: S, then T, looks for words that
// begin with ST. The first unplaced match takes the focus. Without a match the focus stays, and
// the letter remains in the prefix until a long enough pause clears it.
void KeyboardHand::find(const Board& board, char letter, std::int64_t now)
{
    if (!lastTyped_ || now - *lastTyped_ >= FindInterval)
        typed_.clear();
    lastTyped_ = now;
    typed_ += letter;
    for (int t = 0; t < board.tileCount(); ++t) {
        const Tile& tile = board.tile(t);
        if (!tile.placed() && tile.word.rfind(typed_, 0) == 0) {
            focus_ = t;
            return;
        }
    }
}

// Up and Down stop at the ends of the list but run on from one column into the next. Left and
// Right move only if a tile is there: with 51 tiles, Left from 20 goes to 3, and Right from 40
// does nothing.
void KeyboardHand::moveFocus(const Board& board, BoardKey key)
{
    const int last = board.tileCount() - 1;
    switch (key) {
    case BoardKey::Up:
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

// Searches forward and wraps round: with 5 tiles and the focus on 3, it tries 4, 0, 1, 2 and then
// 3. The focus stays when every tile is placed.
void KeyboardHand::focusNextUnplaced(const Board& board)
{
    const int count = board.tileCount();
    for (int k = 1; k <= count; ++k) {
        const int t = (focus_ + k) % count;
        if (!board.tile(t).placed()) {
            focus_ = t;
            return;
        }
    }
}

} // namespace quorvane
