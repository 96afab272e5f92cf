// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "SoundPlayer.h"

#include <string>
#include <vector>

namespace quorvane::testing {

// Records what the game asked the sound player to do, as "start N" and
// "stop N" in order.
class RecordingSoundPlayer final : public SoundPlayer {
public:
    void start(int index) override { calls.push_back("start " + std::to_string(index)); }
    void stop(int index) override { calls.push_back("stop " + std::to_string(index)); }

    std::vector<std::string> calls;
};

} // namespace quorvane::testing
