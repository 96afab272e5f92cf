// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "SoundPlayer.h"

#include <QAudioDevice>

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

namespace quorvane {

// The real player. Every file is read and decoded once, up front, and each
// start hands the whole sound to the sound server at once through a fresh
// audio stream, so it plays to its end even while the caller is busy, and
// stop cuts it off at once. A file that is missing, not a regular file (a
// named pipe, a device, a folder), unreadable or not a wave file the player
// understands simply stays silent, and so does a machine without an audio
// device.
class QtSoundPlayer final : public SoundPlayer {
  public:
    // Plays through the system's default audio output, as it is at each
    // start: an output that goes away is never played to again.
    explicit QtSoundPlayer(const std::vector<std::filesystem::path>& files);
    // Plays through `output` only; through nothing if it is null.
    QtSoundPlayer(const std::vector<std::filesystem::path>& files, const QAudioDevice& output);
    ~QtSoundPlayer() override;

    void start(int index) override;
    void stop(int index) override;

    // Whether sound `index` was read and decoded, and so can be heard where
    // there is an audio output.
    bool loaded(int index) const;

  private:
    struct Sound;
    // Stops the sound's stream, if it is open, and notes when.
    void closeStream(Sound& sound);

    std::vector<std::unique_ptr<Sound>> sounds_;
    std::optional<QAudioDevice> output_; // none: the default output
    std::optional<std::chrono::steady_clock::time_point> lastClosed_;
};

} // namespace quorvane
