// SPDX-License-Identifier: GPL-3.0-or-later
#include "DictionaryInput.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <string_view>

namespace quorvane::fuzzing {

namespace {

// Uneven piece sizes, so that words and escapes straddle piece boundaries at
// every position within a byte and within a word.
constexpr std::size_t UnevenPieces[] = {1, 3, 2, 7, 64, 5, 2047, 11, 1, 1, 512};
constexpr std::size_t LoaderPieces[] = {ChunkSize};
constexpr std::size_t MaxReportedEntries = 8;

std::string lengthPrefix(int length)
{
    return "length " + std::to_string(length) + ": ";
}

// The tables every input is decoded into, made once: allocating and
// clearing some 140 kB for each input cost more than decoding most inputs.
// Each decoding finds its table as a fresh one would be, all zero bytes
// (see Tables::clear), so an entry the decoder counts but never writes still
// shows as an invalid entry.
struct Tables {
    Dictionary dictionary;
    WordTable pieces;
    WordTable again;
    std::vector<std::string_view> words; // the words re-encoded, viewing the six-letter table
    std::array<std::uint8_t, ChunkSize> buffer;

    Tables()
    {
        for (WordTable* table : {&pieces, &again}) {
            table->length = 6;
            table->capacity = Dictionary::Capacity6;
        }
    }
    // Zeroes the entries the last input's decodings may have written, in
    // one call a table (filling entry by entry made a call for each entry).
    void clear()
    {
        for (WordTable* table : {&dictionary.table(4), &dictionary.table(5), &dictionary.table(6), &pieces, &again}) {
            const auto used = static_cast<std::size_t>(std::clamp(table->WordCount + 1, 0, table->capacity));
            std::memset(table->entries.data(), 0, used * sizeof(table->entries[0]));
            table->WordCount = 0;
        }
    }
};

Tables& tables()
{
    static const auto made = std::make_unique<Tables>();
    return *made;
}

// Whether the first `length` (4 or 5) characters of two entries agree.
// The first four are compared as one word: the fuzzing build makes every
// memcmp an opaque call, and the sanitizer's checks around it cost more
// than the comparison.
bool samePrefix(const std::array<char, WordTable::MaxWidth>& entry,
                const std::array<char, WordTable::MaxWidth>& longer, int length)
{
    std::uint32_t first = 0;
    std::uint32_t other = 0;
    std::memcpy(&first, entry.data(), sizeof first);
    std::memcpy(&other, longer.data(), sizeof other);
    return first == other && (length == 4 || entry[4] == longer[4]);
}

// Where two decodings of the same data into tables of the same length differ.
void compareDecodings(const WordTable& expected, const DecodeOutcome& expectedOutcome,
                      const WordTable& actual, const DecodeOutcome& actualOutcome,
                      const std::string& what, std::vector<std::string>& violations)
{
    if (actualOutcome.decoded != expectedOutcome.decoded || actualOutcome.failure != expectedOutcome.failure)
        violations.push_back(what + ": the outcome differs");
    if (actual.WordCount != expected.WordCount) {
        violations.push_back(what + ": " + std::to_string(actual.WordCount) + " words instead of "
                             + std::to_string(expected.WordCount));
        return;
    }
    // Entries as wide as their slots compare as one block; only a difference
    // is looked for entry by entry.
    const int count = std::clamp(actual.WordCount, 0, actual.capacity);
    constexpr auto width = static_cast<int>(WordTable::MaxWidth);
    if (actual.length == width && expected.length == width
        && std::memcmp(actual.entries.data(), expected.entries.data(), static_cast<std::size_t>(count * width)) == 0)
        return;
    for (int d = 1; d <= count; ++d) {
        if (actual.entry(d) != expected.entry(d)) {
            violations.push_back(what + ": entry " + std::to_string(d) + " is \"" + std::string(actual.entry(d))
                                 + "\" instead of \"" + std::string(expected.entry(d)) + "\"");
            return;
        }
    }
}

} // namespace

DecodeOutcome DecodeInPieces(std::span<const std::uint8_t> data, WordTable& table,
                             std::span<const std::size_t> pieceSizes,
                             std::array<std::uint8_t, ChunkSize>& buffer)
{
    DictionaryDecoder decoder(table);
    DecodeOutcome outcome;
    std::size_t next = 0;
    for (std::size_t at = 0; at < data.size();) {
        const std::size_t size = std::min(pieceSizes[next], data.size() - at);
        next = (next + 1) % pieceSizes.size();
        std::memcpy(buffer.data(), data.data() + at, size);
        at += size;
        if (!decoder.DecodeChunk(std::span<const std::uint8_t>(buffer.data(), size))) {
            outcome.decoded = false;
            break;
        }
    }
    outcome.failure = decoder.failure();
    return outcome;
}

std::vector<std::string> CountViolations(const WordTable& table, const DecodeOutcome& outcome)
{
    std::vector<std::string> violations;
    const std::string count = std::to_string(table.WordCount);
    if (table.WordCount < 0)
        violations.push_back("negative word count " + count);
    if (table.WordCount > table.capacity)
        violations.push_back("word count " + count + " over the capacity " + std::to_string(table.capacity));

    switch (outcome.failure) {
    case LoadFailure::None:
        if (!outcome.decoded)
            violations.push_back("decoding stopped without a failure");
        break;
    case LoadFailure::InvalidEscape:
        if (outcome.decoded)
            violations.push_back("an invalid escape was recorded but decoding went on");
        break;
    case LoadFailure::TooManyWords:
        if (outcome.decoded)
            violations.push_back("too many words were recorded but decoding went on");
        if (table.WordCount != table.capacity)
            violations.push_back("too many words with only " + count + " in the table");
        break;
    default:
        violations.push_back("the decoder reported a failure that is not about the data");
        break;
    }
    return violations;
}

std::vector<std::string> TableViolations(const WordTable& table, const DecodeOutcome& outcome)
{
    std::vector<std::string> violations = CountViolations(table, outcome);

    if (table.length < 1 || table.length > static_cast<int>(WordTable::MaxWidth)) {
        violations.push_back("entry width " + std::to_string(table.length));
        return violations;
    }
    std::size_t reported = 0;
    const int last = std::clamp(table.WordCount, 0, std::min(table.capacity, static_cast<int>(WordTable::MaxCapacity)));
    for (int d = 1; d <= last && reported < MaxReportedEntries; ++d) {
        const std::string_view entry = table.entry(d);
        bool padding = false;
        for (const char c : entry) {
            if (c == ' ') {
                padding = true;
            } else if (c < 'A' || c > 'Z') {
                violations.push_back("entry " + std::to_string(d) + " holds the code "
                                     + std::to_string(static_cast<unsigned char>(c)));
                ++reported;
                break;
            } else if (padding) {
                violations.push_back("entry " + std::to_string(d) + " has a letter after a space");
                ++reported;
                break;
            }
        }
    }
    return violations;
}

std::vector<std::string> CheckDictionaryInput(std::span<const std::uint8_t> data)
{
    std::vector<std::string> violations;
    auto append = [&violations](const std::string& prefix, const std::vector<std::string>& more) {
        for (const std::string& line : more)
            violations.push_back(prefix + line);
    };

    // As the loader decodes a file: in 2,048-byte chunks (copied here
    // through one buffer), for each of the three tables. Only the six-letter table's entries are
    // scanned: every other decoding is compared with it, and what equals it
    // (or its prefixes) holds only what it holds.
    Tables& reused = tables();
    reused.clear();
    Dictionary* const dictionary = &reused.dictionary;
    std::array<std::uint8_t, ChunkSize>& buffer = reused.buffer;
    DecodeOutcome outcomes[3];
    for (int length = 4; length <= 6; ++length) {
        WordTable& table = dictionary->table(length);
        outcomes[length - 4] = DecodeInPieces(data, table, LoaderPieces, buffer);
        append(lengthPrefix(length), length == 6 ? TableViolations(table, outcomes[length - 4])
                                                 : CountViolations(table, outcomes[length - 4]));
    }
    if (!violations.empty())
        return violations;

    // The three tables read the same words: a shorter table holds the
    // prefixes of the longest one's entries, up to its own capacity.
    const WordTable& six = dictionary->table(6);
    for (int length = 4; length <= 5; ++length) {
        const WordTable& table = dictionary->table(length);
        const DecodeOutcome& outcome = outcomes[length - 4];
        const bool overflows = six.WordCount > table.capacity;
        const int expectedCount = overflows ? table.capacity : six.WordCount;
        const LoadFailure expectedFailure = overflows ? LoadFailure::TooManyWords : outcomes[2].failure;
        if (table.WordCount != expectedCount || outcome.failure != expectedFailure) {
            violations.push_back(lengthPrefix(length) + std::to_string(table.WordCount)
                                 + " words where the six-letter table implies " + std::to_string(expectedCount));
            continue;
        }
        for (int d = 1; d <= table.WordCount; ++d) {
            if (!samePrefix(table.entries[static_cast<std::size_t>(d - 1)],
                            six.entries[static_cast<std::size_t>(d - 1)], length)) {
                violations.push_back(lengthPrefix(length) + "entry " + std::to_string(d) + " is \""
                                     + std::string(table.entry(d)) + "\" but the six-letter entry is \""
                                     + std::string(six.entry(d)) + "\"");
                break;
            }
        }
    }

    // Where the chunks end must not matter.
    WordTable* const pieces = &reused.pieces;
    const DecodeOutcome piecesOutcome = DecodeInPieces(data, *pieces, UnevenPieces, buffer);
    append("uneven pieces: ", CountViolations(*pieces, piecesOutcome));
    compareDecodings(six, outcomes[2], *pieces, piecesOutcome, "uneven pieces", violations);

    // What decoded cleanly re-encodes to data that decodes the same.
    if (outcomes[2].decoded) {
        std::vector<std::string_view>& words = reused.words;
        words.resize(static_cast<std::size_t>(six.WordCount));
        for (int d = 1; d <= six.WordCount; ++d) {
            // The letters before the padding (the entries were checked above).
            const std::array<char, WordTable::MaxWidth>& entry = six.entries[static_cast<std::size_t>(d - 1)];
            std::size_t letters = 0;
            while (letters < entry.size() && entry[letters] != ' ')
                ++letters;
            words[static_cast<std::size_t>(d - 1)] = std::string_view(entry.data(), letters);
        }
        const std::string encoded = EncodeWords(words);
        const auto* bytes = reinterpret_cast<const std::uint8_t*>(encoded.data());
        WordTable* const again = &reused.again;
        const DecodeOutcome againOutcome = DecodeInPieces(std::span(bytes, encoded.size()), *again, LoaderPieces, buffer);
        compareDecodings(six, outcomes[2], *again, againOutcome, "re-encoded", violations);
    }
    return violations;
}

} // namespace quorvane::fuzzing
