// SPDX-License-Identifier: GPL-3.0-or-later
#include "SoundPlayerQt.h"

#include "WaveFile.h"

#include <QAudioFormat>
#include <QAudioSink>
#include <QByteArray>
#include <QMediaDevices>
#include <QTimer>

#include <chrono>
#include <thread>

namespace quorvane {

namespace {

using std::chrono::milliseconds;

// The buffer each stream asks the sound server for. It is asked for anew on
// every start: Qt 6.4's PulseAudio output otherwise asks each new stream of
// a sink for the buffer the server granted the stream before, the server
// grants less than it is asked for, and after a few starts the buffer is too
// small for a single write, so the stream stays silent.
constexpr milliseconds StreamBuffer{40};

// How long a stream stays open after its sound has been handed over: the
// length of the sound, the buffer, and a margin for the server. Closing a
// stream drops whatever the server still holds of it, so it is closed only
// when the next sound cuts it off or well after it is over.
constexpr milliseconds ReleaseMargin{250};

// How long the sound server is given to finish with a stream after it is
// closed. Qt 6.4 tears its connection to the server down at exit without
// stopping the thread that serves it; if the server still answers for a
// stream just closed, that thread reads what is being freed and the program
// aborts or crashes as it ends. The answers come within a few milliseconds
// on an idle machine; on a busy one, or under the sanitizers, 50 ms was
// sometimes too short: at a load of 3.4 under the sanitizers one exit in 200
// failed with 50 ms, none in 500 with 200 ms (docs/PERFORMANCE.md).
constexpr milliseconds ServerSettles{200};

QAudioFormat formatOf(const WaveSound& sound)
{
    QAudioFormat format;
    format.setSampleRate(sound.sampleRate);
    format.setChannelConfig(QAudioFormat::defaultChannelConfigForChannelCount(sound.channels));
    format.setChannelCount(sound.channels);
    switch (sound.encoding) {
    case SampleEncoding::UnsignedInt8: format.setSampleFormat(QAudioFormat::UInt8); break;
    case SampleEncoding::SignedInt16: format.setSampleFormat(QAudioFormat::Int16); break;
    case SampleEncoding::SignedInt32: format.setSampleFormat(QAudioFormat::Int32); break;
    case SampleEncoding::Float32: format.setSampleFormat(QAudioFormat::Float); break;
    }
    return format;
}

} // namespace

struct QtSoundPlayer::Sound {
    QAudioFormat format;
    QByteArray frames; // empty when the file could not be read or decoded
    milliseconds length{0};
    std::unique_ptr<QAudioSink> sink; // made on the first start, for `output`
    QAudioDevice output;
    QTimer release; // closes the stream once the sound is over
};

QtSoundPlayer::QtSoundPlayer(const std::vector<std::filesystem::path>& files)
{
    for (const auto& file : files) {
        auto sound = std::make_unique<Sound>();
        if (const auto wave = readWaveFile(file)) {
            sound->format = formatOf(*wave);
            sound->frames = QByteArray(reinterpret_cast<const char*>(wave->frames.data()),
                                       static_cast<qsizetype>(wave->frames.size()));
            sound->length = milliseconds(static_cast<long long>(wave->seconds() * 1000.0 + 0.5));
        }
        sound->release.setSingleShot(true);
        QObject::connect(&sound->release, &QTimer::timeout, [this, s = sound.get()] { closeStream(*s); });
        sounds_.push_back(std::move(sound));
    }
}

QtSoundPlayer::QtSoundPlayer(const std::vector<std::filesystem::path>& files, const QAudioDevice& output)
    : QtSoundPlayer(files)
{
    output_ = output;
}

QtSoundPlayer::~QtSoundPlayer()
{
    // The player goes as the program ends: its streams are closed, and the
    // server is given its moment to finish with them first.
    for (const auto& sound : sounds_)
        closeStream(*sound);
    if (lastClosed_) {
        const auto settled = *lastClosed_ + ServerSettles;
        if (std::chrono::steady_clock::now() < settled)
            std::this_thread::sleep_until(settled);
    }
}

void QtSoundPlayer::closeStream(Sound& sound)
{
    sound.release.stop();
    if (sound.sink && sound.sink->state() != QAudio::StoppedState) {
        sound.sink->stop();
        lastClosed_ = std::chrono::steady_clock::now();
    }
}

void QtSoundPlayer::start(int index)
{
    if (!loaded(index))
        return;
    Sound& sound = *sounds_[static_cast<std::size_t>(index)];
    closeStream(sound);

    // Qt 6.4 waits for ever for a stream to an output that has gone away, so
    // the output is looked up anew each time.
    const QAudioDevice output = output_ ? *output_ : QMediaDevices::defaultAudioOutput();
    if (output.isNull())
        return;
    if (sound.sink && sound.output != output) {
        // Deleted later: a sink's destructor runs the event loop.
        sound.sink.release()->deleteLater();
    }
    if (!sound.sink) {
        sound.sink = std::make_unique<QAudioSink>(output, sound.format);
        sound.output = output;
    }

    sound.sink->setBufferSize(sound.format.bytesForDuration(std::chrono::microseconds(StreamBuffer).count()));
    QIODevice* stream = sound.sink->start();
    if (!stream || sound.sink->error() != QAudio::NoError) {
        closeStream(sound);
        return;
    }
    // The whole sound goes to the server at once, so it plays to its end
    // whatever the caller does meanwhile. The server starts a stream once its
    // buffer has filled, so a sound shorter than the buffer is followed by
    // silence up to it.
    stream->write(sound.frames);
    const qsizetype shortBy = sound.sink->bufferSize() - sound.frames.size();
    if (shortBy > 0) {
        const qsizetype frame = sound.format.bytesPerFrame();
        const char silence = sound.format.sampleFormat() == QAudioFormat::UInt8 ? '\x80' : '\0';
        stream->write(QByteArray((shortBy + frame - 1) / frame * frame, silence));
    }
    sound.release.start(sound.length + 2 * StreamBuffer + ReleaseMargin);
}

void QtSoundPlayer::stop(int index)
{
    if (index < 0 || static_cast<std::size_t>(index) >= sounds_.size())
        return;
    closeStream(*sounds_[static_cast<std::size_t>(index)]);
}

bool QtSoundPlayer::loaded(int index) const
{
    return index >= 0 && static_cast<std::size_t>(index) < sounds_.size() &&
           !sounds_[static_cast<std::size_t>(index)]->frames.isEmpty();
}

} // namespace quorvane
