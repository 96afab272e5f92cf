// SPDX-License-Identifier: GPL-3.0-or-later
#include "SoundCues.h"

#include <vector>

namespace quorvane {

// A cue's enum value serves both as the id given to the player and as its place in the list of
// files, so the two must stay in step. PlaySoundCue stops the cue it started last before starting
// the next.
const char* soundFileName(SoundCue cue)
{
    switch (cue) {
    case SoundCue::DoubleClick: return "DoubleClick.wav";
    case SoundCue::PickBackUp: return "PickBackUp.wav";
    case SoundCue::WordPlaced: return "WordPlaced.wav";
    case SoundCue::Winner: return "Winner.wav";
    case SoundCue::NoFit: return "NoFit.wav";
    }
    return "";
}

void SoundCues::PlaySoundCue(SoundCue cue)
{
    // last_ stays set after a cue has played out, so the player may be asked to stop one that is
    // already silent.
    if (last_)
        player_.stop(static_cast<int>(*last_));
    player_.start(static_cast<int>(cue));
    last_ = cue;
}

std::vector<std::filesystem::path> cueFiles(const std::filesystem::path& programFolder)
{
    std::vector<std::filesystem::path> files;
    for (int id = 0; id < SoundCueCount; ++id)
        files.push_back(programFolder / soundFileName(static_cast<SoundCue>(id)));
    return files;
}

std::unique_ptr<DeferredSoundPlayer> makeCuePlayer(const std::filesystem::path& programFolder)
{
    return std::make_unique<DeferredSoundPlayer>(programFolder / SoundPlayerModuleFile, cueFiles(programFolder));
}

} // namespace quorvane
