// SPDX-License-Identifier: GPL-3.0-or-later
#include "SoundPlayer.h"

#include <QSoundEffect>
#include <QUrl>

namespace quorvane {

// Keeps one QSoundEffect per file, in the order given, so a sound's number is its place in that
// list. Starting or stopping a number outside the list does nothing.
QtSoundPlayer::QtSoundPlayer(const std::vector<QString>& files)
{
    for (const QString& file : files) {
        auto effect = std::make_unique<QSoundEffect>();
        effect->setSource(QUrl::fromLocalFile(file));
        effects_.push_back(std::move(effect));
    }
}

// Defined here, where QSoundEffect is a complete type, because unique_ptr needs that to delete the
// effects.
QtSoundPlayer::~QtSoundPlayer() = default;

void QtSoundPlayer::start(int index)
{
    if (index >= 0 && static_cast<std::size_t>(index) < effects_.size())
        effects_[static_cast<std::size_t>(index)]->play();
}

void QtSoundPlayer::stop(int index)
{
    if (index >= 0 && static_cast<std::size_t>(index) < effects_.size())
        effects_[static_cast<std::size_t>(index)]->stop();
}

const QSoundEffect* QtSoundPlayer::effect(int index) const
{
    // Unlike start() and stop(), at() throws std::out_of_range for a bad index.
    return effects_.at(static_cast<std::size_t>(index)).get();
}

} // namespace quorvane
