// SPDX-License-Identifier: GPL-3.0-or-later
#include "SoundProbe.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fstream>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

// Captures what a sound server plays by reading a parec child's raw output through a pipe, then
// searches the captured samples for a known sound. A reader thread appends samples and, under the
// same mutex, an entry holding the running sample total and arrival time. The time queries walk
// those entries to turn moments into sample indices and back. findSound works on the spans it is
// given and takes no lock. stop() ends the child first, which brings the pipe to its end and lets
// the reader finish.
extern char** environ;

namespace quorvane::probe {

// If the pipe or the spawn fails, pid_ stays -1 and no reader thread starts, so waitForSamples()
// returns false on its first pass.
MonitorRecording::MonitorRecording(std::string source, int sampleRate) : rate_(sampleRate)
{
    int pipeEnds[2];
    // Close-on-exec keeps both pipe ends out of the child; only the copy made by dup2 as its
    // standard output survives.
    if (::pipe2(pipeEnds, O_CLOEXEC) != 0)
        return;
    std::vector<std::string> args = {"parec",
                                     "--raw",
                                     "--device=" + source,
                                     "--format=s16le",
                                     "--rate=" + std::to_string(sampleRate),
                                     "--channels=1",
                                     "--latency-msec=5",
                                     "--client-name=quorvane-sound-probe"};
    std::vector<char*> argv;
    for (auto& arg : args)
        argv.push_back(arg.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    if (posix_spawnp(&pid_, "parec", &actions, nullptr, argv.data(), environ) != 0)
        pid_ = -1;
    // The parent must also close its write end: while it stays open, read() never reports end of
    // file and stop() would wait for ever in join().
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipeEnds[1]);
    if (pid_ < 0) {
        ::close(pipeEnds[0]);
        return;
    }
    reader_ = std::thread([this, fd = pipeEnds[0]] { readLoop(fd); });
}

MonitorRecording::~MonitorRecording()
{
    stop();
}

void MonitorRecording::readLoop(int fd)
{
    std::vector<char> block(4096);
    std::size_t carried = 0; // an odd byte left from the block before
    for (;;) {
        const ssize_t got = ::read(fd, block.data() + carried, block.size() - carried);
        // Stamped before taking the lock, so waiting for a caller that holds it does not make the
        // block look late.
        const auto arrived = Clock::now();
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break;
        const std::size_t bytes = carried + static_cast<std::size_t>(got);
        const std::size_t count = bytes / 2;
        {
            std::lock_guard lock(mutex_);
            const std::size_t before = samples_.size();
            samples_.resize(before + count);
            std::memcpy(samples_.data() + before, block.data(), count * 2); // s16le on a little-endian host
            blocks_.push_back({static_cast<std::int64_t>(samples_.size()), arrived});
        }
        // A read can split a sample. With 5 bytes, 2 samples are stored and the fifth byte moves
        // to block[0]; the next read then starts at offset 1.
        carried = bytes % 2;
        if (carried)
            block[0] = block[bytes - 1];
    }
    ::close(fd);
}

bool MonitorRecording::waitForSamples(std::chrono::milliseconds wait)
{
    const auto until = Clock::now() + wait;
    while (Clock::now() < until) {
        {
            std::lock_guard lock(mutex_);
            // A tenth of a second of sound must have arrived: 4410 samples at 44100 Hz.
            if (samples_.size() >= static_cast<std::size_t>(rate_ / 10))
                return true;
        }
        if (pid_ < 0)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

void MonitorRecording::stop()
{
    // Resetting pid_ after the wait lets the destructor call this again without signalling a
    // process already reaped.
    if (pid_ > 0) {
        ::kill(pid_, SIGTERM);
        int status = 0;
        ::waitpid(pid_, &status, 0);
        pid_ = -1;
    }
    if (reader_.joinable())
        reader_.join();
}

std::vector<std::int16_t> MonitorRecording::samples() const
{
    std::lock_guard lock(mutex_);
    return samples_;
}

std::int64_t MonitorRecording::firstSampleArrivingFrom(Clock::time_point t) const
{
    std::lock_guard lock(mutex_);
    std::int64_t start = 0;
    // With blocks ending at 240 and 480 that arrived at 10 and 15 ms, a `t` of 12 ms gives 240,
    // and 20 ms gives 480.
    for (const Block& block : blocks_) {
        if (block.arrived >= t)
            return start;
        start = block.end;
    }
    return start;
}

Clock::time_point MonitorRecording::arrivalOf(std::int64_t index) const
{
    std::lock_guard lock(mutex_);
    for (const Block& block : blocks_) {
        if (index < block.end)
            return block.arrived;
    }
    // An index past the end gets the last block's time; an empty recording gives the clock's
    // epoch.
    return blocks_.empty() ? Clock::time_point{} : blocks_.back().arrived;
}

Heard findSound(std::span<const std::int16_t> recording, std::span<const std::int16_t> sound, int sampleRate,
                std::int64_t from, std::int64_t until)
{
    Heard heard;
    const auto recorded = static_cast<std::int64_t>(recording.size());
    const auto length = static_cast<std::int64_t>(sound.size());
    // Where the sound starts, the recording holds its first 5 ms exactly (or
    // all of it, if it is shorter).
    const std::int64_t opening = std::min<std::int64_t>(length, sampleRate / 200);
    auto run = [&](std::int64_t at) {
        std::int64_t same = 0;
        while (same < length && at + same < recorded &&
               recording[static_cast<std::size_t>(at + same)] == sound[static_cast<std::size_t>(same)])
            ++same;
        return same;
    };
    // `until` is inclusive, and the first match wins even if a later one would run longer.
    for (std::int64_t at = std::max<std::int64_t>(from, 0); at <= until && at + opening <= recorded; ++at) {
        const std::int64_t same = run(at);
        if (same >= opening) {
            heard.found = true;
            heard.onset = at;
            heard.seconds = static_cast<double>(same) / sampleRate;
            break;
        }
    }
    return heard;
}

std::string monitorOf(const std::string& sink)
{
    return sink.empty() ? "@DEFAULT_MONITOR@" : sink + ".monitor";
}

void writeWave(const std::string& path, std::span<const std::int16_t> samples, int sampleRate)
{
    std::ofstream out(path, std::ios::binary);
    auto put32 = [&](std::uint32_t v) {
        for (int i = 0; i < 4; ++i)
            out.put(static_cast<char>(v >> (8 * i) & 0xff));
    };
    auto put16 = [&](std::uint16_t v) {
        out.put(static_cast<char>(v & 0xff));
        out.put(static_cast<char>(v >> 8));
    };
    const auto bytes = static_cast<std::uint32_t>(samples.size() * 2);
    out.write("RIFF", 4);
    // The RIFF size leaves out its own first 8 bytes: 44 header bytes less 8 is 36, plus the
    // samples.
    put32(36 + bytes);
    out.write("WAVEfmt ", 8);
    put32(16);
    put16(1);
    put16(1);
    put32(static_cast<std::uint32_t>(sampleRate));
    put32(static_cast<std::uint32_t>(sampleRate) * 2);
    put16(2);
    put16(16);
    out.write("data", 4);
    put32(bytes);
    for (const auto s : samples)
        put16(static_cast<std::uint16_t>(s));
}

} // namespace quorvane::probe
