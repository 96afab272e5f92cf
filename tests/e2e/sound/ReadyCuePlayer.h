// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "SoundCues.h"

#include <QCoreApplication>
#include <QEventLoop>

#include <chrono>
#include <filesystem>
#include <memory>

namespace quorvane::probe {

// The game's cue player made ready as the game makes it ready at the
// player's first press or key, before any cue.
inline std::unique_ptr<DeferredSoundPlayer> readyCuePlayer(const std::filesystem::path& programFolder)
{
    auto player = makeCuePlayer(programFolder);
    player->prepare();
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!player->ready() && std::chrono::steady_clock::now() < until)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    return player;
}

} // namespace quorvane::probe
