// SPDX-License-Identifier: GPL-3.0-or-later
#include "Clock.h"

namespace quorvane {

MonotonicTime SystemClock::now() const
{
    return std::chrono::steady_clock::now();
}

qint64 wholeSecondsBetween(MonotonicTime from, MonotonicTime to)
{
    // Rounds down, below zero too: 1.9 s gives 1, and -0.5 s gives -1, not 0.
    return std::chrono::floor<std::chrono::seconds>(to - from).count();
}

} // namespace quorvane
