// SPDX-License-Identifier: GPL-3.0-or-later
// The puzzle properties over a million numbers spread evenly from 1 to
// 2,147,483,647, both extremes included. Opt-in (CTest label opt-in): it runs
// for minutes. It is cut into shards, each its own CTest test, so that
// `ctest -j` spreads them over the cores.
#include "GeneratorTestSupport.h"
#include "PuzzleSweep.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <iostream>
#include <vector>

namespace quorvane {
namespace {

constexpr std::int64_t NumberCount = 1000000;
constexpr std::int64_t ShardCount = 8;
constexpr std::int64_t LastNumber = 2147483647;

// Number k of the million, k = 0 to 999,999: 1 + floor(k * (2^31 - 2) / 999,999).
std::int32_t spreadNumber(std::int64_t k)
{
    return static_cast<std::int32_t>(1 + k * (LastNumber - 1) / (NumberCount - 1));
}

class MillionPuzzles : public ::testing::TestWithParam<std::int64_t> {};

TEST_P(MillionPuzzles, HoldEveryProperty)
{
    auto dictionary = testing::loadGameDictionary();
    ASSERT_TRUE(dictionary);
    std::vector<std::int32_t> numbers;
    for (std::int64_t k = GetParam(); k < NumberCount; k += ShardCount)
        numbers.push_back(spreadNumber(k));

    const testing::SweepResult result = testing::checkPuzzles(*dictionary, numbers);

    EXPECT_EQ(result.puzzles, NumberCount / ShardCount);
    EXPECT_EQ(result.faultyPuzzles, 0) << result.firstFaults;
    std::cout << "word counts: " << result.histogramText() << '\n';
}

INSTANTIATE_TEST_SUITE_P(Shards, MillionPuzzles, ::testing::Range<std::int64_t>(0, ShardCount));

TEST(MillionPuzzleNumbers, SpanTheWholeRange)
{
    EXPECT_EQ(spreadNumber(0), 1);
    EXPECT_EQ(spreadNumber(NumberCount - 1), 2147483647);
    EXPECT_LT(spreadNumber(1), spreadNumber(2));
}

} // namespace
} // namespace quorvane
