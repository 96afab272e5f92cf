// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What every generated puzzle must satisfy, checked from the generator's
// state after GeneratePuzzle. Shared by the property tests over many numbers.

#include "Generator.h"

#include <array>
#include <string>
#include <unordered_set>
#include <vector>

namespace quorvane::testing {

class PuzzleChecker {
  public:
    explicit PuzzleChecker(const Dictionary& dictionary);

    // Every fault of the puzzle the generator holds, one line each; empty
    // when the puzzle is sound.
    std::vector<std::string> faults(const Generator& generator) const;

  private:
    void checkCells(const Generator& generator, std::vector<std::string>& out) const;
    void checkWords(const Generator& generator, std::vector<std::string>& out) const;
    void checkRuns(const Generator& generator, std::vector<std::string>& out) const;
    void checkPlayLayers(const Generator& generator, std::vector<std::string>& out) const;

    // The words of each length, index length - 4.
    std::array<std::unordered_set<std::string>, 3> words_;
};

// Where each puzzle word lies, in the order they were placed: the first word
// from the first word and its direction, every later one from the frontier,
// which receives each word but the first as it is placed.
std::vector<Placement> wordPlacements(const Generator& generator);

} // namespace quorvane::testing
