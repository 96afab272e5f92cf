// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProgressLine.h"

#include "ToolArguments.h"

namespace quorvane {

// Keeps one terminal line up to date during a long run, with update called as work proceeds and
// finish at the end. A nonzero width_ means that the line is on screen. start_ is read through
// clock_, so clock_ must stay declared before it.
ProgressLine::ProgressLine(std::ostream& err, bool terminal, std::size_t total, std::string unit, Clock clock)
    : err_(err), terminal_(terminal), total_(total), unit_(std::move(unit)), clock_(std::move(clock)),
      start_(clock_())
{
}

void ProgressLine::update(std::size_t done)
{
    if (!terminal_)
        return;
    const auto now = clock_();
    // The last update skips the 200 ms limit, but not the quiet period.
    if (now - start_ <= Quiet || (width_ > 0 && now - shown_ < Every && done < total_))
        return;
    const std::string line = "quorvane-puzzle: " + groupedDigits(static_cast<std::int64_t>(done)) + " of " +
                             groupedDigits(static_cast<std::int64_t>(total_)) + " " + unit_;
    // Spaces cover what remains of a longer earlier line.
    err_ << '\r' << line << std::string(width_ > line.size() ? width_ - line.size() : 0, ' ') << std::flush;
    width_ = std::max(width_, line.size());
    shown_ = now;
}

void ProgressLine::finish()
{
    if (width_ == 0)
        return;
    err_ << '\r' << std::string(width_, ' ') << '\r' << std::flush;
    width_ = 0;
}

} // namespace quorvane
