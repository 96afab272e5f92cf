// SPDX-License-Identifier: GPL-3.0-or-later
#include "SoundCues.h"

#include "ProgramFolder.h"
#include "fakes/RecordingSoundPlayer.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSoundEffect>

#include <gtest/gtest.h>

#include <fstream>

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

// Waits for an effect to finish loading, one way or the other.
QSoundEffect::Status settle(const QSoundEffect& effect)
{
    QElapsedTimer waited;
    waited.start();
    while (effect.status() == QSoundEffect::Loading || effect.status() == QSoundEffect::Null) {
        if (waited.elapsed() > 10000)
            break;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return effect.status();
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
    auto player = makeCuePlayer(RunningProgramFile().parent_path());
    for (int id = 0; id < SoundCueCount; ++id)
        EXPECT_EQ(settle(*player->effect(id)), QSoundEffect::Ready) << soundFileName(static_cast<SoundCue>(id));
    SoundCues cues(*player);
    cues.PlaySoundCue(SoundCue::WordPlaced); // must return at once, device or not
    cues.PlaySoundCue(SoundCue::Winner);
}

TEST_F(RealSoundPlayer, MissingOrInvalidFilesStaySilentAndNeverBlock)
{
    const auto folder = std::filesystem::temp_directory_path() / "quorvane-no-cues";
    std::filesystem::create_directories(folder);
    {
        std::ofstream(folder / "NoFit.wav") << "not a wave file";
    }
    auto player = makeCuePlayer(folder);
    EXPECT_EQ(settle(*player->effect(0)), QSoundEffect::Error);
    EXPECT_EQ(settle(*player->effect(4)), QSoundEffect::Error);
    SoundCues cues(*player);
    for (int id = 0; id < SoundCueCount; ++id)
        cues.PlaySoundCue(static_cast<SoundCue>(id));
    std::filesystem::remove_all(folder);
}

} // namespace
} // namespace quorvane
