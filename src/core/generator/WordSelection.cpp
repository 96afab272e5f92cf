// SPDX-License-Identifier: GPL-3.0-or-later
// Word selection: a dictionary word that fits the letter pattern of a line
// and is not already part of the puzzle.
//
// Both searches scan the whole table once from a drawn start, wrapping round,
// and take the first entry that fits; the start only decides which of several
// fitting words is taken. One draw per selection keeps the sequence of draws,
// and so the puzzle a number names, fixed.
#include "Generator.h"

#include <cassert>

namespace quorvane {

bool ContainsWord(std::string_view a, std::string_view b)
{
    if (a.size() <= b.size())
        return a == b;
    return a.find(b) != std::string_view::npos;
}

std::optional<std::string_view> Generator::PickWord(std::string_view pattern)
{
    assert(pattern.size() >= 4 && pattern.size() <= WordTable::MaxWidth);
    const std::size_t first = pattern.find_first_not_of(EmptyCell);
    if (first == std::string_view::npos) {
        // Only a dictionary entry holding blanks, written into the grid as a
        // first or corner word, can leave a line without any letter. Nothing
        // can fit it, so there is no search and no draw.
        return std::nullopt;
    }
    const int known = static_cast<int>(first) + 1;
    const char letter = pattern[first];
    if (known == 1)
        return PickByFirstLetter(pattern, letter);
    return PickFromRandomStart(pattern, known, letter);
}

// The search when the pattern's first cell holds a letter: starts within the
// run of entries that begin with it.
std::optional<std::string_view> Generator::PickByFirstLetter(std::string_view pattern, char letter)
{
    const WordTable& table = wordTable(static_cast<int>(pattern.size()));
    const int count = table.WordCount;

    int f = 0;
    for (int d = 1; d <= count && f == 0; ++d) {
        if (table.entries[static_cast<std::size_t>(d - 1)][0] == letter)
            f = d;
    }
    if (f == 0)
        return std::nullopt;

    // The last entry of the table is never counted, so c is one more than
    // the entries of the run below WordCount: d0 may reach one past the run.
    int c = 1;
    for (int i = f; i < count && table.entries[static_cast<std::size_t>(i - 1)][0] == letter; ++i)
        c += 1;

    // d0 = floor(r * c + f); r * c is exact in double precision, so adding
    // the whole number f after rounding down gives the same value.
    const int d0 = scaleDraw(draw(), c) + f;
    return scanFrom(d0, pattern, 1, letter);
}

// The search when the pattern's first cell is blank: starts anywhere.
std::optional<std::string_view> Generator::PickFromRandomStart(std::string_view pattern, int known, char letter)
{
    const int count = wordTable(static_cast<int>(pattern.size())).WordCount;
    // d0 = floor(r * WordCount + 1), exact as above.
    const int d0 = scaleDraw(draw(), count) + 1;
    return scanFrom(d0, pattern, known, letter);
}

// Examines entries d0 + 1, ..., WordCount, 1, ..., d0: each once, d0 last.
// The first step of the acceptance test, the known letter in its place,
// rejects most entries; it reads the table in place, and only the entries
// that pass it go on to the rest of the test.
std::optional<std::string_view> Generator::scanFrom(int d0, std::string_view pattern, int known,
                                                    char letter) const
{
    const WordTable& table = wordTable(static_cast<int>(pattern.size()));
    const int count = table.WordCount;
    const auto at = static_cast<std::size_t>(known - 1);
    if (count < 1)
        return std::nullopt;

    int d = d0;
    do {
        d += 1;
        if (d > count)
            d = 1;
        if (table.entries[static_cast<std::size_t>(d - 1)][at] == letter &&
            fitsPatternAndIsNew(table.entry(d), pattern))
            return table.entry(d);
    } while (d != d0);
    return std::nullopt;
}

// The rest of the acceptance test: every letter of the pattern in its
// place, then no puzzle word repeated or contained.
bool Generator::fitsPatternAndIsNew(std::string_view entry, std::string_view pattern) const
{
    for (std::size_t j = 0; j < entry.size(); ++j) {
        if (pattern[j] != EmptyCell && entry[j] != pattern[j])
            return false;
    }
    return !containsPuzzleWord(entry);
}

bool Generator::containsPuzzleWord(std::string_view candidate) const
{
    for (int k = 1; k <= PuzzleWordCount; ++k) {
        if (ContainsWord(candidate, PuzzleWords[static_cast<std::size_t>(k - 1)]))
            return true;
    }
    return false;
}

} // namespace quorvane
