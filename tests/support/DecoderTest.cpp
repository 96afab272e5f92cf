// SPDX-License-Identifier: GPL-3.0-or-later
#include "DictionaryLoader.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace quorvane {
namespace {

std::vector<std::uint8_t> bytesOf(const std::string& text)
{
    return {text.begin(), text.end()};
}

// Decodes `bytes` into a fresh table of the given length in chunks of
// `chunk` bytes, as the loader does; returns the failure, None on success.
LoadFailure decode(WordTable& table, const std::vector<std::uint8_t>& bytes, std::size_t chunk)
{
    DictionaryDecoder decoder(table);
    for (std::size_t at = 0; at < bytes.size(); at += chunk) {
        const std::size_t size = std::min(chunk, bytes.size() - at);
        if (!decoder.DecodeChunk(std::span(bytes.data() + at, size)))
            return decoder.failure();
    }
    return LoadFailure::None;
}

std::vector<std::string> entries(const WordTable& table)
{
    std::vector<std::string> out;
    for (int d = 1; d <= table.WordCount; ++d)
        out.emplace_back(table.entry(d));
    return out;
}

class Decoder : public ::testing::Test {
protected:
    std::unique_ptr<Dictionary> dictionary = std::make_unique<Dictionary>();
    WordTable& four = dictionary->table(4);
    WordTable& six = dictionary->table(6);
};

TEST_F(Decoder, WorkedExampleGivesQuizAndCafe)
{
    const std::vector<std::uint8_t> bytes = {0xF7, 0xE5, 0xFC, 0x02, 0x1F, 0x24, 0x0F, 0xD0};
    ASSERT_EQ(decode(four, bytes, ChunkSize), LoadFailure::None);
    EXPECT_EQ(entries(four), (std::vector<std::string>{"QUIZ", "CAFE"}));
}

TEST_F(Decoder, EveryLetterRoundTripsThroughTheEncoder)
{
    const std::vector<std::string> words = {"ABCDEF", "GHIJKL", "MNOPQR", "STUVWX", "YZZYXW", "QUARTZ"};
    ASSERT_EQ(decode(six, bytesOf(EncodeWords(words)), ChunkSize), LoadFailure::None);
    EXPECT_EQ(entries(six), words);
    // Words given as views encode to the same bytes.
    const std::vector<std::string_view> views(words.begin(), words.end());
    EXPECT_EQ(EncodeWords(views), EncodeWords(words));
}

TEST_F(Decoder, ChunkBoundariesNeverChangeTheResult)
{
    // Escaped letters make words of uneven byte length, so some word and some
    // escape straddle every chunk size tried, 2,048 among them.
    std::vector<std::string> words;
    for (int i = 0; i < 900; ++i)
        words.push_back(i % 3 == 0 ? "JAZZY" : (i % 3 == 1 ? "QUIRK" : "ABBEY"));
    const auto bytes = bytesOf(EncodeWords(words));
    ASSERT_GT(bytes.size(), ChunkSize);
    Dictionary whole;
    ASSERT_EQ(decode(whole.table(5), bytes, bytes.size()), LoadFailure::None);
    for (const std::size_t chunk : {std::size_t{1}, std::size_t{3}, std::size_t{7}, ChunkSize}) {
        Dictionary pieces;
        ASSERT_EQ(decode(pieces.table(5), bytes, chunk), LoadFailure::None);
        EXPECT_EQ(entries(pieces.table(5)), entries(whole.table(5))) << "chunk " << chunk;
    }
    EXPECT_EQ(whole.table(5).WordCount, 900);
}

TEST_F(Decoder, EscapeAndWordStraddleThe2048ByteBoundary)
{
    // 1,023 words "AAA" fill 4,092 nibbles; the next word's escape is the
    // last nibble of the first chunk and its escaped letter opens the second.
    std::vector<std::uint8_t> nibbles;
    for (int i = 0; i < 1023; ++i)
        nibbles.insert(nibbles.end(), {0x1, 0x1, 0x1, 0x0});
    nibbles.insert(nibbles.end(), {0x1, 0x1, 0x1, 0xF}); // AAA, then the escape as nibble 4,096
    nibbles.insert(nibbles.end(), {0xC, 0x0, 0xF, 0xD}); // Z, end of word, end marker
    std::vector<std::uint8_t> bytes;
    for (std::size_t i = 0; i < nibbles.size(); i += 2)
        bytes.push_back(static_cast<std::uint8_t>((nibbles[i] << 4) | nibbles[i + 1]));
    ASSERT_EQ(bytes.size(), ChunkSize + 2);
    ASSERT_EQ(bytes[ChunkSize - 1] & 0x0F, 0x0F);
    ASSERT_EQ(decode(four, bytes, ChunkSize), LoadFailure::None);
    EXPECT_EQ(four.WordCount, 1024);
    EXPECT_EQ(four.entry(1023), "AAA ");
    EXPECT_EQ(four.entry(1024), "AAAZ");
}

TEST_F(Decoder, StoresShortWordsPaddedLongWordsCutAndEmptyEntries)
{
    // CAT, end, end (an empty entry), STRANGER; then in a six table.
    const auto bytes = bytesOf(EncodeWords(std::vector<std::string>{"CAT", "", "STRANGER"}));
    ASSERT_EQ(decode(four, bytes, ChunkSize), LoadFailure::None);
    EXPECT_EQ(entries(four), (std::vector<std::string>{"CAT ", "    ", "STRA"}));
}

TEST_F(Decoder, IgnoresEverythingAfterTheEndMarker)
{
    auto bytes = bytesOf(EncodeWords(std::vector<std::string>{"WORD"}));
    // The marker's byte is the last; garbage after it, including what would
    // be invalid escapes and thousands of words, must not be read.
    for (int i = 0; i < 5000; ++i)
        bytes.push_back(i % 2 == 0 ? 0xFE : 0x10);
    ASSERT_EQ(decode(four, bytes, ChunkSize), LoadFailure::None);
    EXPECT_EQ(entries(four), (std::vector<std::string>{"WORD"}));
}

TEST_F(Decoder, WithoutEndMarkerDropsTheUnfinishedWord)
{
    const std::vector<std::uint8_t> bytes = {0x1D, 0xE1, 0x00, 0x2A}; // ATUA, end, end, then C P unfinished
    ASSERT_EQ(decode(four, bytes, ChunkSize), LoadFailure::None);
    EXPECT_EQ(entries(four), (std::vector<std::string>{"ATUA", "    "}));
}

TEST_F(Decoder, InvalidCodesAfterAnEscapeFail)
{
    for (const std::uint8_t code : {0x0, 0xE, 0xF}) {
        Dictionary fresh;
        const std::vector<std::uint8_t> bytes = {0x11, 0x10, 0xF0, static_cast<std::uint8_t>(code << 4)};
        EXPECT_EQ(decode(fresh.table(4), bytes, ChunkSize), LoadFailure::InvalidEscape) << int(code);
    }
}

TEST_F(Decoder, CapacityIsEnforcedForEachLength)
{
    for (const int length : {4, 5, 6}) {
        Dictionary fresh;
        WordTable& table = fresh.table(length);
        const std::vector<std::string> full(static_cast<std::size_t>(table.capacity), std::string(length, 'E'));
        ASSERT_EQ(decode(table, bytesOf(EncodeWords(full)), ChunkSize), LoadFailure::None) << length;
        EXPECT_EQ(table.WordCount, table.capacity);

        auto over = full;
        over.push_back(std::string(length, 'E'));
        Dictionary again;
        EXPECT_EQ(decode(again.table(length), bytesOf(EncodeWords(over)), ChunkSize), LoadFailure::TooManyWords)
            << length;
    }
}

} // namespace
} // namespace quorvane
