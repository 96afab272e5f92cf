// SPDX-License-Identifier: GPL-3.0-or-later
#include "DictionaryLoader.h"

namespace quorvane {

namespace {

// The fourteen common letters take one code; the other twelve follow the
// escape code 15. Index = code; '\0' marks a code with no letter.
constexpr char CommonLetters[16] = {'\0', 'A', 'C', 'D', 'E', 'I', 'L', 'M',
                                    'N',  'O', 'P', 'R', 'S', 'T', 'U', '\0'};
constexpr char EscapeLetters[16] = {'\0', 'B', 'F', 'G', 'H', 'J', 'K', 'Q',
                                    'V',  'W', 'X', 'Y', 'Z', '\0', '\0', '\0'};
constexpr std::uint8_t EndOfWord = 0;
constexpr std::uint8_t Escape = 15;
constexpr std::uint8_t EndMarker = 13; // after an escape
constexpr std::array<char, WordTable::MaxWidth> BlankWord = {' ', ' ', ' ', ' ', ' ', ' '};

// Letter -> (escaped, code), the inverse of the two decoding columns.
struct LetterCode {
    bool escaped = false;
    std::uint8_t code = 0;
};
constexpr std::array<LetterCode, 26> LetterCodes = [] {
    std::array<LetterCode, 26> codes{};
    for (std::uint8_t code = 1; code < 16; ++code) {
        if (CommonLetters[code] != '\0')
            codes[static_cast<std::size_t>(CommonLetters[code] - 'A')] = {false, code};
        if (EscapeLetters[code] != '\0')
            codes[static_cast<std::size_t>(EscapeLetters[code] - 'A')] = {true, code};
    }
    return codes;
}();

} // namespace

DictionaryDecoder::DictionaryDecoder(WordTable& table) : table_(table)
{
    table_.WordCount = 0;
    DecodedWord = BlankWord;
}

bool DictionaryDecoder::DecodeChunk(std::span<const std::uint8_t> chunk)
{
    // The loop works on local copies of the state and writes them back when
    // it stops, so that they stay in registers instead of being loaded and
    // stored through the object for every four-bit code. The word's letters
    // are written in place: indexed, they live in memory either way.
    bool escapePending = EscapePending;
    bool endReached = EndReached;
    std::array<char, WordTable::MaxWidth>& word = DecodedWord;
    std::size_t letters = decodedLetters_;
    int wordCount = table_.WordCount;
    const int capacity = table_.capacity;
    LoadFailure failure = LoadFailure::None;

    // Everything after the end marker is ignored; the loop stops at it and
    // at the first failure.
    bool stopped = endReached;
    for (std::size_t at = 0; at < chunk.size() && !stopped; ++at) {
        const std::uint8_t byte = chunk[at];
        for (int shift = 4; shift >= 0 && !stopped; shift -= 4) {
            const auto code = static_cast<std::uint8_t>((byte >> shift) & 0x0F);
            char letter = '\0';
            if (escapePending) {
                escapePending = false;
                if (code == EndMarker) {
                    endReached = stopped = true;
                } else if (EscapeLetters[code] != '\0') {
                    letter = EscapeLetters[code];
                } else {
                    failure = LoadFailure::InvalidEscape;
                    stopped = true;
                }
            } else if (code == Escape) {
                escapePending = true;
            } else if (code != EndOfWord) {
                letter = CommonLetters[code];
            } else if (wordCount == capacity) {
                failure = LoadFailure::TooManyWords;
                stopped = true;
            } else {
                ++wordCount;
                table_.storePadded(wordCount, word);
                WordTable::copySlot(word, BlankWord);
                letters = 0;
            }
            // Letters beyond the widest entry would be cut off when stored.
            if (letter != '\0' && letters < word.size())
                word[letters++] = letter;
        }
    }

    EscapePending = escapePending;
    EndReached = endReached;
    decodedLetters_ = letters;
    table_.WordCount = wordCount;
    if (failure == LoadFailure::None)
        return true;
    failure_ = failure;
    return false;
}

namespace {

// Encodes words held as std::string or std::string_view.
template <typename Word>
std::string encodeWords(std::span<const Word> words)
{
    // The codes are counted first, so that each is written in place into a
    // string of the final size, two to a byte.
    std::size_t codes = 2; // the end marker and its escape
    for (const Word& word : words) {
        for (const char letter : word) {
            if (letter >= 'A' && letter <= 'Z')
                codes += LetterCodes[static_cast<std::size_t>(letter - 'A')].escaped ? 2 : 1;
        }
        ++codes; // the end of the word
    }
    std::string bytes((codes + 1) / 2, '\0');
    char* const out = bytes.data();
    std::size_t at = 0;
    const auto put = [out, &at](std::uint8_t code) {
        char& byte = out[at / 2];
        byte = static_cast<char>(static_cast<std::uint8_t>(byte) | (at % 2 == 0 ? code << 4 : code));
        ++at;
    };

    for (const Word& word : words) {
        for (const char letter : word) {
            if (letter < 'A' || letter > 'Z')
                continue;
            const LetterCode letterCode = LetterCodes[static_cast<std::size_t>(letter - 'A')];
            if (letterCode.escaped)
                put(Escape);
            put(letterCode.code);
        }
        put(EndOfWord);
    }
    put(Escape);
    put(EndMarker);
    // An odd count of codes leaves the last byte's low half at zero, an end
    // of word that is never read: it follows the end marker.
    return bytes;
}

} // namespace

std::string EncodeWords(std::span<const std::string> words)
{
    return encodeWords(words);
}

std::string EncodeWords(std::span<const std::string_view> words)
{
    return encodeWords(words);
}

} // namespace quorvane
