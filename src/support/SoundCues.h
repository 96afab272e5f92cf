// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "SoundCue.h"
#include "SoundPlayer.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>

namespace quorvane {

// The wave file of a cue, as it lies beside the program.
const char* soundFileName(SoundCue cue);

// Plays the cues. A new cue cuts off the one still playing, so at most one
// cue of the game sounds at a time; nothing ever waits for a sound.
class SoundCues {
public:
    explicit SoundCues(SoundPlayer& player) : player_(player) {}

    void PlaySoundCue(SoundCue cue);

private:
    SoundPlayer& player_;
    std::optional<SoundCue> last_;
};

// The real player for the five cue files in the program's folder.
std::unique_ptr<QtSoundPlayer> makeCuePlayer(const std::filesystem::path& programFolder);

} // namespace quorvane
