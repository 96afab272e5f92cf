// SPDX-License-Identifier: GPL-3.0-or-later
#include "PlayReferee.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace quorvane::fuzzing {

namespace {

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
    return layer(column(cell) + FirstBoardLine, row(cell) + FirstBoardLine);
}

// Eight, four or two letters of a word at once.
template <typename Letters>
Letters lettersAt(const char* at)
{
    Letters letters;
    std::memcpy(&letters, at, sizeof letters);
    return letters;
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

// The letters a few at a time, in loads that overlap at the end of the word.
bool sameWord(const std::string& a, const std::string& b)
{
    const std::size_t size = a.size();
    if (size != b.size())
        return false;
    const char* x = a.data();
    const char* y = b.data();
    const auto sameEnds = [&]<typename Letters>(Letters) {
        return lettersAt<Letters>(x) == lettersAt<Letters>(y) &&
               lettersAt<Letters>(x + size - sizeof(Letters)) == lettersAt<Letters>(y + size - sizeof(Letters));
    };
    if (size >= 8) {
        for (std::size_t i = 0; i + 8 < size; i += 8) {
            if (lettersAt<std::uint64_t>(x + i) != lettersAt<std::uint64_t>(y + i))
                return false;
        }
        return lettersAt<std::uint64_t>(x + size - 8) == lettersAt<std::uint64_t>(y + size - 8);
    }
    if (size >= 4)
        return sameEnds(std::uint32_t{});
    if (size >= 2)
        return sameEnds(std::uint16_t{});
    return size == 0 || *x == *y;
}

PlayReferee::PlayReferee(const PlayPuzzle& puzzle) : puzzle_(puzzle), newGame_(puzzle.puzzle)
{
    const CharGrid& solution = puzzle.puzzle.solution;
    for (int r = 0; r < GridSize; ++r) {
        for (int c = 0; c < GridSize; ++c) {
            const bool border = c < FirstBoardLine || c > LastBoardLine || r < FirstBoardLine || r > LastBoardLine;
            unplaced_(c, r) = border ? BorderCell : isLetter(solution(c, r)) ? EmptyCell : BlockedCell;
        }
    }
    auto blankAt = [this](int c, int r) {
        return c >= 0 && c < Side && r >= 0 && r < Side && at(unplaced_, Side * r + c) == EmptyCell;
    };
    for (int n = 0; n < BoardCellCount; ++n) {
        for (const bool horizontal : {true, false}) {
            const int dc = horizontal ? 1 : 0;
            const int dr = horizontal ? 0 : 1;
            if (blankAt(column(n) - dc, row(n) - dr))
                continue;
            int length = 0;
            while (blankAt(column(n) + length * dc, row(n) + length * dr))
                ++length;
            runLength_[horizontal ? 0 : 1][static_cast<std::size_t>(n)] = length >= 2 ? length : 0;
        }
    }
    for (const std::string& word : puzzle.puzzle.words) {
        const auto place = puzzle.places.find(word);
        placeOfTile_.push_back(place == puzzle.places.end() ? nullptr : &place->second);
    }
}

int PlayReferee::letterCell(int cell, bool horizontal, int k)
{
    return horizontal ? cell + k : cell + Side * k;
}

std::optional<int> PlayReferee::cellAt(int left, int top)
{
    const long long dx = static_cast<long long>(left) - BoardLeft;
    const long long dy = static_cast<long long>(top) - BoardTop;
    if (dx < 0 || dy < 0 || dx % PitchTwips != 0 || dy % PitchTwips != 0 || dx / PitchTwips >= Side ||
        dy / PitchTwips >= Side)
        return std::nullopt;
    return static_cast<int>(Side * (dy / PitchTwips) + dx / PitchTwips);
}

PlacedLetters PlayReferee::placedLetters(const Board& board, int except, std::vector<std::string>* out) const
{
    PlacedLetters letters{unplaced_, unplaced_};
    for (int t = 0; t < board.tileCount(); ++t) {
        const Tile& tile = board.tile(t);
        if (t == except || !tile.placed() || *tile.placedCell < 0 || *tile.placedCell >= BoardCellCount)
            continue;
        auto& own = tile.horizontal ? letters.across : letters.down;
        const int cell = *tile.placedCell;
        for (int k = 0; k < tile.length(); ++k) {
            // Letters that would run off the board are reported by judge().
            if ((tile.horizontal ? column(cell) : row(cell)) + k >= Side)
                break;
            char& letter = at(own, letterCell(cell, tile.horizontal, k));
            if (letter != EmptyCell && out)
                out->push_back(describeTile(board, t) + " overlaps another word placed " +
                               direction(tile.horizontal) + " at cell " +
                               std::to_string(letterCell(cell, tile.horizontal, k)));
            letter = tile.word[static_cast<std::size_t>(k)];
        }
    }
    return letters;
}

void PlayReferee::judge(const Board& board, std::vector<std::string>& out) const
{
    const std::vector<std::string>& words = puzzle_.puzzle.words;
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
        ++placed;
        const int cell = *tile.placedCell;
        if (cell < 0 || cell >= BoardCellCount) {
            out.push_back(describeTile(board, t) + " is placed on cell " + std::to_string(cell) + ", off the board");
            continue;
        }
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

    const PlacedLetters letters = placedLetters(board, -1, &out);
    for (int r = FirstBoardLine; r <= LastBoardLine; ++r) {
        const char* across = letters.across.cells[static_cast<std::size_t>(r)].data();
        const char* down = letters.down.cells[static_cast<std::size_t>(r)].data();
        for (int c = FirstBoardLine; c <= LastBoardLine; ++c) {
            if (isLetter(across[c]) && isLetter(down[c]) && across[c] != down[c])
                out.push_back("at column " + std::to_string(c) + ", row " + std::to_string(r) +
                              " the word across has " + across[c] + ", the word down " + down[c]);
        }
    }
    if (board.acrossLayer() != letters.across || board.downLayer() != letters.down) {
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

    const bool solved = placed == board.tileCount() && placed > 0;
    if ((board.phase() == Phase::Solved) != solved)
        out.push_back(std::string(solved ? "every word is placed but the board is not solved"
                                         : "the board is solved with words unplaced"));
}

std::optional<int> PlayReferee::startInReach(bool horizontal, int left, int top) const
{
    const auto& runs = runLength_[horizontal ? 0 : 1];
    for (int n = 0; n < BoardCellCount; ++n) {
        if (runs[static_cast<std::size_t>(n)] == 0)
            continue;
        if (std::abs(static_cast<long long>(left) - cornerLeft(n)) < ReachTwips &&
            std::abs(static_cast<long long>(top) - cornerTop(n)) < ReachTwips)
            return n; // start cells lie a pitch apart, so no other is in reach
    }
    return std::nullopt;
}

bool PlayReferee::fits(const Board& board, int except, const std::string& word, bool horizontal, int cell) const
{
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

DropOutcome PlayReferee::expectedDrop(const Board& board, int t, const Tile& lying) const
{
    if (board.phase() != Phase::Playing || board.tile(t).placed())
        return DropOutcome::Refused;
    const int left = std::clamp(lying.left, 0, MaxTileLeft);
    const int top = std::clamp(lying.top, 0, MaxTileTop);
    const std::optional<int> start = startInReach(lying.horizontal, left, top);
    if (!start)
        return DropOutcome::Loose;
    if (!fits(board, t, board.tile(t).word, lying.horizontal, *start))
        return DropOutcome::NoFit;
    return board.wordsPlaced() + 1 == board.tileCount() ? DropOutcome::Solved : DropOutcome::Placed;
}

Tile PlayReferee::expectedRestore(const Board& board, int t, const Tile& earlier) const
{
    Tile expected = earlier;
    expected.placedCell.reset();
    if (earlier.placed() && fits(board, t, earlier.word, earlier.horizontal, *earlier.placedCell)) {
        expected.placedCell = earlier.placedCell;
        expected.left = cornerLeft(*earlier.placedCell);
        expected.top = cornerTop(*earlier.placedCell);
    }
    return expected;
}

} // namespace quorvane::fuzzing
