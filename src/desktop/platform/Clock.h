// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

#include <chrono>

namespace quorvane {

// A moment on the monotonic clock. It counts from an arbitrary start and
// only ever moves forward: setting the desktop's date and time, or a time
// server correcting it, does not move it.
using MonotonicTime = std::chrono::steady_clock::time_point;

// The present moment, as the elapsed-time display measures it. The display
// reads it through this interface so that tests can move the time.
class Clock {
public:
    virtual ~Clock() = default;
    virtual MonotonicTime now() const = 0;
};

// The system's monotonic clock.
class SystemClock final : public Clock {
public:
    MonotonicTime now() const override;
};

// Whole seconds from `from` to `to`, as the elapsed-time display counts them.
qint64 wholeSecondsBetween(MonotonicTime from, MonotonicTime to);

} // namespace quorvane
