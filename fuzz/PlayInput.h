// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// One input of the play-model fuzzer, played and checked the same way by the
// fuzzer and by the test that replays its saved corpus.
//
// An input is a choice of puzzle (its first byte, see PuzzleSource) and then
// a sequence of operations, each a code byte and the bytes it reads
// (missing bytes read as 0). The operations are
// what the window does with the pointer and the keys: presses, moves to any
// place (the board's cells and their reach, the window's edges, anywhere an
// int reaches), turns, releases, double-clicks, every key of the keyboard's
// hand, the hint, a new game, and tiles taken straight to their places in
// the solution, so that inputs reach solved boards. After each operation the
// board and the hand are checked (see PlayInput.cpp).

#include "PlayReferee.h"
#include "PuzzleMaker.h"

#include <array>
#include <cstdint>
#include <memory>
#include <set>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace quorvane::fuzzing {

// The puzzles inputs play: 256 numbers spread over the whole range, 1 and
// 2,147,483,647 among them. Each is made the first time it is asked for and
// then kept with its referee: generating a puzzle costs far more than
// playing an input, so a fuzzer that made one for every input, or for every
// new number its mutations produce, would mostly be generating puzzles.
class PuzzleSource {
  public:
    static constexpr int Count = 256;

    explicit PuzzleSource(const Dictionary& dictionary);
    PuzzleSource(const PuzzleSource&) = delete;
    PuzzleSource& operator=(const PuzzleSource&) = delete;

    // Puzzle `choice` (0 to 255).
    const PlayReferee& referee(std::uint8_t choice);

  private:
    static std::int32_t numberOf(std::uint8_t choice);

    struct Kept {
        explicit Kept(PlayPuzzle made) : puzzle(std::move(made)), referee(puzzle) {}
        PlayPuzzle puzzle;
        PlayReferee referee;
    };

    PuzzleMaker maker_;
    std::array<std::unique_ptr<Kept>, Count> kept_;
};

// What playing one input did.
struct PlayRun {
    // The number of the puzzle played.
    std::int32_t puzzleNumber = 0;
    // One line per broken rule, each naming the operation after which it was
    // found; the run stops after the first such operation.
    std::vector<std::string> violations;
    // The operations played.
    int operations = 0;
    // What drops did, by the pointer or by Enter.
    std::set<DropOutcome> drops;
    // Whether some operation was tried on a solved board.
    bool playedWhenSolved = false;
};

PlayRun PlayInput(std::span<const std::uint8_t> data, PuzzleSource& puzzles);

} // namespace quorvane::fuzzing
