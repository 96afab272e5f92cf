// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "SoundCue.h"
#include "SoundPlayer.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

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

// The cue files in the program's folder, in the order of the cue ids.
std::vector<std::filesystem::path> cueFiles(const std::filesystem::path& programFolder);

// The game's player of the five cues: the real player, loaded from the
// module beside the program when it is first needed (see
// DeferredSoundPlayer).
std::unique_ptr<DeferredSoundPlayer> makeCuePlayer(const std::filesystem::path& programFolder);

} // namespace quorvane
