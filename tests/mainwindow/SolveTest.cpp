// SPDX-License-Identifier: GPL-3.0-or-later
// Whole puzzles solved as a player solves them, at the window's starting
// size (ScaleTest.cpp solves them in larger windows).
#include "PointerSolve.h"

namespace quorvane::testing {
namespace {

using Solve = PointerSolve;

TEST_F(Solve, RealPuzzlesThroughPointerEvents)
{
    window->show();
    for (const std::int32_t number : {1, 2, 1234567, 2147483647}) {
        SCOPED_TRACE(number);
        buildPuzzle(number);
        solve(false);
    }
}

TEST_F(Solve, APuzzleSolvedAfterTheHintSaysSo)
{
    window->show();
    buildPuzzle(424242);
    boxes.answer({Answer::Yes});
    window->command(Command::Hint)->trigger();
    solve(true);
}

} // namespace
} // namespace quorvane::testing
