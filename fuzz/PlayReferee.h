// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The play-model fuzzer's own idea of the rules, worked out from a puzzle's
// solution grid and the tiles alone.
//
// Design note. The checks must not ask the code under test what is right:
// `Board::valid()` and `Board::fits` are what is being tested. The referee
// therefore finds the runs of blanks in the solution grid itself, places
// the letters of the placed tiles on a board of its own, and from these
// judges the board (its count, its layers, where its words lie and cross,
// its phase) and predicts what a drop must do.

#include "Board.h"
#include "SolutionPlaces.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace quorvane::fuzzing {

// A puzzle the fuzzer plays, and where its solution puts each word.
struct PlayPuzzle {
    Puzzle puzzle;
    std::map<std::string, testing::SolutionPlace> places;
};

// The play layers as the placed tiles make them: the border, blocked
// cells, and on each blank the letter of the tile of that direction placed
// over it, if any.
struct PlacedLetters {
    CharGrid across;
    CharGrid down;
};

namespace detail {

// Eight, four or two letters of a word at once.
template <typename Letters> inline Letters lettersAt(const char* at)
{
    Letters letters;
    std::memcpy(&letters, at, sizeof letters);
    return letters;
}

} // namespace detail

// Whether two words are the same. The checks compare every tile's word with
// the puzzle's after each operation, and a letter by letter loop or a
// memcmp call (with the sanitizer's checks and libFuzzer's hook around it)
// cost as much as the rest of them; inline, as it is called for every tile.
inline bool sameWord(const std::string& a, const std::string& b)
{
    const std::size_t size = a.size();
    if (size != b.size())
        return false;
    const char* x = a.data();
    const char* y = b.data();
    const auto sameEnds = [&]<typename Letters>(Letters) {
        return detail::lettersAt<Letters>(x) == detail::lettersAt<Letters>(y) &&
               detail::lettersAt<Letters>(x + size - sizeof(Letters)) ==
                   detail::lettersAt<Letters>(y + size - sizeof(Letters));
    };
    if (size >= 8) {
        for (std::size_t i = 0; i + 8 < size; i += 8) {
            if (detail::lettersAt<std::uint64_t>(x + i) != detail::lettersAt<std::uint64_t>(y + i))
                return false;
        }
        return detail::lettersAt<std::uint64_t>(x + size - 8) ==
               detail::lettersAt<std::uint64_t>(y + size - 8);
    }
    if (size >= 4)
        return sameEnds(std::uint32_t{});
    if (size >= 2)
        return sameEnds(std::uint16_t{});
    return size == 0 || *x == *y;
}

// Whether two grids are the same, sixteen cells at a time. The checks
// compare both play layers after most operations; the sanitizers check each
// load of the grids, so the fewer and wider the loads, the less that costs.
inline bool sameGrid(const CharGrid& a, const CharGrid& b)
{
    constexpr std::size_t size = sizeof(a.cells);
    __extension__ typedef unsigned __int128 Cells; // an extension of GCC and clang
    const char* x = a.cells.front().data();
    const char* y = b.cells.front().data();
    // The last load ends at the grid's end, overlapping the one before.
    static_assert(size >= sizeof(Cells));
    for (std::size_t i = 0; i + sizeof(Cells) < size; i += sizeof(Cells)) {
        if (detail::lettersAt<Cells>(x + i) != detail::lettersAt<Cells>(y + i))
            return false;
    }
    return detail::lettersAt<Cells>(x + size - sizeof(Cells)) ==
           detail::lettersAt<Cells>(y + size - sizeof(Cells));
}

class PlayReferee {
  public:
    explicit PlayReferee(const PlayPuzzle& puzzle);

    // Every broken rule of the board's state, one line each: the tiles'
    // words, where placed tiles lie, overlaps and crossings, the count, both
    // play layers and the phase. `letters` is left with the letters of the
    // placed tiles: the board's layers, when they pass.
    void judge(const Board& board, PlacedLetters& letters, std::vector<std::string>& out) const;

    // What dropping tile t where it lies must do.
    DropOutcome expectedDrop(const Board& board, int t) const;
    // What dropping tile t must do were it lying as `lying` (its direction
    // and corner): a tile in a hand, without a copy of the board to move it
    // on.
    DropOutcome expectedDrop(const Board& board, int t, const Tile& lying) const;
    // Whether the word fits at start cell `cell` among the words of every
    // placed tile but `except`. Worked out from the tiles that reach the
    // word's run, with no layers built: a prediction is made for most
    // operations, and building two grids for each one was most of its cost.
    bool fits(const Board& board, int except, const std::string& word, bool horizontal, int cell) const;
    // The letters of every placed tile, into `letters`; a tile that overlaps
    // another one of its direction is reported in `out`.
    void placedLetters(const Board& board, PlacedLetters& letters, std::vector<std::string>& out) const;
    // The one start cell of that direction in reach of a corner, if any.
    std::optional<int> startInReach(bool horizontal, int left, int top) const;
    // The board cell whose top-left corner is exactly (left, top), if any.
    static std::optional<int> cellAt(int left, int top);
    // The state tile t must be in once put back as `earlier`: `earlier`
    // itself, or loose where it lay when its cell no longer fits it.
    Tile expectedRestore(const Board& board, int t, const Tile& earlier) const;

    const PlayPuzzle& puzzle() const { return puzzle_; }
    // Where the solution puts the word of tile t, or null when nowhere:
    // looked up once, not by its word for every tile taken there.
    const testing::SolutionPlace* solutionPlace(int t) const
    {
        return t >= 0 && static_cast<std::size_t>(t) < placeOfTile_.size() ? placeOfTile_[static_cast<std::size_t>(t)]
                                                                            : nullptr;
    }
    // A new game of the puzzle, made once: every game starts as a copy of
    // it, judged by the first check of its board.
    const Board& newGame() const { return newGame_; }

  private:
    // Where a tile's letter k lies, on a run from `cell`.
    static int letterCell(int cell, bool horizontal, int k);

    const PlayPuzzle& puzzle_;
    Board newGame_;
    // The length of the run of blanks starting at each cell, 0 where none
    // of two or more cells starts: [0] across, [1] down.
    std::array<std::array<int, BoardCellCount>, 2> runLength_{};
    // The layers with no tile placed.
    CharGrid unplaced_;
    // Where the solution puts each tile's word (null: nowhere).
    std::vector<const testing::SolutionPlace*> placeOfTile_;
};

} // namespace quorvane::fuzzing
