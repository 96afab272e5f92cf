// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Listens to what a sound server really plays: records the monitor of its
// output with parec, and finds in the recording where a known sound starts
// and how much of it was played.

#include <chrono>
#include <cstdint>
#include <mutex>
#include <span>
#include <string>
#include <thread>
#include <vector>

#include <sys/types.h>

namespace quorvane::probe {

using Clock = std::chrono::steady_clock;

// Mono 16-bit recording of a PulseAudio source (the monitor of an output)
// through `parec`, started with the object and stopped by stop() or the
// destructor. Every block that arrives is stamped with the time it arrived,
// which ties the samples to the steady clock: a sample has been played by
// the time its block arrives, and parec asks for blocks of 5 ms.
class MonitorRecording {
  public:
    MonitorRecording(std::string source, int sampleRate);
    ~MonitorRecording();
    MonitorRecording(const MonitorRecording&) = delete;
    MonitorRecording& operator=(const MonitorRecording&) = delete;

    // Whether parec started and has delivered samples within `wait`.
    bool waitForSamples(std::chrono::milliseconds wait);
    void stop();

    int sampleRate() const { return rate_; }
    // A copy of the samples so far.
    std::vector<std::int16_t> samples() const;
    // The first sample of the first block that arrived at or after `t`: any
    // sample the server played from `t` on lies there or later. The number
    // of samples so far when no block arrived since.
    std::int64_t firstSampleArrivingFrom(Clock::time_point t) const;
    // When the block holding sample `index` arrived: the moment the sample
    // was known to have been played, a little after it was.
    Clock::time_point arrivalOf(std::int64_t index) const;

  private:
    void readLoop(int fd);

    int rate_;
    pid_t pid_ = -1;
    std::thread reader_;
    mutable std::mutex mutex_;
    std::vector<std::int16_t> samples_;
    struct Block {
        std::int64_t end; // the number of samples with this block
        Clock::time_point arrived;
    };
    std::vector<Block> blocks_;
};

// One known sound found in a recording.
struct Heard {
    bool found = false;
    std::int64_t onset = 0; // where its first sample lies in the recording
    double seconds = 0;     // how much of it the recording holds from there
};

// Looks for `sound` starting at a recording sample from `from` to `until`:
// the first place where the recording holds its opening 5 ms sample for
// sample, and how long the recording goes on holding it exactly. Both are at
// the same rate. The server must neither resample, mix nor change the
// volume: tools/sound-server.sh starts one whose output has the format of
// the game's cues.
Heard findSound(std::span<const std::int16_t> recording, std::span<const std::int16_t> sound, int sampleRate,
                std::int64_t from, std::int64_t until);

// The monitor of output `sink`, or of the default output if it is empty.
std::string monitorOf(const std::string& sink);

// Writes samples as a mono 16-bit wave file, for looking at afterwards.
void writeWave(const std::string& path, std::span<const std::int16_t> samples, int sampleRate);

} // namespace quorvane::probe
