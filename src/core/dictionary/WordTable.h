// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstddef>
#include <cstring>
#include <string_view>

namespace quorvane {

// One dictionary table: fixed-width upper-case words of one length, in file
// order. Entries are numbered from 1 as the word picker's formulas expect:
// entry d lives in entries[d - 1]. Only the first `length` characters of an
// entry are used; a short word is padded with spaces.
struct WordTable {
    static constexpr std::size_t MaxWidth = 6;
    static constexpr std::size_t MaxCapacity = 5825;

    int length = 0;   // L: 4, 5 or 6
    int capacity = 0; // 2,350, 3,900 or 5,825
    int WordCount = 0;
    std::array<std::array<char, MaxWidth>, MaxCapacity> entries{};

    // Entry d (1 <= d <= capacity) as exactly `length` characters.
    std::string_view entry(int d) const
    {
        return {entries[static_cast<std::size_t>(d - 1)].data(), static_cast<std::size_t>(length)};
    }

    // Stores a word as entry d, left-aligned: padded with spaces, or cut.
    void store(int d, std::string_view word)
    {
        // Character by character: at most six, where memcpy and memset
        // calls would cost more than the copying.
        char* const slot = entries[static_cast<std::size_t>(d - 1)].data();
        const auto width = static_cast<std::size_t>(length);
        for (std::size_t i = 0; i < width; ++i)
            slot[i] = i < word.size() ? word[i] : ' ';
    }

    // Stores entry d from a word already left-aligned and padded with spaces
    // to the full slot; only its first `length` characters count. For the
    // decoder, which stores every word of a file.
    void storePadded(int d, const std::array<char, MaxWidth>& padded)
    {
        copySlot(entries[static_cast<std::size_t>(d - 1)], padded);
    }

    // Copies a whole slot as four characters and two: copies of those sizes
    // compile to plain moves, where a six-character copy stays a memcpy call
    // (and, in sanitized builds, a checked call).
    static void copySlot(std::array<char, MaxWidth>& to, const std::array<char, MaxWidth>& from)
    {
        static_assert(MaxWidth == 6);
        std::memcpy(to.data(), from.data(), 4);
        std::memcpy(to.data() + 4, from.data() + 4, 2);
    }
};

// The three tables of the game's dictionary, for lengths 4, 5 and 6.
// Read-only once loaded.
class Dictionary {
public:
    static constexpr int Capacity4 = 2350;
    static constexpr int Capacity5 = 3900;
    static constexpr int Capacity6 = 5825;

    Dictionary()
    {
        const int capacities[3] = {Capacity4, Capacity5, Capacity6};
        for (int i = 0; i < 3; ++i) {
            tables_[static_cast<std::size_t>(i)].length = 4 + i;
            tables_[static_cast<std::size_t>(i)].capacity = capacities[i];
        }
    }

    WordTable& table(int length) { return tables_[static_cast<std::size_t>(length - 4)]; }
    const WordTable& table(int length) const { return tables_[static_cast<std::size_t>(length - 4)]; }
    int WordCount(int length) const { return table(length).WordCount; }

private:
    std::array<WordTable, 3> tables_;
};

} // namespace quorvane
