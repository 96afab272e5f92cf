// SPDX-License-Identifier: GPL-3.0-or-later
// Start latency of the game's sound cues: the time from PlaySoundCue to the
// cue's first sample at a real sound server's output, read from a recording
// of the output's monitor (Google Benchmark, manual time). Run it through
// bench/sound/latency.sh, which provides the server.
//
// Each iteration lets the last cue end, or, for the "cut" runs, starts NoFit
// 100 ms before, so the cue measured cuts another off as in play. Beside the
// mean time, the counters give the median and the largest latency and how
// long the call itself kept the caller.

#include "ReadyCuePlayer.h"
#include "SoundProbe.h"

#include "ProgramFolder.h"
#include "SoundCues.h"
#include "WaveFile.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

using namespace quorvane;
using namespace std::chrono_literals;
using probe::Clock;

void runEventsFor(std::chrono::milliseconds wait)
{
    QEventLoop loop;
    QTimer::singleShot(wait, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n == 0 ? 0 : n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

void BM_CueStartLatency(benchmark::State& state)
{
    const auto cue = static_cast<SoundCue>(state.range(0));
    const bool cutting = state.range(1) != 0;
    const auto folder = RunningProgramFile().parent_path();
    const auto wave = readWaveFile(folder / soundFileName(cue));
    if (!wave || wave->channels != 1 || wave->encoding != SampleEncoding::SignedInt16) {
        state.SkipWithError("the cue file cannot be read");
        return;
    }
    std::vector<std::int16_t> sound(wave->frameCount());
    std::memcpy(sound.data(), wave->frames.data(), sound.size() * 2);

    auto player = probe::readyCuePlayer(folder);
    SoundCues cues(*player);
    const char* sink = std::getenv("QUORVANE_SOUND_SINK");
    probe::MonitorRecording recording(probe::monitorOf(sink ? sink : ""), wave->sampleRate);
    if (!recording.waitForSamples(5s)) {
        state.SkipWithError("parec delivers nothing from the monitor");
        return;
    }

    std::vector<double> latencies;
    std::vector<double> calls;
    for (auto _ : state) {
        if (cutting) {
            runEventsFor(300ms);
            cues.PlaySoundCue(SoundCue::NoFit);
            runEventsFor(100ms);
        } else {
            runEventsFor(400ms);
        }
        const auto called = Clock::now();
        cues.PlaySoundCue(cue);
        calls.push_back(std::chrono::duration<double, std::milli>(Clock::now() - called).count());
        runEventsFor(300ms);

        const auto heard = probe::findSound(recording.samples(), sound, wave->sampleRate,
                                            recording.firstSampleArrivingFrom(called),
                                            recording.firstSampleArrivingFrom(called + 250ms));
        if (!heard.found) {
            state.SkipWithError("the cue was not heard within 250 ms");
            break;
        }
        const std::chrono::duration<double> latency = recording.arrivalOf(heard.onset) - called;
        latencies.push_back(latency.count() * 1000);
        state.SetIterationTime(std::max(latency.count(), 0.0));
    }
    if (latencies.empty())
        return;
    state.counters["median_ms"] = median(latencies);
    state.counters["max_ms"] = *std::max_element(latencies.begin(), latencies.end());
    state.counters["call_median_ms"] = median(calls);
    state.counters["call_max_ms"] = *std::max_element(calls.begin(), calls.end());
}

BENCHMARK(BM_CueStartLatency)
    ->ArgNames({"cue", "cutting"})
    ->Args({static_cast<int>(SoundCue::WordPlaced), 0})
    ->Args({static_cast<int>(SoundCue::DoubleClick), 0})
    ->Args({static_cast<int>(SoundCue::WordPlaced), 1})
    ->UseManualTime()
    ->Iterations(20)
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
