// SPDX-License-Identifier: GPL-3.0-or-later
#include "PlayReferee.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace quorvane::fuzzing {

namespace {

// Works out from a puzzle's solution and word list what a board should look like, and compares the
// real board with that. The constructor derives an empty letter layer and a table of run lengths
// per start cell and direction; the other methods only read them. judge() checks a board as it
// stands, rebuilding its letter layers through placedLetters(). expectedDrop() and
// expectedRestore() predict a move instead, through startInReach() and fits(), so they need the
// board as it was before that move. Broken rules are appended as text, and nothing here changes
// the board.
constexpr int Side = LastBoardLine; // cells in a row or a column of the board

int column(int cell)
{
    return cell % Side;
}
int row(int cell)
{
    return cell / Side;
}
int cornerLeft(int cell)
{
    return BoardLeft + PitchTwips * column(cell);
}
int cornerTop(int cell)
{
    return BoardTop + PitchTwips * row(cell);
}

// A layer's cell by board cell index.
char& at(CharGrid& layer, int cell)
{
    // Cell indexes count columns and rows from 0, while the grid has border lines before
    // FirstBoardLine, hence the shift. The cell must lie on the board; callers check that first.
    return layer(column(cell) + FirstBoardLine, row(cell) + FirstBoardLine);
}

bool isLetter(char c)
{
    return c >= 'A' && c <= 'Z';
}

const char* direction(bool horizontal)
{
    return horizontal ? "across" : "down";
}

std::string describeTile(const Board& board, int t)
{
    return "tile " + std::to_string(t) + " (" + board.tile(t).word + ")";
}

} // namespace

// The puzzle must outlive the referee, which keeps pointers into its places.
PlayReferee::PlayReferee(const PlayPuzzle& puzzle) : puzzle_(puzzle), newGame_(puzzle.puzzle)
{
    const CharGrid& solution = puzzle.puzzle.solution;
    for (int r = 0; r < GridSize; ++r) {
        for (int c = 0; c < GridSize; ++c) {
            const bool border = c < FirstBoardLine || c > LastBoardLine || r < FirstBoardLine || r > LastBoardLine;
            // EmptyCell marks a blank still without a letter. The run search below and the overlap
            // test in placedLetters() both rely on that marker.
            unplaced_(c, r) = border ? BorderCell : isLetter(solution(c, r)) ? EmptyCell : BlockedCell;
        }
    }
    // The bounds are tested before the index is formed: column -1 would otherwise turn into the
    // last cell of the row above. Off the board counts as not blank, so runs end at the edge.
    auto blankAt = [this](int c, int r) {
        return c >= 0 && c < Side && r >= 0 && r < Side && at(unplaced_, Side * r + c) == EmptyCell;
    };
    for (int n = 0; n < BoardCellCount; ++n) {
        for (const bool horizontal : {true, false}) {
            const int dc = horizontal ? 1 : 0;
            const int dr = horizontal ? 0 : 1;
            // A blank just before this cell means that the run started earlier, so this cell is no
            // start.
            if (blankAt(column(n) - dc, row(n) - dr))
                continue;
            int length = 0;
            while (blankAt(column(n) + length * dc, row(n) + length * dr))
                ++length;
            // A lone blank is no run in this direction, and 0 stands for "no word starts here".
            // Five blanks in columns 3 to 7 give 5 at column 3 alone.
            runLength_[horizontal ? 0 : 1][static_cast<std::size_t>(n)] = length >= 2 ? length : 0;
        }
    }
    // One entry per word in list order, so the index is the tile number; null where the word has
    // no place.
    for (const std::string& word : puzzle.puzzle.words) {
        const auto place = puzzle.places.find(word);
        placeOfTile_.push_back(place == puzzle.places.end() ? nullptr : &place->second);
    }
}

int PlayReferee::letterCell(int cell, bool horizontal, int k)
{
    // Nothing stops k at the board's edge: past the last column an across word would continue in
    // the next row, so callers bound k themselves.
    return horizontal ? cell + k : cell + Side * k;
}

std::optional<int> PlayReferee::cellAt(int left, int top)
{
    // Widened before subtracting, because a corner may lie at either end of int.
    const long long dx = static_cast<long long>(left) - BoardLeft;
    const long long dy = static_cast<long long>(top) - BoardTop;
    // Only an exact cell corner counts, without any reach. Two pitches right of and three below
    // the board's corner is cell 3 * Side + 2.
    if (dx < 0 || dy < 0 || dx % PitchTwips != 0 || dy % PitchTwips != 0 || dx / PitchTwips >= Side ||
        dy / PitchTwips >= Side)
        return std::nullopt;
    return static_cast<int>(Side * (dy / PitchTwips) + dx / PitchTwips);
}

void PlayReferee::placedLetters(const Board& board, PlacedLetters& letters,
                                std::vector<std::string>& out) const
{
    // Both layers start afresh, so whatever the caller's buffers held before is gone.
    letters.across = unplaced_;
    letters.down = unplaced_;
    for (int t = 0; t < board.tileCount(); ++t) {
        const Tile& tile = board.tile(t);
        if (!tile.placed() || *tile.placedCell < 0 || *tile.placedCell >= BoardCellCount)
            continue;
        // Each direction has its own layer, so words that merely cross are not taken for an
        // overlap.
        auto& own = tile.horizontal ? letters.across : letters.down;
        const int cell = *tile.placedCell;
        for (int k = 0; k < tile.length(); ++k) {
            // Letters that would run off the board are reported by judge().
            if ((tile.horizontal ? column(cell) : row(cell)) + k >= Side)
                break;
            char& letter = at(own, letterCell(cell, tile.horizontal, k));
            if (letter != EmptyCell)
                out.push_back(describeTile(board, t) + " overlaps another word placed " +
                              direction(tile.horizontal) + " at cell " +
                              std::to_string(letterCell(cell, tile.horizontal, k)));
            letter = tile.word[static_cast<std::size_t>(k)];
        }
    }
}

void PlayReferee::judge(const Board& board, PlacedLetters& letters, std::vector<std::string>& out) const
{
    const std::vector<std::string>& words = puzzle_.puzzle.words;
    // The loop below looks up a word for each tile by number, so a wrong count ends the check
    // here, with `letters` left unfilled.
    if (board.tileCount() != static_cast<int>(words.size())) {
        out.push_back(std::to_string(board.tileCount()) + " tiles for " + std::to_string(words.size()) + " words");
        return;
    }
    int placed = 0;
    for (int t = 0; t < board.tileCount(); ++t) {
        const Tile& tile = board.tile(t);
        if (!sameWord(tile.word, words[static_cast<std::size_t>(t)]))
            out.push_back(describeTile(board, t) + " should carry " + words[static_cast<std::size_t>(t)]);
        if (!tile.placed())
            continue;
        // Counted before the cell is checked, so that a tile off the board is not reported a
        // second time as a wrong count.
        ++placed;
        const int cell = *tile.placedCell;
        if (cell < 0 || cell >= BoardCellCount) {
            out.push_back(describeTile(board, t) + " is placed on cell " + std::to_string(cell) + ", off the board");
            continue;
        }
        // The lengths must be equal: a word of five letters at the start of a run of six is
        // reported, as is one that starts in the middle of a run.
        if (runLength_[tile.horizontal ? 0 : 1][static_cast<std::size_t>(cell)] != tile.length())
            out.push_back(describeTile(board, t) + " is placed " + direction(tile.horizontal) + " at cell " +
                          std::to_string(cell) + ", where no run of " + std::to_string(tile.length()) +
                          " blanks starts");
        if (tile.left != cornerLeft(cell) || tile.top != cornerTop(cell))
            out.push_back(describeTile(board, t) + " is placed at cell " + std::to_string(cell) + " but lies at (" +
                          std::to_string(tile.left) + ", " + std::to_string(tile.top) + ")");
    }
    if (placed != board.wordsPlaced())
        out.push_back("the count is " + std::to_string(board.wordsPlaced()) + " with " + std::to_string(placed) +
                      " tiles placed");

    // Must come before the crossing and layer checks, which read the layers filled here.
    placedLetters(board, letters, out);
    // Where words cross, they agree: the cells of the words placed down,
    // against the letters across.
    for (int t = 0; t < board.tileCount(); ++t) {
        const Tile& tile = board.tile(t);
        // A crossing has one word of each direction, so walking the down words alone meets each
        // crossing without reporting it twice.
        if (tile.horizontal || !tile.placed() || *tile.placedCell < 0 || *tile.placedCell >= BoardCellCount)
            continue;
        const int start = *tile.placedCell;
        for (int k = 0; k < tile.length() && row(start) + k < Side; ++k) {
            const int cell = letterCell(start, false, k);
            const char across = at(letters.across, cell);
            const char down = at(letters.down, cell);
            if (isLetter(across) && isLetter(down) && across != down)
                out.push_back("at column " + std::to_string(column(cell) + FirstBoardLine) + ", row " +
                              std::to_string(row(cell) + FirstBoardLine) + " the word across has " + across +
                              ", the word down " + down);
        }
    }
    if (!sameGrid(board.acrossLayer(), letters.across) || !sameGrid(board.downLayer(), letters.down)) {
        // The first cell where a layer disagrees is enough to tell.
        for (int n = 0; n < GridSize * GridSize; ++n) {
            const int c = n % GridSize;
            const int r = n / GridSize;
            if (board.acrossLayer()(c, r) != letters.across(c, r) || board.downLayer()(c, r) != letters.down(c, r)) {
                out.push_back("the play layers disagree with the tiles at column " + std::to_string(c) + ", row " +
                              std::to_string(r));
                break;
            }
        }
    }

    // A board without tiles does not count as solved, although all of its zero words are placed.
    const bool solved = placed == board.tileCount() && placed > 0;
    if ((board.phase() == Phase::Solved) != solved)
        out.push_back(std::string(solved ? "every word is placed but the board is not solved"
                                         : "the board is solved with words unplaced"));
}

std::optional<int> PlayReferee::startInReach(bool horizontal, int left, int top) const
{
    // Reach is half a pitch, not included: a corner is in reach of at most
    // one cell in each direction, the nearest one, worked out at once.
    static_assert(2 * ReachTwips <= PitchTwips);
    const auto nearest = [](long long twips) {
        const long long from = twips + ReachTwips;
        // Division rounds towards zero, so negative values are shifted first to round down. With a
        // pitch of 100 and a reach of 50, say, 149 gives 199 / 100 = 1, at distance 49 and in
        // reach; 150 gives 2, at distance 50, in reach of neither cell.
        const long long index = (from >= 0 ? from : from - (PitchTwips - 1)) / PitchTwips;
        const bool inReach = std::abs(twips - PitchTwips * index) < ReachTwips;
        return inReach && index >= 0 && index < Side ? static_cast<int>(index) : -1;
    };
    const int c = nearest(static_cast<long long>(left) - BoardLeft);
    const int r = nearest(static_cast<long long>(top) - BoardTop);
    // The negative results are ruled out before they can index the table.
    if (c < 0 || r < 0 || runLength_[horizontal ? 0 : 1][static_cast<std::size_t>(Side * r + c)] == 0)
        return std::nullopt;
    return Side * r + c;
}

bool PlayReferee::fits(const Board& board, int except, const std::string& word, bool horizontal, int cell) const
{
    // The word must fill the whole run, and the range test has to come before the lookup.
    if (cell < 0 || cell >= BoardCellCount ||
        runLength_[horizontal ? 0 : 1][static_cast<std::size_t>(cell)] != static_cast<int>(word.size()))
        return false;
    // The run: along row `line` (across) or column `line` (down), from
    // `first` to `last`.
    const int line = horizontal ? row(cell) : column(cell);
    const int first = horizontal ? column(cell) : row(cell);
    const int last = first + static_cast<int>(word.size()) - 1;
    for (int t = 0; t < board.tileCount(); ++t) {
        const Tile& tile = board.tile(t);
        // The tile being tried is left out, so its own earlier placement cannot block it.
        if (t == except || !tile.placed() || *tile.placedCell < 0 || *tile.placedCell >= BoardCellCount)
            continue;
        const int at = *tile.placedCell;
        // Letters that would run off the board count only up to its edge,
        // as in placedLetters().
        const int along = tile.horizontal ? column(at) : row(at);
        const int end = std::min(along + tile.length(), Side) - 1;
        if (tile.horizontal == horizontal) {
            // A word of the same direction on any cell of the run takes it.
            if ((horizontal ? row(at) : column(at)) == line && along <= last && end >= first)
                return false;
            continue;
        }
        // A crossing word: its letter on the run's line, if it reaches it,
        // must be the word's letter there.
        const int crossAt = horizontal ? column(at) : row(at);
        // Passes over words whose line misses the run or which end before reaching it. For a run
        // in row 4, columns 2 to 6, a down word in column 5 from row 2 crosses: its letter 4 - 2 =
        // 2 must equal the new word's letter 5 - 2 = 3, both counted from 0.
        if (crossAt < first || crossAt > last || line < along || line > end)
            continue;
        const char letter = tile.word[static_cast<std::size_t>(line - along)];
        if (isLetter(letter) && letter != word[static_cast<std::size_t>(crossAt - first)])
            return false;
    }
    return true;
}

DropOutcome PlayReferee::expectedDrop(const Board& board, int t) const
{
    return expectedDrop(board, t, board.tile(t));
}

// Position and direction come from `lying`, but the word and whether the tile is already placed
// come from the board's own tile.
DropOutcome PlayReferee::expectedDrop(const Board& board, int t, const Tile& lying) const
{
    if (board.phase() != Phase::Playing || board.tile(t).placed())
        return DropOutcome::Refused;
    // The corner is brought inside the limits before reach is measured, so a tile let go at left
    // -1 is judged as if at 0.
    const int left = std::clamp(lying.left, 0, MaxTileLeft);
    const int top = std::clamp(lying.top, 0, MaxTileTop);
    const std::optional<int> start = startInReach(lying.horizontal, left, top);
    if (!start)
        return DropOutcome::Loose;
    if (!fits(board, t, board.tile(t).word, lying.horizontal, *start))
        return DropOutcome::NoFit;
    // The count does not yet include this tile, so the last missing word is the one that solves
    // the board.
    return board.wordsPlaced() + 1 == board.tileCount() ? DropOutcome::Solved : DropOutcome::Placed;
}

Tile PlayReferee::expectedRestore(const Board& board, int t, const Tile& earlier) const
{
    // Starts as the earlier state made loose. The placement returns only if the run is still free
    // and the crossing letters agree; otherwise the tile lies unplaced at its earlier position.
    Tile expected = earlier;
    expected.placedCell.reset();
    if (earlier.placed() && fits(board, t, earlier.word, earlier.horizontal, *earlier.placedCell)) {
        expected.placedCell = earlier.placedCell;
        // A tile that is placed again sits exactly on its cell's corner, as judge() demands,
        // whatever position the earlier state held.
        expected.left = cornerLeft(*earlier.placedCell);
        expected.top = cornerTop(*earlier.placedCell);
    }
    return expected;
}

} // namespace quorvane::fuzzing
