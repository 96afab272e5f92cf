// SPDX-License-Identifier: GPL-3.0-or-later
#include "Random.h"

#include <chrono>
#include <random>

namespace quorvane {

void RandomGenerator::reseed()
{
    const auto ticks = static_cast<std::uint64_t>(
        std::chrono::high_resolution_clock::now().time_since_epoch().count());
    std::random_device device;
    // The shift puts one 32-bit draw in the upper half, and the exclusive-or with a second draw
    // fills the lower half.
    const std::uint64_t entropy = (static_cast<std::uint64_t>(device()) << 32) ^ device();
    state_ = ticks ^ (entropy * 0x9E3779B97F4A7C15ULL);
}

} // namespace quorvane
