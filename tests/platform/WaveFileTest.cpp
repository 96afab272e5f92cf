// SPDX-License-Identifier: GPL-3.0-or-later
#include "WaveFile.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

namespace quorvane {
namespace {

// Builds WAVE files in memory and checks what decodeWave accepts, reports and refuses. le16 and
// le32 write little-endian numbers, fmtBody and extensibleBody fill a format chunk, chunk adds the
// tag and the size, and riff puts the outer header round the result. The last two tests work on
// real files: the game's own sounds through readWaveFile, and a temporary folder of awkward
// entries through readRegularFile with its size limit.
std::string le16(unsigned v)
{
    return {static_cast<char>(v & 0xff), static_cast<char>(v >> 8 & 0xff)};
}
std::string le32(unsigned v)
{
    return le16(v & 0xffff) + le16(v >> 16);
}

// With declared left at ~0u the size field holds the true length; another value lets a test state
// a wrong one. A body of odd length gets a zero byte after it that the size does not count, as
// RIFF asks: "odd" is written with size 3 and takes up 4 bytes.
std::string chunk(const std::string& tag, const std::string& body, unsigned declared = ~0u)
{
    return tag + le32(declared == ~0u ? static_cast<unsigned>(body.size()) : declared) + body +
           (body.size() % 2 ? std::string(1, '\0') : "");
}

std::string fmtBody(unsigned format, unsigned channels, unsigned rate, unsigned bits)
{
    // Bytes in one frame: two channels of 16 bits make 4, and at 44100 frames a second the byte
    // rate becomes 176400.
    const unsigned align = channels * bits / 8;
    return le16(format) + le16(channels) + le32(rate) + le32(rate * align) + le16(align) + le16(bits);
}

// The format field holds 0xFFFE, so the decoder has to go on to subFormat for the real encoding;
// below, 1 is accepted as PCM and 6 is refused.
std::string extensibleBody(unsigned subFormat, unsigned channels, unsigned rate, unsigned bits)
{
    const std::string guidTail = "\x00\x00\x00\x00\x10\x00\x80\x00\x00\xAA\x00\x38\x9B\x71";
    return fmtBody(0xFFFE, channels, rate, bits) + le16(22) + le16(bits) + le32(channels == 1 ? 4 : 3) +
           le16(subFormat) + std::string(guidTail.data(), 14);
}

// The size counts the four letters of WAVE and the chunks, but not the eight bytes of the tag and
// the size field before them.
std::string riff(const std::string& chunks)
{
    return "RIFF" + le32(static_cast<unsigned>(4 + chunks.size())) + "WAVE" + chunks;
}

// A view into s and not a copy, so the string has to live until the decoding is done.
std::span<const std::byte> bytesOf(const std::string& s)
{
    return std::as_bytes(std::span(s.data(), s.size()));
}

// The samples 1, -1, 32767 and -32768: both signs and both ends of the 16-bit range, in eight
// bytes.
const std::string FourFrames16Mono = le16(1) + le16(0xFFFF) + le16(0x7FFF) + le16(0x8000);

TEST(WaveFile, DecodesThePlayableFormats)
{
    struct Case {
        const char* what;
        std::string file;
        int channels;
        int rate;
        SampleEncoding encoding;
        // Whole frames expected, which is the data length divided by the frame size: six bytes of
        // 8-bit stereo make 3, and the nine bytes of the cut 16-bit mono file make 4 with one byte
        // left over.
        std::size_t frames;
    };
    const Case cases[] = {
        {"16-bit mono", riff(chunk("fmt ", fmtBody(1, 1, 22050, 16)) + chunk("data", FourFrames16Mono)), 1,
         22050, SampleEncoding::SignedInt16, 4},
        {"8-bit stereo", riff(chunk("fmt ", fmtBody(1, 2, 8000, 8)) + chunk("data", "abcdef")), 2, 8000,
         SampleEncoding::UnsignedInt8, 3},
        {"32-bit integer", riff(chunk("fmt ", fmtBody(1, 1, 48000, 32)) + chunk("data", std::string(8, 'x'))),
         1, 48000, SampleEncoding::SignedInt32, 2},
        {"32-bit float", riff(chunk("fmt ", fmtBody(3, 2, 44100, 32)) + chunk("data", std::string(16, 'x'))),
         2, 44100, SampleEncoding::Float32, 2},
        {"extensible PCM",
         riff(chunk("fmt ", extensibleBody(1, 2, 44100, 16)) + chunk("data", std::string(8, 'x'))), 2, 44100,
         SampleEncoding::SignedInt16, 2},
        {"data before fmt, odd chunk padded, other chunks skipped",
         riff(chunk("LIST", "odd") + chunk("data", FourFrames16Mono) + chunk("fact", le32(4)) +
              chunk("fmt ", fmtBody(1, 1, 22050, 16))),
         1, 22050, SampleEncoding::SignedInt16, 4},
        {"data cut short keeps its whole frames",
         riff(chunk("fmt ", fmtBody(1, 1, 22050, 16))) + "data" + le32(1000) + FourFrames16Mono + "x", 1,
         22050, SampleEncoding::SignedInt16, 4},
    };
    for (const Case& c : cases) {
        const auto sound = decodeWave(bytesOf(c.file));
        ASSERT_TRUE(sound) << c.what;
        EXPECT_EQ(sound->channels, c.channels) << c.what;
        EXPECT_EQ(sound->sampleRate, c.rate) << c.what;
        EXPECT_EQ(sound->encoding, c.encoding) << c.what;
        EXPECT_EQ(sound->frameCount(), c.frames) << c.what;
    }
    // Compares the sample bytes themselves, since the frame count would also match wrong samples
    // of the right length.
    const auto mono = decodeWave(bytesOf(cases[0].file));
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(mono->frames.data()), mono->frames.size()),
              FourFrames16Mono);
}

TEST(WaveFile, RefusesWhatItCannotPlay)
{
    const std::string fmt16 = chunk("fmt ", fmtBody(1, 1, 22050, 16));
    const std::string data = chunk("data", FourFrames16Mono);
    // Where the format is at fault, the data still holds at least one whole frame of it, so the
    // refusal cannot come from missing data: nine 16-bit channels need 18 bytes and get 18. In the
    // last case the declared 1000 bytes reach over the format chunk behind the data, so no format
    // is found.
    const std::pair<const char*, std::string> cases[] = {
        {"empty", ""},
        {"text", "not a wave file at all"},
        {"not RIFF", "RIFX" + riff(fmt16 + data).substr(4)},
        {"not WAVE", riff(fmt16 + data).replace(8, 4, "AVI ")},
        {"no format chunk", riff(data)},
        {"no data chunk", riff(fmt16)},
        {"format chunk too short", riff(chunk("fmt ", fmtBody(1, 1, 22050, 16).substr(0, 14)) + data)},
        {"ADPCM", riff(chunk("fmt ", fmtBody(2, 1, 22050, 16)) + data)},
        {"24-bit", riff(chunk("fmt ", fmtBody(1, 1, 22050, 24)) + chunk("data", std::string(12, 'x')))},
        {"64-bit float", riff(chunk("fmt ", fmtBody(3, 1, 22050, 64)) + chunk("data", std::string(16, 'x')))},
        {"extensible, A-law inside", riff(chunk("fmt ", extensibleBody(6, 1, 22050, 16)) + data)},
        {"extensible, too short", riff(chunk("fmt ", extensibleBody(1, 1, 22050, 16).substr(0, 30)) + data)},
        {"no channels", riff(chunk("fmt ", fmtBody(1, 0, 22050, 16)) + data)},
        {"nine channels",
         riff(chunk("fmt ", fmtBody(1, 9, 22050, 16)) + chunk("data", std::string(18, 'x')))},
        {"rate too low", riff(chunk("fmt ", fmtBody(1, 1, 10, 16)) + data)},
        {"block align wrong", riff(chunk("fmt ", fmtBody(1, 1, 22050, 16).replace(12, 2, le16(4))) + data)},
        {"no whole frame", riff(fmt16 + chunk("data", "x"))},
        {"format chunk runs past the end", riff(chunk("fmt ", fmtBody(1, 1, 22050, 16), 0xFFFFFFF0u))},
        {"data cut short before the format", riff(chunk("data", FourFrames16Mono, 1000)) + fmt16},
    };
    for (const auto& [what, file] : cases)
        EXPECT_FALSE(decodeWave(bytesOf(file))) << what;
}

TEST(WaveFile, TheGamesCuesDecodeToTheirLengths)
{
    // Lengths in seconds, held to within a millisecond below; a sound replaced by one of another
    // length needs its number changed here too.
    const std::pair<const char*, double> cues[] = {
        {"DoubleClick.wav", 0.15}, {"PickBackUp.wav", 0.16}, {"WordPlaced.wav", 0.31},
        {"Winner.wav", 1.52},      {"NoFit.wav", 0.22},
    };
    for (const auto& [name, seconds] : cues) {
        const auto sound = readWaveFile(std::filesystem::path(QUORVANE_SOURCE_DIR) / "data/sounds" / name);
        ASSERT_TRUE(sound) << name;
        EXPECT_EQ(sound->channels, 1) << name;
        EXPECT_EQ(sound->encoding, SampleEncoding::SignedInt16) << name;
        EXPECT_NEAR(sound->seconds(), seconds, 0.001) << name;
    }
}

TEST(WaveFile, ReadsOnlyRegularFilesWithinTheLimit)
{
    // The process id keeps runs at the same time apart. What an earlier run with the same id left
    // behind is removed first, because mkfifo fails where the pipe already exists.
    const auto folder =
        std::filesystem::temp_directory_path() / ("quorvane-wave-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    // Makes the test folder as well, being the parent of a folder that bears a sound file's
    // ending.
    std::filesystem::create_directories(folder / "folder.wav");
    std::ofstream(folder / "small.wav") << "0123456789";
    ASSERT_EQ(::mkfifo((folder / "pipe.wav").c_str(), 0600), 0);

    // The limit is inclusive: ten bytes pass at a limit of 10 and are refused at 9.
    const auto small = readRegularFile(folder / "small.wav", 10);
    ASSERT_TRUE(small);
    EXPECT_EQ(small->size(), 10u);
    EXPECT_FALSE(readRegularFile(folder / "small.wav", 9)) << "larger than the limit";
    EXPECT_FALSE(readRegularFile(folder / "missing.wav", 100));
    EXPECT_FALSE(readRegularFile(folder / "folder.wav", 100));
    // This device never reports an end, so its size cannot be learnt by reading it through.
    EXPECT_FALSE(readRegularFile("/dev/zero", 100)) << "a device";
    // Opening a named pipe for reading would wait for a writer; the test
    // would hang here if it were opened.
    EXPECT_FALSE(readRegularFile(folder / "pipe.wav", 100));
    std::filesystem::remove_all(folder);
}

} // namespace
} // namespace quorvane
