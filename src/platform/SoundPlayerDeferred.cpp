// SPDX-License-Identifier: GPL-3.0-or-later
#include "SoundPlayer.h"

#include <QLibrary>
#include <QMetaObject>
#include <QObject>
#include <QString>

namespace quorvane {

namespace {

// The module's one entry point (see SoundPlayerModule.cpp).
using MakePlayer = SoundPlayer* (*)(const std::vector<std::filesystem::path>* files);
constexpr const char* MakePlayerName = "quorvaneMakeSoundPlayer";

} // namespace

DeferredSoundPlayer::DeferredSoundPlayer(std::filesystem::path module, std::vector<std::filesystem::path> files)
    : module_(std::move(module)), files_(std::move(files)),
      library_(std::make_unique<QLibrary>(QString::fromStdString(module_.string()))),
      context_(std::make_unique<QObject>())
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
    QLibrary* library = library_.get();
    QObject* context = context_.get();
    loading_ = std::thread([this, library, context] {
        library->load();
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
    if (!library_->isLoaded() && !library_->load())
        return;
    const auto make = reinterpret_cast<MakePlayer>(library_->resolve(MakePlayerName));
    if (make)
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
