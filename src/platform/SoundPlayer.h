// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <array>
#include <memory>
#include <vector>

class QSoundEffect;

namespace quorvane {

// Plays a fixed set of short sounds, numbered from 0, in the background.
// The caller never waits and never learns whether a sound played.
class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;

    // Starts sound `index` from its beginning.
    virtual void start(int index) = 0;
    // Stops sound `index` if it is playing.
    virtual void stop(int index) = 0;
};

// The real player: one QSoundEffect per file, loaded once up front. A file
// that is missing, unreadable or not a valid wave file simply stays silent,
// and so does a machine without an audio device.
class QtSoundPlayer final : public SoundPlayer {
public:
    explicit QtSoundPlayer(const std::vector<QString>& files);
    ~QtSoundPlayer() override;

    void start(int index) override;
    void stop(int index) override;

    // The effect of sound `index`, for checking that its file loaded.
    const QSoundEffect* effect(int index) const;

private:
    std::vector<std::unique_ptr<QSoundEffect>> effects_;
};

} // namespace quorvane
