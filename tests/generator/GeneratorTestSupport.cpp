// SPDX-License-Identifier: GPL-3.0-or-later
#include "GeneratorTestSupport.h"

#include "DictionaryLoader.h"
#include "ProgramFolder.h"

#include <gtest/gtest.h>

#include <utility>

namespace quorvane::testing {

// Supplies the generator tests with controlled input and readable output. Draws come from a script
// instead of a random source, dictionaries from short word lists or the game's own files, and
// placements from a start, a direction and a length. Single letters go through the generator's own
// WriteLetters, using such a placement.
ScriptedDraws::ScriptedDraws(std::vector<float> values) : values_(std::move(values)) {}

ScriptedDraws::ScriptedDraws(std::vector<float> values, float fillValue)
    : values_(std::move(values)), hasFill_(true), fill_(fillValue)
{
}

float ScriptedDraws::draw()
{
    const auto index = static_cast<std::size_t>(used_);
    // Counted even past the end of the script, so used() reports the surplus draws too. With two
    // values, the third call fails as draw 3.
    used_ += 1;
    if (index < values_.size())
        return values_[index];
    if (!hasFill_)
        ADD_FAILURE() << "draw " << used_ << " is beyond the " << values_.size() << " scripted draws";
    // The failure above does not stop the test, so a value is still needed; without a fill value
    // it is 0.
    return fill_;
}

float drawFor(int value, int count)
{
    // Aiming at the middle of the interval keeps rounding from tipping the floor: value 2 of 5
    // gives 0.5, and 0.5 * 5 = 2.5 floors to 2.
    return (static_cast<float>(value) + 0.5f) / static_cast<float>(count);
}

namespace {

void fillTable(WordTable& table, const WordList& words)
{
    // Table entries are numbered from 1, so the last number used is also the word count; an empty
    // list gives 0.
    int d = 0;
    for (const std::string& word : words)
        table.store(++d, word);
    table.WordCount = d;
}

} // namespace

std::unique_ptr<Dictionary> makeDictionary(const WordList& four, const WordList& five, const WordList& six)
{
    auto dictionary = std::make_unique<Dictionary>();
    fillTable(dictionary->table(4), four);
    fillTable(dictionary->table(5), five);
    fillTable(dictionary->table(6), six);
    return dictionary;
}

std::unique_ptr<Dictionary> loadGameDictionary()
{
    auto dictionary = std::make_unique<Dictionary>();
    const LoadResult result = LoadDictionary(RunningProgramFile(), *dictionary);
    if (!result.ok()) {
        ADD_FAILURE() << "the game's dictionary does not load: " << describe(result);
        return nullptr;
    }
    return dictionary;
}

Placement placementAt(int column, int row, bool horizontal, int length)
{
    Placement placement;
    placement.Horizontal = horizontal;
    placement.StartCol = column;
    placement.StartRow = row;
    // The end cell is inclusive: 5 letters down from (4, 1) end at (4, 5).
    placement.EndCol = horizontal ? column + length - 1 : column;
    placement.EndRow = horizontal ? row : row + length - 1;
    placement.Length = length;
    return placement;
}

void putLetter(Generator& generator, int column, int row, char letter)
{
    generator.WriteLetters(placementAt(column, row, true, 1), std::string_view(&letter, 1));
}

std::string boardText(const CharGrid& grid)
{
    std::string text;
    for (int row = FirstBoardLine; row <= LastBoardLine; ++row) {
        for (int column = FirstBoardLine; column <= LastBoardLine; ++column)
            text += grid(column, row) == EmptyCell ? '.' : grid(column, row);
        text += '\n';
    }
    return text;
}

} // namespace quorvane::testing
