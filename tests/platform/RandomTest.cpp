// SPDX-License-Identifier: GPL-3.0-or-later
#include "Random.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>

namespace quorvane {
namespace {

// The first raw outputs after a reset, worked out with an independent
// SplitMix64 written separately from the game. If these change, every puzzle
// number names another puzzle.
struct Pinned {
    // The seed handed to resetFrom.
    std::int32_t n;
    std::array<std::uint64_t, 4> bits;
    // The upper 24 of the 64 bits in the same place of the array above: 0x910a2dec89025cc1 shifted
    // right by 40 is 0x910a2d, which is 9505325.
    std::array<std::uint32_t, 4> top24;
};

TEST(RandomGenerator, FirstDrawsAfterResetArePinned)
{
    const Pinned cases[] = {
        {1,
         {0x910a2dec89025cc1ULL, 0xbeeb8da1658eec67ULL, 0xf893a2eefb32555eULL, 0x71c18690ee42c90bULL},
         {9505325, 12512141, 16290722, 7455110}},
        {2147483647,
         {0x61fa36a6261a4be7ULL, 0x097a775b9e76a5c7ULL, 0x6536e03c7465df5eULL, 0xdf32f1e1a119b4beULL},
         {6421046, 621175, 6633184, 14627569}},
    };
    for (const Pinned& pinned : cases) {
        // Two generators on the same seed, because nextBits and draw each move the state on;
        // output i of one is thus compared with draw i of the other.
        RandomGenerator bits;
        bits.resetFrom(pinned.n);
        RandomGenerator draws;
        draws.resetFrom(pinned.n);
        for (std::size_t i = 0; i < 4; ++i) {
            EXPECT_EQ(bits.nextBits(), pinned.bits[i]) << "n=" << pinned.n << " draw " << i;
            // A float holds 24 bits exactly and 16777216 is 2 to the power 24, so the division
            // does not round and exact equality can be asked for.
            EXPECT_EQ(draws.draw(), static_cast<float>(pinned.top24[i]) / 16777216.0f)
                << "n=" << pinned.n << " draw " << i;
        }
    }
}

TEST(RandomGenerator, SameResetGivesSameSequenceAndOthersDiffer)
{
    RandomGenerator a;
    RandomGenerator b;
    a.resetFrom(1234567);
    b.resetFrom(42);
    // Moves b off the start of its first sequence; the second reset has to wipe out both the old
    // seed and this draw.
    b.draw();
    b.resetFrom(1234567);
    for (int i = 0; i < 100; ++i)
        ASSERT_EQ(a.draw(), b.draw());
    RandomGenerator c;
    c.resetFrom(1234568);
    a.resetFrom(1234567);
    EXPECT_NE(a.draw(), c.draw());
}

TEST(RandomGenerator, ReseedLeavesTheResetSequence)
{
    RandomGenerator a;
    a.resetFrom(7);
    // The whole 64-bit state is compared, since a draw keeps 24 bits and could coincide by chance
    // far more easily.
    const std::uint64_t afterReset = a.state();
    a.reseed();
    EXPECT_NE(a.state(), afterReset);
}

TEST(RandomGenerator, DrawsStayBelowOneAndIndexFormulasStayInRange)
{
    // The largest value draw can return, and the counts the game scales by.
    const float largest = 16777215.0f / 16777216.0f;
    EXPECT_LT(largest, 1.0f);
    // Results count from zero, so the result plus one may reach the count but not pass it: for a
    // count of 2 the result may be at most 1.
    for (const double count : {2.0, 3.0, 2350.0, 5825.0, 2000000000.0, 2147483645.0})
        EXPECT_LE(scaleDraw(largest, count) + 1, count) << count;
    EXPECT_EQ(scaleDraw(0.0f, 5825.0), 0);

    RandomGenerator random;
    random.resetFrom(99);
    for (int i = 0; i < 100000; ++i) {
        const float r = random.draw();
        ASSERT_GE(r, 0.0f);
        ASSERT_LT(r, 1.0f);
    }
}

} // namespace
} // namespace quorvane
