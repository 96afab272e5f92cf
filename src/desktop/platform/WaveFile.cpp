// SPDX-License-Identifier: GPL-3.0-or-later
#include "WaveFile.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quorvane {

namespace {

constexpr std::uint16_t FormatPcm = 0x0001;
constexpr std::uint16_t FormatFloat = 0x0003;
constexpr std::uint16_t FormatExtensible = 0xFFFE;

std::uint16_t read16(std::span<const std::byte> bytes, std::size_t at)
{
    return static_cast<std::uint16_t>(std::to_integer<unsigned>(bytes[at]) |
                                      std::to_integer<unsigned>(bytes[at + 1]) << 8);
}

std::uint32_t read32(std::span<const std::byte> bytes, std::size_t at)
{
    return static_cast<std::uint32_t>(read16(bytes, at)) | static_cast<std::uint32_t>(read16(bytes, at + 2))
                                                               << 16;
}

bool tagIs(std::span<const std::byte> bytes, std::size_t at, const char (&tag)[5])
{
    return std::memcmp(bytes.data() + at, tag, 4) == 0;
}

// The encoding named by a format chunk, if it is one the game can play.
std::optional<SampleEncoding> encodingOf(std::span<const std::byte> fmt)
{
    if (fmt.size() < 16)
        return std::nullopt;
    std::uint16_t format = read16(fmt, 0);
    const std::uint16_t bits = read16(fmt, 14);
    if (format == FormatExtensible) {
        // cbSize, valid bits and channel mask come before the sub-format,
        // whose first two bytes are the plain format code.
        if (fmt.size() < 40 || read16(fmt, 16) < 22)
            return std::nullopt;
        format = read16(fmt, 24);
    }
    if (format == FormatPcm && bits == 8)
        return SampleEncoding::UnsignedInt8;
    if (format == FormatPcm && bits == 16)
        return SampleEncoding::SignedInt16;
    if (format == FormatPcm && bits == 32)
        return SampleEncoding::SignedInt32;
    if (format == FormatFloat && bits == 32)
        return SampleEncoding::Float32;
    return std::nullopt;
}

} // namespace

int WaveSound::bytesPerFrame() const
{
    const int sampleBytes = encoding == SampleEncoding::UnsignedInt8  ? 1
                            : encoding == SampleEncoding::SignedInt16 ? 2
                                                                      : 4;
    return sampleBytes * channels;
}

std::optional<WaveSound> decodeWave(std::span<const std::byte> file)
{
    if (file.size() < 12 || !tagIs(file, 0, "RIFF") || !tagIs(file, 8, "WAVE"))
        return std::nullopt;

    std::optional<std::span<const std::byte>> fmt;
    std::optional<std::span<const std::byte>> data;
    std::size_t at = 12;
    while (at + 8 <= file.size() && !(fmt && data)) {
        const std::size_t size = read32(file, at + 4);
        const std::size_t body = at + 8;
        const std::size_t available = std::min(size, file.size() - body);
        if (tagIs(file, at, "fmt ") && !fmt)
            fmt = file.subspan(body, available);
        else if (tagIs(file, at, "data") && !data)
            data = file.subspan(body, available); // a cut-off file keeps what is there
        if (available < size)
            break;
        at = body + size + (size & 1); // chunks are padded to an even length
    }
    if (!fmt || !data)
        return std::nullopt;

    const auto encoding = encodingOf(*fmt);
    if (!encoding)
        return std::nullopt;
    WaveSound sound;
    sound.encoding = *encoding;
    sound.channels = read16(*fmt, 2);
    const std::uint32_t rate = read32(*fmt, 4);
    if (sound.channels < 1 || sound.channels > 8 || rate < 1000 || rate > 384000)
        return std::nullopt;
    sound.sampleRate = static_cast<int>(rate);
    const auto frameBytes = static_cast<std::size_t>(sound.bytesPerFrame());
    if (read16(*fmt, 12) != frameBytes) // block align
        return std::nullopt;

    const std::size_t wholeFrames = data->size() / frameBytes;
    if (wholeFrames == 0)
        return std::nullopt;
    sound.frames.assign(data->begin(), data->begin() + static_cast<std::ptrdiff_t>(wholeFrames * frameBytes));
    return sound;
}

std::optional<std::vector<std::byte>> readRegularFile(const std::filesystem::path& path,
                                                      std::uintmax_t maxBytes)
{
    // Look before opening: opening a named pipe for reading waits for a
    // writer, and opening a device may do anything.
    std::error_code error;
    if (!std::filesystem::is_regular_file(std::filesystem::status(path, error)) || error)
        return std::nullopt;
    // Should the path be swapped for something else after that look, the
    // non-blocking open still returns at once, and the second look below
    // refuses it before anything is read.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    std::optional<std::vector<std::byte>> contents;
    struct stat info {};
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size >= 0 &&
        static_cast<std::uintmax_t>(info.st_size) <= maxBytes) {
        std::vector<std::byte> bytes(static_cast<std::size_t>(info.st_size));
        std::size_t done = 0;
        while (done < bytes.size()) {
            const ssize_t got = ::read(fd, bytes.data() + done, bytes.size() - done);
            if (got < 0 && errno == EINTR)
                continue;
            if (got <= 0)
                break;
            done += static_cast<std::size_t>(got);
        }
        if (done == bytes.size())
            contents = std::move(bytes);
    }
    ::close(fd);
    return contents;
}

std::optional<WaveSound> readWaveFile(const std::filesystem::path& path)
{
    const auto bytes = readRegularFile(path, MaxWaveFileBytes);
    if (!bytes)
        return std::nullopt;
    return decodeWave(*bytes);
}

} // namespace quorvane
