// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Helpers shared by the generator tests: scripted draws, small hand-made
// dictionaries, the real dictionary beside the test program, and grid set-up.

#include "DrawSource.h"
#include "Generator.h"
#include "WordTable.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace quorvane::testing {

// Hands out a fixed list of draws, then (if given) one value for ever.
// Running out of a list without a fill value fails the test: the code under
// test drew more often than the case says it should.
class ScriptedDraws : public DrawSource {
  public:
    explicit ScriptedDraws(std::vector<float> values);
    ScriptedDraws(std::vector<float> values, float fillValue);

    float draw() override;

    // How many values have been drawn so far.
    int used() const { return used_; }

  private:
    std::vector<float> values_;
    bool hasFill_ = false;
    float fill_ = 0.0f;
    int used_ = 0;
};

// A draw r for which floor(r * count) is `value`.
float drawFor(int value, int count);

// A dictionary holding exactly the given words (each stored as a table
// entry, so a short one is padded with blanks); heap-allocated, as it is large.
using WordList = std::vector<std::string>;
std::unique_ptr<Dictionary> makeDictionary(const WordList& four, const WordList& five, const WordList& six);

// The game's dictionary, loaded from the files beside the test program.
// Null (with a test failure) when it cannot be loaded.
std::unique_ptr<Dictionary> loadGameDictionary();

// A placement from its start, direction and length.
Placement placementAt(int column, int row, bool horizontal, int length);

// Writes one letter into a cell of the generator's grid, as a word lying
// across it would, without adding a word to the puzzle.
void putLetter(Generator& generator, int column, int row, char letter);

// The 17 board rows, "." for an empty cell, for failure messages.
std::string boardText(const CharGrid& grid);

} // namespace quorvane::testing
