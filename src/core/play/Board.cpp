// SPDX-License-Identifier: GPL-3.0-or-later
#include "Board.h"

#include <algorithm>
#include <utility>

namespace quorvane {

namespace {

// The layer cell of letter k of a run starting at `start`.
char& letterCell(CharGrid& layer, Cell start, bool horizontal, int k)
{
    return horizontal ? layer(start.column() + k, start.row()) : layer(start.column(), start.row() + k);
}
char letterCell(const CharGrid& layer, Cell start, bool horizontal, int k)
{
    return horizontal ? layer(start.column() + k, start.row()) : layer(start.column(), start.row() + k);
}

} // namespace

// The layers are read from puzzle_ because the parameter has already been moved from. Words are
// later written to layers_ alone, so puzzle_.layers stays the blank start that valid() rebuilds
// from.
Board::Board(Puzzle puzzle) : puzzle_(std::move(puzzle)), layers_(puzzle_.layers)
{
    const int count = static_cast<int>(puzzle_.words.size());
    tiles_.reserve(static_cast<std::size_t>(count));
    // Tile t holds word t, and the same index gives the home position that sendHome() returns it
    // to.
    for (int t = 0; t < count; ++t)
        tiles_.push_back(Tile{puzzle_.words[static_cast<std::size_t>(t)], true, homeLeft(t), homeTop(t), {}});
}

// A lifted tile keeps its position and direction and is then open to turn(), move() and drop().
// For a tile that is already loose nothing changes and the cues stay empty.
Cues Board::pickUp(int t)
{
    Cues cues;
    Tile& tile = tiles_[static_cast<std::size_t>(t)];
    if (playing() && tile.placed()) {
        cues.add(SoundCue::PickBackUp);
        lift(tile);
    }
    return cues;
}

// A placed tile is refused because lift() picks the layer to clear by the tile's direction;
// turning it in place would leave its letters behind in the old layer.
bool Board::turn(int t)
{
    Tile& tile = tiles_[static_cast<std::size_t>(t)];
    if (!playing() || tile.placed())
        return false;
    tile.horizontal = !tile.horizontal;
    return true;
}

bool Board::move(int t, int left, int top)
{
    Tile& tile = tiles_[static_cast<std::size_t>(t)];
    if (!playing() || tile.placed())
        return false;
    tile.left = left;
    tile.top = top;
    return true;
}

DropResult Board::drop(int t)
{
    DropResult result;
    Tile& tile = tiles_[static_cast<std::size_t>(t)];
    if (!playing() || tile.placed())
        return result;
    // Clamping comes before the search for a start cell, so a tile let go beyond the edge is
    // judged from its corrected position, and keeps that position if it stays loose or does not
    // fit.
    tile.top = std::clamp(tile.top, 0, MaxTileTop);
    tile.left = std::clamp(tile.left, 0, MaxTileLeft);
    const std::optional<int> c = startCellInReach(tile.horizontal, tile.left, tile.top);
    if (!c) {
        result.outcome = DropOutcome::Loose;
        return result;
    }
    if (!fits(tile.word, tile.horizontal, *c)) {
        result.outcome = DropOutcome::NoFit;
        result.cues.add(SoundCue::NoFit);
        return result;
    }
    result.cues.add(SoundCue::WordPlaced);
    place(tile, *c);
    result.outcome = DropOutcome::Placed;
    if (wordsPlaced() == tileCount()) {
        // Decided by the count alone: the player's words may stand in other
        // places that fit as well as the solution's.
        phase_ = Phase::Solved;
        result.outcome = DropOutcome::Solved;
        result.cues.add(SoundCue::Winner);
    }
    return result;
}

Cues Board::sendHome(int t)
{
    Cues cues;
    if (!playing())
        return cues;
    cues.add(SoundCue::DoubleClick);
    Tile& tile = tiles_[static_cast<std::size_t>(t)];
    // Lifting must come before the direction is reset below, or a down word's letters would be
    // cleared from the across layer.
    if (tile.placed())
        lift(tile);
    tile.horizontal = true;
    tile.left = homeLeft(t);
    tile.top = homeTop(t);
    return cues;
}

// Returns true even if the earlier run has been filled meanwhile; the tile then lies loose at its
// earlier position. The current placement is lifted first so that the tile's own letters cannot
// make fits() refuse the same run.
bool Board::restore(int t, const Tile& earlier)
{
    Tile& tile = tiles_[static_cast<std::size_t>(t)];
    if (!playing() || earlier.word != tile.word)
        return false;
    if (tile.placed())
        lift(tile);
    tile.horizontal = earlier.horizontal;
    tile.left = earlier.left;
    tile.top = earlier.top;
    if (earlier.placed() && fits(tile.word, tile.horizontal, *earlier.placedCell)) {
        place(tile, *earlier.placedCell);
        if (wordsPlaced() == tileCount())
            phase_ = Phase::Solved; // only if the other words were placed meanwhile
    }
    return true;
}

Hint Board::takeHint()
{
    // This does not depend on playing() and touches no tile or layer, so asking again gives the
    // same hint.
    hintTaken_ = true;
    return {puzzle_.firstWord, puzzle_.firstWordAcross};
}

std::optional<int> Board::startCellInReach(bool horizontal, int left, int top) const
{
    for (const int c : horizontal ? puzzle_.acrossStarts : puzzle_.downStarts) {
        const Cell cell(c);
        // Both bounds are strict, so a tile exactly ReachTwips away is out of reach. If several
        // starts are near enough, the first in the puzzle's list wins, not the closest.
        if (cell.top() - ReachTwips < top && top < cell.top() + ReachTwips &&
            cell.left() - ReachTwips < left && left < cell.left() + ReachTwips)
            return c;
    }
    return std::nullopt;
}

bool Board::fits(const std::string& word, bool horizontal, int c) const
{
    const Cell start(c);
    const CharGrid& own = horizontal ? layers_.AcrossLayer : layers_.DownLayer;
    const CharGrid& other = horizontal ? layers_.DownLayer : layers_.AcrossLayer;
    const int length = static_cast<int>(word.size());
    // Also keeps the look at the cell after the word within RunBound: five letters from column 3
    // fill columns 3 to 7, and column 8 is read below.
    if ((horizontal ? start.column() : start.row()) + length > RunBound)
        return false;
    // Every cell of the run open, and the run ends with the word.
    bool open = true;
    for (int k = 0; k < length; ++k)
        open = open && letterCell(own, start, horizontal, k) == EmptyCell;
    // An empty cell after the word means the run is longer, so three letters are refused in a run
    // of four. The cell before the start is not tested; callers pass cells taken from the puzzle's
    // start lists.
    if (!open || letterCell(own, start, horizontal, length) == EmptyCell)
        return false;
    // Letters placed across the run must agree.
    for (int k = 0; k < length; ++k) {
        const char crossing = letterCell(other, start, horizontal, k);
        // An empty or blocked cell in the other direction's layer holds no letter to agree with,
        // so it accepts any.
        if (crossing != EmptyCell && crossing != BlockedCell && crossing != word[static_cast<std::size_t>(k)])
            return false;
    }
    return true;
}

// Only the layer of the tile's own direction is written, so clearing a word leaves the letters of
// the words crossing it intact.
void Board::writeLetters(const Tile& tile, Cell start, bool clear)
{
    CharGrid& own = tile.horizontal ? layers_.AcrossLayer : layers_.DownLayer;
    for (int k = 0; k < tile.length(); ++k)
        letterCell(own, start, tile.horizontal, k) = clear ? EmptyCell : tile.word[static_cast<std::size_t>(k)];
}

void Board::lift(Tile& tile)
{
    // Needs the cell and direction the word was placed with, so it runs before placedCell is
    // reset.
    writeLetters(tile, Cell(*tile.placedCell), true);
    tile.placedCell.reset();
    --wordsPlaced_;
}

// The caller must have checked fits() first, since nothing is tested here. The tile snaps to the
// cell's corner, which valid() requires of placed tiles.
void Board::place(Tile& tile, int c)
{
    writeLetters(tile, Cell(c), false);
    tile.left = Cell(c).left();
    tile.top = Cell(c).top();
    tile.placedCell = c;
    ++wordsPlaced_;
}

bool Board::valid() const
{
    // The layers rebuilt from the tiles, starting from the puzzle's (only
    // the layers: the cell table is not needed).
    CharGrid rebuiltAcross = puzzle_.layers.AcrossLayer;
    CharGrid rebuiltDown = puzzle_.layers.DownLayer;
    int placed = 0;
    for (const Tile& tile : tiles_) {
        if (!tile.placed())
            continue;
        const Cell start(*tile.placedCell);
        if (tile.left != start.left() || tile.top != start.top())
            return false;
        // The run was open when the word went in: no other placed word of
        // the same direction may share a cell with it.
        CharGrid& own = tile.horizontal ? rebuiltAcross : rebuiltDown;
        for (int k = 0; k < tile.length(); ++k) {
            char& cell = letterCell(own, start, tile.horizontal, k);
            // If two across words overlap, the second one meets a letter of the first here and the
            // board is invalid. Crossing words do not collide, as each direction has its own
            // layer.
            if (cell != EmptyCell)
                return false;
            cell = tile.word[static_cast<std::size_t>(k)];
        }
        ++placed;
    }
    // A board without tiles does not count as solved, although its count of placed words equals
    // its count of tiles.
    const bool solved = placed == tileCount() && tileCount() > 0;
    return rebuiltAcross == layers_.AcrossLayer && rebuiltDown == layers_.DownLayer &&
           placed == wordsPlaced_ && (phase_ == Phase::Solved) == solved;
}

} // namespace quorvane
