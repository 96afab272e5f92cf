// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The shared records of the puzzle generator: the character grid with its
// border and where one word lies.

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace quorvane {

// Grid coordinates run 0 to 18; 1 to 17 is the board, 0 and 18 the border.
inline constexpr int GridSize = 19;
inline constexpr int FirstBoardLine = 1;
inline constexpr int LastBoardLine = 17;

// The most words a puzzle holds.
inline constexpr int MaxPuzzleWords = 51;

// Cell contents shared by the generation grid and the play layers.
inline constexpr char BorderCell = '#';
inline constexpr char EmptyCell = ' ';
inline constexpr char BlockedCell = '*';

// True for a cell that holds a letter of a placed word: anything but the
// border and an empty cell.
constexpr bool isLetterCell(char cell)
{
    return cell != BorderCell && cell != EmptyCell;
}

// A 19 by 19 grid of single characters addressed (column, row), both 0 to
// 18. Cell (column, row) is stored as cells[row][column], so a row of the
// board is one contiguous run of characters.
struct CharGrid {
    std::array<std::array<char, GridSize>, GridSize> cells{};

    char& operator()(int column, int row)
    {
        return cells[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
    }
    char operator()(int column, int row) const
    {
        return cells[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
    }

    // The whole grid compared eight cells at a time in a plain loop (the
    // rows lie end to end): it stays inline, where a memcmp call costs more
    // than the comparison itself, and far more under the sanitizers.
    friend bool operator==(const CharGrid& a, const CharGrid& b)
    {
        constexpr std::size_t size = sizeof(cells);
        static_assert(size == static_cast<std::size_t>(GridSize * GridSize));
        const char* x = a.cells.front().data();
        const char* y = b.cells.front().data();
        std::size_t i = 0;
        for (; i + sizeof(std::uint64_t) <= size; i += sizeof(std::uint64_t)) {
            std::uint64_t wx = 0;
            std::uint64_t wy = 0;
            std::memcpy(&wx, x + i, sizeof wx);
            std::memcpy(&wy, y + i, sizeof wy);
            if (wx != wy)
                return false;
        }
        for (; i < size; ++i) {
            if (x[i] != y[i])
                return false;
        }
        return true;
    }
};

// Where one word lies. A horizontal word runs left to right along StartRow,
// a vertical one top to bottom along StartCol; all coordinates lie in 1 to 17.
struct Placement {
    bool Horizontal = false;
    int StartCol = 0;
    int StartRow = 0;
    int EndCol = 0;
    int EndRow = 0;
    int Length = 0;

    friend bool operator==(const Placement&, const Placement&) = default;
};

} // namespace quorvane
