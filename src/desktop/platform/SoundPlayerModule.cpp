// SPDX-License-Identifier: GPL-3.0-or-later
// The module that DeferredSoundPlayer loads: the real player, with Qt
// Multimedia behind it.
#include "SoundPlayerQt.h"

#include <QMediaDevices>
#include <QtGlobal>

// Makes the real player for `files` and opens the way to the audio output,
// so that the first cue does not wait for the sound server's connection.
extern "C" Q_DECL_EXPORT quorvane::SoundPlayer* quorvaneMakeSoundPlayer(
    const std::vector<std::filesystem::path>* files)
{
    auto* player = new quorvane::QtSoundPlayer(*files);
    (void)QMediaDevices::defaultAudioOutput();
    return player;
}
