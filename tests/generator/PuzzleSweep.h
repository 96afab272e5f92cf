// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Generates and checks many puzzles: every invariant of PuzzleChecker, and
// that each number gives the same puzzle again after a different history.

#include "WordTable.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>

namespace quorvane::testing {

struct SweepResult {
    long puzzles = 0;
    long faultyPuzzles = 0;
    std::string firstFaults;           // the faults of the first few faulty puzzles
    std::array<long, 52> wordCounts{}; // puzzles per word count, index = count

    // "count:puzzles" for every word count that occurred.
    std::string histogramText() const;
};

// Generates every number, checks it, and generates them all again in
// reverse order, so each puzzle follows another one than the first time.
SweepResult checkPuzzles(const Dictionary& dictionary, std::span<const std::int32_t> numbers);

} // namespace quorvane::testing
