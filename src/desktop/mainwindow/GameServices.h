// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Clock.h"
#include "MessageBoxes.h"
#include "Random.h"
#include "SoundPlayer.h"

#include <QLocale>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

namespace quorvane {

// What the main window needs from the platform. The program passes the real
// services; tests pass fakes for the boxes, the clock and the sounds.
struct GameServices {
    // The program file beside which the dictionary and the cues lie.
    std::filesystem::path programFile;
    MessageBoxService& boxes;
    Clock& clock;
    // Makes the player of the five cues once the program's folder is known.
    std::function<std::unique_ptr<SoundPlayer>(const std::filesystem::path& programFolder)> makeSoundPlayer;
    // The desktop's number format, for showing and reading puzzle numbers.
    QLocale locale = QLocale();
    // Seeds the random generator of the puzzle numbers before one is drawn
    // at random (the puzzle maker's own is reset from each number). The
    // program seeds from the clock; a test may replay a sequence of its own.
    std::function<void(RandomGenerator&)> reseed = [](RandomGenerator& random) { random.reseed(); };
    // The first puzzle's number when the player named one (`quorvane N`);
    // otherwise start-up draws it at random.
    std::optional<std::int32_t> startNumber = std::nullopt;
};

} // namespace quorvane
