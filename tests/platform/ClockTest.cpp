// SPDX-License-Identifier: GPL-3.0-or-later
#include "Clock.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace quorvane {
namespace {

using namespace std::chrono_literals;

TEST(SystemClock, ReadsTheMonotonicClock)
{
    // The elapsed-time display must not follow the desktop's date and time,
    // which can be set back or forward at any moment.
    static_assert(std::chrono::steady_clock::is_steady);
    const SystemClock clock;
    const auto before = std::chrono::steady_clock::now();
    const MonotonicTime first = clock.now();
    std::this_thread::sleep_for(20ms);
    const MonotonicTime second = clock.now();
    const auto after = std::chrono::steady_clock::now();
    EXPECT_LE(before, first);
    EXPECT_LE(second, after);
    EXPECT_GE(second - first, 20ms);
}

TEST(SystemClock, CountsWholeSecondsDown)
{
    const MonotonicTime start(100s);
    EXPECT_EQ(wholeSecondsBetween(start, start), 0);
    EXPECT_EQ(wholeSecondsBetween(start, start + 999ms), 0);
    EXPECT_EQ(wholeSecondsBetween(start, start + 1000ms), 1);
    EXPECT_EQ(wholeSecondsBetween(start, start + 3599999999ms), 3599999);
}

} // namespace
} // namespace quorvane
