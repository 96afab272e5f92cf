// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A progress line for long runs: "quorvane-puzzle: 512 of 2,000 pages",
// rewritten in place on standard error when that is a terminal, and only
// once a run has taken longer than a moment, so that short runs and
// redirected output stay quiet.

#include <chrono>
#include <cstddef>
#include <functional>
#include <ostream>
#include <string>

namespace quorvane {

class ProgressLine {
  public:
    using Clock = std::function<std::chrono::steady_clock::time_point()>;

    // How long a run goes before the line shows, and how often it changes.
    static constexpr std::chrono::milliseconds Quiet{2000};
    static constexpr std::chrono::milliseconds Every{200};

    ProgressLine(std::ostream& err, bool terminal, std::size_t total, std::string unit,
                 Clock clock = std::chrono::steady_clock::now);

    // `done` of the total are finished.
    void update(std::size_t done);
    // Clears the line, if it was shown.
    void finish();

  private:
    std::ostream& err_;
    bool terminal_;
    std::size_t total_;
    std::string unit_;
    Clock clock_;
    std::chrono::steady_clock::time_point start_;
    std::chrono::steady_clock::time_point shown_{};
    std::size_t width_ = 0;
};

} // namespace quorvane
