// SPDX-License-Identifier: GPL-3.0-or-later
#include "DictionaryLoader.h"

namespace quorvane {

namespace {

// The fourteen common letters take one code; the other twelve follow the
// escape code 15. Index = code; '\0' marks a code with no letter.
constexpr char CommonLetters[16] = {'\0', 'A', 'C', 'D', 'E', 'I', 'L', 'M',
                                    'N',  'O', 'P', 'R', 'S', 'T', 'U', '\0'};
// Codes 0 and 13 to 15 have no letter here. Code 13 never reaches this table, because the decoder
// tests for EndMarker first; an escaped 0, 14 or 15 is an InvalidEscape.
constexpr char EscapeLetters[16] = {'\0', 'B', 'F', 'G', 'H', 'J', 'K', 'Q',
                                    'V',  'W', 'X', 'Y', 'Z', '\0', '\0', '\0'};
constexpr std::uint8_t EndOfWord = 0;
constexpr std::uint8_t Escape = 15;
constexpr std::uint8_t EndMarker = 13; // after an escape

} // namespace

// The count restarts at zero and is raised before each store, so the first decoded word goes to
// entry 1, not 0.
DictionaryDecoder::DictionaryDecoder(WordTable& table) : table_(table)
{
    table_.WordCount = 0;
}

// Takes the high half of each byte first. A pending escape and a half-built word live in members,
// so both may continue in the next chunk. The bytes 0x1F 0x10 give A, escape, B, end of word:
// "AB". True means only that no code failed; EndReached tells whether the end marker came.
bool DictionaryDecoder::DecodeChunk(std::span<const std::uint8_t> chunk)
{
    for (const std::uint8_t byte : chunk) {
        if (EndReached)
            return true; // everything after the end marker is ignored
        if (!handleCode(static_cast<std::uint8_t>(byte >> 4)))
            return false;
        // The marker may sit in the high half; the low half is then padding, and handling its 0
        // would store an empty word.
        if (EndReached)
            return true;
        if (!handleCode(static_cast<std::uint8_t>(byte & 0x0F)))
            return false;
    }
    return true;
}

// Letters beyond the size of DecodedWord are dropped, so an overlong word is stored cut short.
void DictionaryDecoder::appendLetter(char letter)
{
    if (decodedLetters_ < DecodedWord.size())
        DecodedWord[decodedLetters_++] = letter;
}

bool DictionaryDecoder::handleCode(std::uint8_t code)
{
    if (EscapePending) {
        EscapePending = false;
        if (code == EndMarker) {
            EndReached = true;
        } else if (EscapeLetters[code] != '\0') {
            appendLetter(EscapeLetters[code]);
        } else {
            failure_ = LoadFailure::InvalidEscape;
            return false;
        }
    } else if (code == Escape) {
        EscapePending = true;
    } else if (code != EndOfWord) {
        appendLetter(CommonLetters[code]);
    } else {
        // Checked before the count goes up, so a full table keeps its count and entries when
        // decoding fails.
        if (table_.WordCount == table_.capacity) {
            failure_ = LoadFailure::TooManyWords;
            return false;
        }
        ++table_.WordCount;
        table_.store(table_.WordCount, std::string_view(DecodedWord.data(), decodedLetters_));
        decodedLetters_ = 0;
    }
    return true;
}

// Writes what DecodeChunk reads: "AB" becomes the codes 1, 15, 1, 0, then 15, 13 for the end,
// packed as 0x1F 0x10 0xFD.
std::string EncodeWords(std::span<const std::string> words)
{
    // Letter -> (escaped, code), the inverse of the two decoding columns.
    std::string nibbles;
    for (const std::string& word : words) {
        for (const char letter : word) {
            for (std::uint8_t code = 1; code < 16; ++code) {
                if (CommonLetters[code] == letter) {
                    nibbles.push_back(static_cast<char>(code));
                    break;
                }
                if (EscapeLetters[code] == letter) {
                    nibbles.push_back(static_cast<char>(Escape));
                    nibbles.push_back(static_cast<char>(code));
                    break;
                }
            }
        }
        nibbles.push_back(static_cast<char>(EndOfWord));
    }
    nibbles.push_back(static_cast<char>(Escape));
    nibbles.push_back(static_cast<char>(EndMarker));
    if (nibbles.size() % 2 != 0)
        nibbles.push_back(static_cast<char>(EndOfWord)); // never read: it follows the end marker

    std::string bytes;
    for (std::size_t i = 0; i < nibbles.size(); i += 2)
        bytes.push_back(static_cast<char>((nibbles[i] << 4) | nibbles[i + 1]));
    return bytes;
}

} // namespace quorvane
