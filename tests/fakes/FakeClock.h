// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Clock.h"

namespace quorvane::testing {

// A monotonic clock that stands still until the test moves it on.
class FakeClock final : public Clock {
public:
    MonotonicTime now() const override { return now_; }
    void advance(qint64 milliseconds) { now_ += std::chrono::milliseconds(milliseconds); }

private:
    // Any start will do: only differences are ever shown.
    MonotonicTime now_ = MonotonicTime(std::chrono::hours(7));
};

} // namespace quorvane::testing
