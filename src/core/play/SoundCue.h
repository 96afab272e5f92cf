// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

namespace quorvane {

// The game's five audible cues; the numbers are the cue ids. Plain C++, so
// that the rules can name the cues they ask for without the sound player.
enum class SoundCue : std::uint8_t {
    DoubleClick = 0,
    PickBackUp = 1,
    WordPlaced = 2,
    Winner = 3,
    NoFit = 4,
};

inline constexpr int SoundCueCount = 5;

} // namespace quorvane
