// SPDX-License-Identifier: GPL-3.0-or-later
// The game's cue player heard through a real sound server: each sequence of
// cues is played as the game plays it, the server's output is recorded, and
// every cue must be heard whole from its start, sample for sample, unless
// the next cue cuts it off, in which case it must be heard until then and
// no longer.
//
// Run by tests/e2e/sound.sh, which provides the server: QUORVANE_SOUND_SINK
// names its output, whose monitor is recorded, and QUORVANE_SOUND_ARTIFACTS,
// when set, a folder for the recordings and the table of cues.

#include "ReadyCuePlayer.h"
#include "SoundProbe.h"

#include "ProgramFolder.h"
#include "SoundCues.h"
#include "WaveFile.h"

#include <QAudioDevice>
#include <QCoreApplication>
#include <QEventLoop>
#include <QMediaDevices>
#include <QTimer>

#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include <sys/wait.h>

namespace quorvane {
namespace {

using namespace std::chrono_literals;
using probe::Clock;

// A cue played `atMs` after the sequence starts; `busyMs` keeps the caller
// busy right after it, as building a new puzzle does. Steps with the same
// `atMs` are played in one go, one after the other.
struct Step {
    SoundCue cue;
    int atMs;
    int busyMs = 0;
};

struct Sequence {
    const char* name;
    std::vector<Step> steps;
};

std::vector<Step> tenWordPlaced()
{
    std::vector<Step> steps;
    for (int i = 0; i < 10; ++i)
        steps.push_back({SoundCue::WordPlaced, 500 * i});
    return steps;
}

const Sequence Sequences[] = {
    {"TenWordPlacedHalfASecondApart", tenWordPlaced()},
    {"PickBackUpThenDoubleClickAtOnce", {{SoundCue::PickBackUp, 0}, {SoundCue::DoubleClick, 0}}},
    {"NoFitCutByWordPlaced", {{SoundCue::NoFit, 0}, {SoundCue::WordPlaced, 100}}},
    // A short game: a new puzzle that takes 300 ms to build (PickBackUp
    // before, DoubleClick after), drops that fit and do not, a tile lifted
    // again, quick placements that cut each other off, and the solving drop,
    // where Winner cuts off WordPlaced at once.
    {"PuzzleLikeGame",
     {{SoundCue::PickBackUp, 0, 300},
      {SoundCue::DoubleClick, 0},
      {SoundCue::NoFit, 1100},
      {SoundCue::WordPlaced, 1700},
      {SoundCue::PickBackUp, 2300},
      {SoundCue::WordPlaced, 2800},
      {SoundCue::WordPlaced, 3000},
      {SoundCue::WordPlaced, 3200},
      {SoundCue::NoFit, 3900},
      {SoundCue::WordPlaced, 4000},
      {SoundCue::WordPlaced, 4600},
      {SoundCue::Winner, 4600}}},
    // New puzzles one after another, each taking its own time to build.
    {"NewPuzzlesInARow",
     {{SoundCue::PickBackUp, 0, 40},
      {SoundCue::DoubleClick, 0},
      {SoundCue::PickBackUp, 700, 120},
      {SoundCue::DoubleClick, 700},
      {SoundCue::PickBackUp, 1400, 250},
      {SoundCue::DoubleClick, 1400}}},
};

std::filesystem::path programFolder()
{
    return RunningProgramFile().parent_path();
}

std::string environment(const char* name, const char* otherwise)
{
    const char* value = std::getenv(name);
    return value && *value ? value : otherwise;
}

// The cue files as 16-bit mono samples, which is what the game ships.
struct CueSounds {
    int sampleRate = 0;
    std::vector<std::vector<std::int16_t>> samples;
};

CueSounds loadCues()
{
    CueSounds cues;
    for (int id = 0; id < SoundCueCount; ++id) {
        const auto wave = readWaveFile(programFolder() / soundFileName(static_cast<SoundCue>(id)));
        if (!wave || wave->channels != 1 || wave->encoding != SampleEncoding::SignedInt16 ||
            (cues.sampleRate && cues.sampleRate != wave->sampleRate))
            return {};
        cues.sampleRate = wave->sampleRate;
        std::vector<std::int16_t> samples(wave->frameCount());
        std::memcpy(samples.data(), wave->frames.data(), samples.size() * 2);
        cues.samples.push_back(std::move(samples));
    }
    return cues;
}

struct Played {
    SoundCue cue;
    Clock::time_point calledAt;
};

// Plays the steps through the game's own cue player on the event loop, as
// the game does: steps at the same moment run in one go, as in one handler
// of the game. The event loop runs on until `tail` after the last step.
std::vector<Played> play(const std::vector<Step>& steps, SoundCues& cues, std::chrono::milliseconds tail)
{
    std::vector<Played> played;
    QEventLoop loop;
    for (std::size_t first = 0; first < steps.size();) {
        std::size_t end = first;
        while (end < steps.size() && steps[end].atMs == steps[first].atMs)
            ++end;
        QTimer::singleShot(
            std::chrono::milliseconds(steps[first].atMs), Qt::PreciseTimer, &loop, [&, first, end] {
                for (std::size_t i = first; i < end; ++i) {
                    played.push_back({steps[i].cue, Clock::now()});
                    cues.PlaySoundCue(steps[i].cue);
                    const auto busyUntil = Clock::now() + std::chrono::milliseconds(steps[i].busyMs);
                    while (Clock::now() < busyUntil) {
                    }
                }
                if (played.size() == steps.size())
                    QTimer::singleShot(tail, &loop, &QEventLoop::quit);
            });
        first = end;
    }
    loop.exec();
    return played;
}

class SoundCheck : public ::testing::TestWithParam<Sequence> {};

TEST_P(SoundCheck, EveryCueIsHeardWholeUnlessTheNextCutsItOff)
{
    const Sequence& sequence = GetParam();
    const CueSounds sounds = loadCues();
    ASSERT_FALSE(sounds.samples.empty()) << "the cue files beside the program cannot be read";

    auto player = probe::readyCuePlayer(programFolder());
    SoundCues cues(*player);
    probe::MonitorRecording recording(probe::monitorOf(environment("QUORVANE_SOUND_SINK", "")),
                                      sounds.sampleRate);
    ASSERT_TRUE(recording.waitForSamples(5s)) << "parec delivers nothing from the monitor";
    std::this_thread::sleep_for(200ms);

    const auto played = play(sequence.steps, cues, 2000ms);
    recording.stop();
    const auto samples = recording.samples();
    const int rate = sounds.sampleRate;

    std::ostringstream table;
    for (std::size_t i = 0; i < played.size(); ++i) {
        const auto& sound = sounds.samples[static_cast<std::size_t>(played[i].cue)];
        const double length = static_cast<double>(sound.size()) / rate;
        // The cue starts at a sample played after its call, so it lies in a
        // block that arrived after it, and within 250 ms, or it counts as not
        // heard. If the next cue comes before this one is over, it cuts this
        // one off; then this one must have started before the next call.
        double expected = length;
        std::int64_t until = recording.firstSampleArrivingFrom(played[i].calledAt + 250ms);
        if (i + 1 < played.size()) {
            const std::chrono::duration<double> gap = played[i + 1].calledAt - played[i].calledAt;
            expected = std::min(length, gap.count());
            until = std::min(until, recording.firstSampleArrivingFrom(played[i + 1].calledAt) - 1);
        }
        const auto heard = probe::findSound(samples, sound, rate,
                                            recording.firstSampleArrivingFrom(played[i].calledAt), until);
        const double latencyMs =
            std::chrono::duration<double, std::milli>(recording.arrivalOf(heard.onset) - played[i].calledAt)
                .count();
        char row[200];
        std::snprintf(row, sizeof row, "%-32s %-16s %8.3f %8.3f %8s\n", sequence.name,
                      soundFileName(played[i].cue), expected, heard.seconds,
                      heard.found ? (std::to_string(static_cast<int>(latencyMs + 0.5)) + " ms").c_str()
                                  : "-");
        table << row;

        if (expected == length) {
            // Heard whole, sample for sample.
            EXPECT_TRUE(heard.found) << "not heard: " << row;
            EXPECT_GE(heard.seconds, length - 0.001) << row;
        } else {
            // Heard until the next cue, give or take the difference of the
            // two cues' start latencies; one cut off at once may never be
            // heard at all.
            constexpr double Slack = 0.02;
            EXPECT_TRUE(heard.found || expected < Slack) << "not heard: " << row;
            EXPECT_GE(heard.seconds, expected - Slack) << row;
            EXPECT_LE(heard.seconds, expected + Slack) << row;
        }
    }
    std::printf("%-32s %-16s %8s %8s %8s\n%s", "sequence", "cue", "expected", "heard", "start",
                table.str().c_str());

    const auto artifacts = environment("QUORVANE_SOUND_ARTIFACTS", "");
    if (!artifacts.empty()) {
        std::filesystem::create_directories(artifacts);
        probe::writeWave(artifacts + "/" + sequence.name + ".wav", samples, rate);
        std::ofstream(artifacts + "/sound-cues.txt", std::ios::app) << table.str();
    }
}

INSTANTIATE_TEST_SUITE_P(CuePlayer, SoundCheck, ::testing::ValuesIn(Sequences),
                         [](const ::testing::TestParamInfo<Sequence>& param) { return param.param.name; });

// Runs a shell command and gives its output, less the last line break, and
// its wait status in `status` if asked (-1 if it could not be run).
std::string output(const std::string& command, int* status = nullptr)
{
    std::string text;
    int ended = -1;
    if (FILE* pipe = ::popen(command.c_str(), "r")) {
        char buffer[256];
        while (std::fgets(buffer, sizeof buffer, pipe))
            text += buffer;
        ended = ::pclose(pipe);
    }
    if (status)
        *status = ended;
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
        text.pop_back();
    return text;
}

bool defaultOutputBecomes(const std::string& name)
{
    const auto until = Clock::now() + 5s;
    while (Clock::now() < until) {
        if (QMediaDevices::defaultAudioOutput().id().toStdString() == name)
            return true;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return false;
}

// An output the cues have played to goes away (a headset unplugged): the
// next cue goes to the new default output, whole, and the call returns.
TEST(OutputGoneAway, TheNextCuePlaysOnTheNewDefaultOutput)
{
    const std::string sink = environment("QUORVANE_SOUND_SINK", "");
    ASSERT_FALSE(sink.empty()) << "QUORVANE_SOUND_SINK names no output";
    const CueSounds sounds = loadCues();
    ASSERT_FALSE(sounds.samples.empty());
    const std::string module = output("pactl load-module module-null-sink sink_name=quorvane_other rate=" +
                                      std::to_string(sounds.sampleRate) + " channels=1 norewinds=1");
    ASSERT_FALSE(module.empty()) << "no second output could be made";
    output("pactl set-default-sink quorvane_other");
    ASSERT_TRUE(defaultOutputBecomes("quorvane_other"));

    auto player = probe::readyCuePlayer(programFolder());
    SoundCues cues(*player);
    play({{SoundCue::WordPlaced, 0}}, cues, 400ms);

    output("pactl set-default-sink " + sink);
    output("pactl unload-module " + module);
    ASSERT_TRUE(defaultOutputBecomes(sink));
    probe::MonitorRecording recording(probe::monitorOf(sink), sounds.sampleRate);
    ASSERT_TRUE(recording.waitForSamples(5s)) << "parec delivers nothing from the monitor";

    // Should the call wait for ever, the test ends rather than hangs.
    std::atomic<bool> returned{false};
    std::thread watchdog([&] {
        const auto until = Clock::now() + 20s;
        while (!returned && Clock::now() < until)
            std::this_thread::sleep_for(10ms);
        if (!returned) {
            std::fprintf(stderr, "PlaySoundCue did not return\n");
            std::_Exit(1);
        }
    });
    const auto played = play({{SoundCue::WordPlaced, 0}}, cues, 600ms);
    returned = true;
    watchdog.join();
    recording.stop();

    const auto& sound = sounds.samples[static_cast<std::size_t>(SoundCue::WordPlaced)];
    const auto heard = probe::findSound(recording.samples(), sound, sounds.sampleRate,
                                        recording.firstSampleArrivingFrom(played[0].calledAt),
                                        recording.firstSampleArrivingFrom(played[0].calledAt + 250ms));
    EXPECT_TRUE(heard.found);
    EXPECT_GE(heard.seconds, static_cast<double>(sound.size()) / sounds.sampleRate - 0.001);
}

// What this program does when run as EndingRightAfterACue's child: the
// game's last moments when the player quits while cues still play. Its cue
// player goes first, then the application, then the process ends.
constexpr const char* CueThenEnd = "--cue-then-end";

int cueThenEnd(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    auto player = probe::readyCuePlayer(programFolder());
    if (!player->ready())
        return 3;
    SoundCues cues(*player);
    cues.PlaySoundCue(SoundCue::WordPlaced);
    cues.PlaySoundCue(SoundCue::Winner);
    return 0;
}

// Ending the program at once after a cue ends it cleanly: no abort or crash
// as the connection to the sound server is torn down. Which run would fail
// is a matter of timing between threads, so it is run many times.
TEST(EndingRightAfterACue, TheProgramEndsCleanlyEveryTime)
{
    const int runs = std::atoi(environment("QUORVANE_SOUND_EXIT_RUNS", "200").c_str());
    const std::string command = "'" + RunningProgramFile().string() + "' " + CueThenEnd + " 2>&1";
    int failed = 0;
    for (int run = 1; run <= runs && failed < 3; ++run) {
        int status = -1;
        const std::string text = output(command, &status);
        if (status == -1 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            ++failed;
            ADD_FAILURE() << "run " << run << " ended with status " << status << ":\n" << text;
        }
    }
}

} // namespace
} // namespace quorvane

int main(int argc, char** argv)
{
    if (argc == 2 && std::strcmp(argv[1], quorvane::CueThenEnd) == 0)
        return quorvane::cueThenEnd(argc, argv);
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
