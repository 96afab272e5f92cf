// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <vector>

namespace quorvane {

// How one sample of a wave file is stored.
enum class SampleEncoding : std::uint8_t {
    UnsignedInt8,
    SignedInt16,
    SignedInt32,
    Float32,
};

// A decoded wave file: its format and its sample frames, ready for an audio
// output. Plain C++, so it can be tested and checked without a sound device.
struct WaveSound {
    int sampleRate = 0;
    int channels = 0;
    SampleEncoding encoding = SampleEncoding::SignedInt16;
    std::vector<std::byte> frames; // whole frames only, interleaved, little-endian

    int bytesPerFrame() const;
    std::size_t frameCount() const { return frames.size() / static_cast<std::size_t>(bytesPerFrame()); }
    double seconds() const { return static_cast<double>(frameCount()) / sampleRate; }
};

// The wave files the game plays are small; a larger file is not a sound cue.
inline constexpr std::uintmax_t MaxWaveFileBytes = 32u << 20;

// Decodes a RIFF/WAVE file held in memory: uncompressed PCM of 8, 16 or 32
// bits or 32-bit float, in the plain or the extensible format chunk, with 1
// to 8 channels. A data chunk that runs past the end of the file keeps the
// whole frames that are there. Anything else, and a file with no frame to
// play, gives nothing.
std::optional<WaveSound> decodeWave(std::span<const std::byte> file);

// Reads the file at `path` if it is a regular file of at most `maxBytes`.
// Anything else (missing, unreadable, too large, a folder, a named pipe, a
// device) gives nothing and is never read, so the caller can never block on
// it.
std::optional<std::vector<std::byte>> readRegularFile(const std::filesystem::path& path,
                                                      std::uintmax_t maxBytes);

// readRegularFile then decodeWave.
std::optional<WaveSound> readWaveFile(const std::filesystem::path& path);

} // namespace quorvane
