// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <memory>
#include <thread>
#include <vector>

class QObject;

namespace quorvane {

class ProgramModule;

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

// The file, beside the program, that holds the real player (QtSoundPlayer)
// and brings Qt Multimedia and the sound server's libraries with it.
inline constexpr const char* SoundPlayerModuleFile = "quorvane-sound.so";

// A player that loads the real one only when asked to, so that the program
// starts without Qt Multimedia, the sound server's libraries and the decoded
// sounds: prepare() loads the module on a thread of its own and then, back
// on the caller's thread, makes the real player and opens the way to the
// audio output; the program calls it at the player's first press or key,
// since every cue follows one. A start() before that makes it ready there
// and then. Where the module cannot be loaded the player stays silent.
class DeferredSoundPlayer final : public SoundPlayer {
  public:
    DeferredSoundPlayer(std::filesystem::path module, std::vector<std::filesystem::path> files);
    ~DeferredSoundPlayer() override;
    DeferredSoundPlayer(const DeferredSoundPlayer&) = delete;
    DeferredSoundPlayer& operator=(const DeferredSoundPlayer&) = delete;

    // Starts making the real player and returns at once; does nothing the
    // second time.
    void prepare();
    // Whether the real player has been made.
    bool ready() const { return player_ != nullptr; }

    void start(int index) override;
    void stop(int index) override;

  private:
    // Waits for the module, then makes the real player.
    void finish();

    std::vector<std::filesystem::path> files_;
    std::unique_ptr<ProgramModule> module_;
    std::unique_ptr<QObject> context_; // receives the call back from the loading thread
    std::thread loading_;
    bool preparing_ = false;
    bool finished_ = false;
    std::unique_ptr<SoundPlayer> player_;
};

} // namespace quorvane
