// SPDX-License-Identifier: GPL-3.0-or-later
#include "SoundPlayer.h"

#include "ProgramModule.h"

#include <QMetaObject>
#include <QObject>

namespace quorvane {

namespace {

// The module's one entry point (see SoundPlayerModule.cpp).
using MakePlayer = SoundPlayer* (*)(const std::vector<std::filesystem::path>* files);
constexpr const char* MakePlayerName = "quorvaneMakeSoundPlayer";

} // namespace

DeferredSoundPlayer::DeferredSoundPlayer(std::filesystem::path module, std::vector<std::filesystem::path> files)
    : files_(std::move(files)), module_(std::make_unique<ProgramModule>(module)), context_(std::make_unique<QObject>())
{
}

DeferredSoundPlayer::~DeferredSoundPlayer()
{
    if (loading_.joinable())
        loading_.join();
    // The real player goes before the module that holds its code; the module
    // itself stays loaded (its Qt objects may still have events queued).
    player_.reset();
}

void DeferredSoundPlayer::prepare()
{
    if (preparing_ || finished_)
        return;
    preparing_ = true;
    // Loading the libraries is the slow part and touches nothing of Qt's
    // objects, so it runs beside the event loop; the player, whose objects
    // belong to this thread, is made back here. The call back is dropped if
    // this player is gone by then.
    ProgramModule* module = module_.get();
    QObject* context = context_.get();
    loading_ = std::thread([this, module, context] {
        module->load();
        QMetaObject::invokeMethod(context, [this] { finish(); }, Qt::QueuedConnection);
    });
}

void DeferredSoundPlayer::finish()
{
    if (finished_)
        return;
    if (loading_.joinable())
        loading_.join();
    finished_ = true;
    if (const auto make = module_->entry<MakePlayer>(MakePlayerName))
        player_.reset(make(&files_));
}

void DeferredSoundPlayer::start(int index)
{
    if (!finished_)
        finish(); // a cue before prepare() was asked for, or before it was done
    if (player_)
        player_->start(index);
}

void DeferredSoundPlayer::stop(int index)
{
    if (player_)
        player_->stop(index);
}

} // namespace quorvane
