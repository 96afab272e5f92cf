// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

namespace quorvane {

// The game's one pseudo-random generator (SplitMix64). Its sequence is fixed
// for all time: a puzzle number resets it, so the same number must name the
// same puzzle on every platform, compiler and build. Never replace it with a
// std:: engine or distribution, whose results differ between libraries.
class RandomGenerator {
public:
    RandomGenerator() = default;
    explicit RandomGenerator(std::uint64_t state) : state_(state) {}

    // Seeds from the system clock mixed with std::random_device.
    void reseed();

    // Brings the generator into a state that depends on n alone.
    void resetFrom(std::int32_t n) { state_ = static_cast<std::uint64_t>(static_cast<std::int64_t>(n)); }

    // The next value r, 0 <= r < 1: the top 24 bits of the step's output
    // scaled by 2^-24, so the single-precision value is exact.
    float draw()
    {
        return static_cast<float>(nextBits() >> 40) * (1.0f / 16777216.0f);
    }

    // The next raw 64-bit output of the sequence.
    std::uint64_t nextBits()
    {
        state_ += 0x9E3779B97F4A7C15ULL;
        std::uint64_t z = state_;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }

    std::uint64_t state() const { return state_; }

private:
    std::uint64_t state_ = 0;
};

// floor(r * count) with the product formed in double precision, as every
// index and length formula of the game takes it.
inline int scaleDraw(float r, double count)
{
    return static_cast<int>(static_cast<double>(r) * count);
}

} // namespace quorvane
