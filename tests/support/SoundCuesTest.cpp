// SPDX-License-Identifier: GPL-3.0-or-later
#include "SoundCues.h"
#include "SoundPlayerQt.h"

#include "ProgramFolder.h"
#include "fakes/RecordingSoundPlayer.h"

#include <QAudioDevice>
#include <QCoreApplication>
#include <QEventLoop>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quorvane {
namespace {

TEST(SoundCues, EachCueCutsOffTheOneBefore)
{
    testing::RecordingSoundPlayer player;
    SoundCues cues(player);
    cues.PlaySoundCue(SoundCue::PickBackUp);
    cues.PlaySoundCue(SoundCue::DoubleClick);
    cues.PlaySoundCue(SoundCue::WordPlaced);
    cues.PlaySoundCue(SoundCue::Winner);
    EXPECT_EQ(player.calls, (std::vector<std::string>{"start 1", "stop 1", "start 0", "stop 0", "start 2",
                                                      "stop 2", "start 3"}));
}

TEST(SoundCues, FileNamesFollowTheCueIds)
{
    const char* expected[] = {"DoubleClick.wav", "PickBackUp.wav", "WordPlaced.wav", "Winner.wav", "NoFit.wav"};
    for (int id = 0; id < SoundCueCount; ++id)
        EXPECT_STREQ(soundFileName(static_cast<SoundCue>(id)), expected[id]);
}

class RealSoundPlayer : public ::testing::Test {
  protected:
    static void SetUpTestSuite()
    {
        static int argc = 1;
        static char name[] = "sound_cue_tests";
        static char* argv[] = {name, nullptr};
        if (!QCoreApplication::instance())
            new QCoreApplication(argc, argv);
    }
};

TEST_F(RealSoundPlayer, TheFiveCueFilesBesideTheProgramLoad)
{
    QtSoundPlayer player(cueFiles(RunningProgramFile().parent_path()));
    for (int id = 0; id < SoundCueCount; ++id)
        EXPECT_TRUE(player.loaded(id)) << soundFileName(static_cast<SoundCue>(id));
    EXPECT_FALSE(player.loaded(SoundCueCount));
    SoundCues cues(player);
    cues.PlaySoundCue(SoundCue::WordPlaced); // returns at once, device or not
    cues.PlaySoundCue(SoundCue::Winner);
}

TEST_F(RealSoundPlayer, TheGamesPlayerLoadsTheRealOneFromItsModuleOnlyWhenAskedTo)
{
    // prepare() returns at once; the real player is made back on this
    // thread once the module is loaded.
    auto prepared = makeCuePlayer(RunningProgramFile().parent_path());
    EXPECT_FALSE(prepared->ready());
    prepared->prepare();
    EXPECT_FALSE(prepared->ready());
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!prepared->ready() && std::chrono::steady_clock::now() < until)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    EXPECT_TRUE(prepared->ready());
    SoundCues(*prepared).PlaySoundCue(SoundCue::NoFit);

    // A cue before it was asked for makes it ready there and then.
    auto unprepared = makeCuePlayer(RunningProgramFile().parent_path());
    unprepared->start(static_cast<int>(SoundCue::NoFit));
    EXPECT_TRUE(unprepared->ready());
    // Asked for and dropped before the module came: nothing is left waiting.
    auto dropped = makeCuePlayer(RunningProgramFile().parent_path());
    dropped->prepare();
    dropped.reset();
    QCoreApplication::processEvents();

    // Without its module it stays silent.
    DeferredSoundPlayer missing(RunningProgramFile().parent_path() / "no-such-module.so",
                                cueFiles(RunningProgramFile().parent_path()));
    missing.prepare();
    missing.start(0);
    missing.stop(0);
    EXPECT_FALSE(missing.ready());
}

TEST_F(RealSoundPlayer, FilesThatCannotBePlayedStaySilentAndAreNeverWaitedFor)
{
    const auto folder =
        std::filesystem::temp_directory_path() / ("quorvane-cues-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder / "Winner.wav"); // a folder
    std::ofstream(folder / "NoFit.wav") << "not a wave file";
    std::filesystem::copy_file(RunningProgramFile().parent_path() / "PickBackUp.wav",
                               folder / "PickBackUp.wav");
    const auto pipe = folder / "WordPlaced.wav";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    // DoubleClick.wav is missing.

    // Opening the named pipe for reading would wait for a writer. Someone
    // knocks as a writer all along: that succeeds only while a reader has
    // it open, and it lets a reader that waits go on, so the test fails
    // rather than hangs if the pipe is ever opened.
    std::atomic<bool> constructed{false};
    std::atomic<bool> pipeOpened{false};
    std::thread knocker([&] {
        while (!constructed) {
            const int fd = ::open(pipe.c_str(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0) {
                pipeOpened = true;
                ::close(fd);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    });
    auto player = std::make_unique<QtSoundPlayer>(cueFiles(folder));
    constructed = true;
    knocker.join();

    EXPECT_FALSE(pipeOpened) << "the named pipe was opened";
    const bool expected[] = {false, true, false, false, false};
    for (int id = 0; id < SoundCueCount; ++id)
        EXPECT_EQ(player->loaded(id), expected[id]) << soundFileName(static_cast<SoundCue>(id));
    SoundCues cues(*player);
    for (int id = 0; id < SoundCueCount; ++id)
        cues.PlaySoundCue(static_cast<SoundCue>(id));
    player.reset();
    std::filesystem::remove_all(folder);
}

TEST_F(RealSoundPlayer, WithoutAnAudioOutputNothingPlays)
{
    const std::vector<std::filesystem::path> files = {RunningProgramFile().parent_path() / "NoFit.wav"};
    QtSoundPlayer player(files, QAudioDevice());
    EXPECT_TRUE(player.loaded(0));
    player.start(0);
    player.stop(0);
    player.start(0);
}

} // namespace
} // namespace quorvane
