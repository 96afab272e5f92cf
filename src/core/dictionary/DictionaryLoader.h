// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "WordTable.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace quorvane {

// Why loading the dictionary failed. The player sees one message whatever
// the cause; the cause is kept for the command-line tool and for tests.
enum class LoadFailure {
    None,
    FirstFileMissing,  // 1.qrv is not beside the program file
    CannotRead,        // a file cannot be opened or read (missing, a folder, ...)
    InvalidEscape,     // code 0, 14 or 15 after the escape code
    TooManyWords,      // a table receives more words than its capacity
    EmptyTable,        // a table has no valid entry after trimming
    NoProgramFolder,   // the program's own folder cannot be found
};

struct LoadResult {
    LoadFailure failure = LoadFailure::None;
    std::string file;                   // the file being read when it failed
    std::filesystem::path ProgramFolder; // set once the folder is found

    bool ok() const { return failure == LoadFailure::None; }
};

// A short English description of a failure, for the command-line tool.
std::string describe(const LoadResult& result);

// Decodes the four-bit letter code of a dictionary file into one table.
// The state runs on from chunk to chunk, so a word or an escape may straddle
// a chunk boundary.
class DictionaryDecoder {
public:
    explicit DictionaryDecoder(WordTable& table);

    // Decodes the next chunk; false when the data is invalid or the table
    // overflows (failure() says which).
    bool DecodeChunk(std::span<const std::uint8_t> chunk);

    LoadFailure failure() const { return failure_; }

private:
    WordTable& table_;
    bool EscapePending = false;
    bool EndReached = false;
    // The letters decoded since the last end-of-word code: the first ones,
    // as many as an entry can hold (the rest would be cut off when stored),
    // padded with spaces, and how many there were, up to that width.
    std::array<char, WordTable::MaxWidth> DecodedWord{};
    std::size_t decodedLetters_ = 0;
    LoadFailure failure_ = LoadFailure::None;
};

// Bytes decoded per call of DecodeChunk.
inline constexpr std::size_t ChunkSize = 2048;

// The dictionary files, of the words of 4, 5 and 6 letters.
inline constexpr std::array<const char*, 3> DictionaryFileNames = {"1.qrv", "2.qrv", "3.qrv"};

// The contents of one dictionary file, or nothing where the file could not
// be had (it is missing, or cannot be read).
using DictionaryFileBytes = std::optional<std::span<const std::uint8_t>>;

// Loads the dictionary from the contents of 1.qrv, 2.qrv and 3.qrv, in that
// order, then trims each table: for a front end that gets the files
// elsewhere than from the program's folder. The files are decoded in turn,
// and the first that is missing (CannotRead) or damaged ends the loading, as
// from a folder. ProgramFolder stays empty.
LoadResult LoadDictionaryFromBytes(const std::array<DictionaryFileBytes, 3>& files, Dictionary& dictionary);

// Loads 1.qrv, 2.qrv and 3.qrv from the folder of the given program file
// (symbolic links resolved) into the dictionary: reads the three files and
// loads their contents as LoadDictionaryFromBytes does. Only a folder can
// give NoProgramFolder and FirstFileMissing.
LoadResult LoadDictionary(const std::filesystem::path& programFile, Dictionary& dictionary);

// Encodes words in the four-bit letter code, ending with the end marker.
// Each word must hold only the letters A to Z.
std::string EncodeWords(std::span<const std::string> words);
std::string EncodeWords(std::span<const std::string_view> words);

} // namespace quorvane
