// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The one place where a puzzle is made from its number.
//
// Design note. A number names the same puzzle for ever: the random
// generator is reset from it and the generator runs from a clean state. The
// maker owns both for that reason (nothing else draws from this random
// generator between the reset and the generation), and hands out the
// finished `Puzzle` value; the generator's working state never leaves it.
// It references the dictionary, which must outlive it.

#include "Generator.h"
#include "Puzzle.h"
#include "Random.h"

#include <cstdint>

namespace quorvane {

class PuzzleMaker {
  public:
    explicit PuzzleMaker(const Dictionary& dictionary) : generator_(dictionary, random_) {}
    // The generator refers to the maker's own random generator.
    PuzzleMaker(const PuzzleMaker&) = delete;
    PuzzleMaker& operator=(const PuzzleMaker&) = delete;

    // The puzzle of `number`, 1 to 2,147,483,647.
    Puzzle make(std::int32_t number);

  private:
    RandomGenerator random_;
    Generator generator_;
};

} // namespace quorvane
