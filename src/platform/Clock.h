// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTime>

namespace quorvane {

// The present date and time. The elapsed-time display reads it through this
// interface so that tests can set the time.
class Clock {
public:
    virtual ~Clock() = default;
    virtual QDateTime now() const = 0;
};

// The system's clock.
class SystemClock final : public Clock {
public:
    QDateTime now() const override;
};

// Whole seconds from `from` to `to`, as the elapsed-time display counts them.
qint64 wholeSecondsBetween(const QDateTime& from, const QDateTime& to);

} // namespace quorvane
