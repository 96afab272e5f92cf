// SPDX-License-Identifier: GPL-3.0-or-later
#include "Clock.h"

namespace quorvane {

// Reads the system's local time and counts signed whole seconds, negative when `to` comes before
// `from`.
QDateTime SystemClock::now() const
{
    return QDateTime::currentDateTime();
}

qint64 wholeSecondsBetween(const QDateTime& from, const QDateTime& to)
{
    return from.secsTo(to);
}

} // namespace quorvane
