// SPDX-License-Identifier: GPL-3.0-or-later
#include "DictionaryLoader.h"

#include "ProgramFolder.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <new>
#include <vector>

namespace quorvane {

namespace {

// The whole contents of one dictionary file, or nothing when it is not a
// regular file or cannot be read whole. A file too large to hold in memory
// cannot be read either.
std::optional<std::vector<std::uint8_t>> readFile(const std::filesystem::path& path)
{
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error))
        return std::nullopt;
    // An error code is passed, so a file that vanishes after the check above gives nothing instead
    // of throwing.
    const auto length = std::filesystem::file_size(path, error);
    if (error)
        return std::nullopt;
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return std::nullopt;
    try {
        std::vector<std::uint8_t> bytes(static_cast<std::size_t>(length));
        file.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        // A file that yields fewer bytes than its measured length counts as unreadable. An empty
        // file passes, since 0 equals 0, and is reported later as EmptyTable rather than
        // CannotRead.
        if (static_cast<std::size_t>(file.gcount()) != bytes.size())
            return std::nullopt;
        return bytes;
    } catch (const std::bad_alloc&) {
        return std::nullopt;
    }
}

// Decodes one file's contents into its table, in chunks of ChunkSize bytes.
LoadFailure decodeFile(std::span<const std::uint8_t> bytes, WordTable& table)
{
    // Constructing the decoder sets the table's WordCount to 0, so a second load starts afresh
    // instead of appending.
    DictionaryDecoder decoder(table);
    // The last chunk may be short: 5000 bytes are decoded as 2048, 2048 and 904. One decoder
    // serves them all because it carries a split word or escape across the boundary.
    for (std::size_t at = 0; at < bytes.size(); at += ChunkSize) {
        if (!decoder.DecodeChunk(bytes.subspan(at, std::min(ChunkSize, bytes.size() - at))))
            return decoder.failure();
    }
    // Data that runs out before the end marker is accepted too; letters with no end-of-word code
    // after them are not stored.
    return LoadFailure::None;
}

// Drops trailing entries that hold a space (padded or empty); a table left
// with no entry is a failure.
bool trim(WordTable& table)
{
    // Entries count from 1, so WordCount is also the index of the last one. The loop stops at the
    // first full entry from the end, and padded entries before that one stay.
    while (table.WordCount > 0 && table.entry(table.WordCount).find(' ') != std::string_view::npos)
        --table.WordCount;
    return table.WordCount > 0;
}

} // namespace

std::string describe(const LoadResult& result)
{
    switch (result.failure) {
    case LoadFailure::None: return "dictionary loaded";
    case LoadFailure::FirstFileMissing: return "1.qrv is not beside the program file";
    case LoadFailure::CannotRead: return "cannot read " + result.file;
    case LoadFailure::InvalidEscape: return result.file + " holds an invalid code after an escape";
    case LoadFailure::TooManyWords: return result.file + " holds more words than the table can take";
    case LoadFailure::EmptyTable: return result.file + " holds no valid word";
    case LoadFailure::NoProgramFolder: return "the program's own folder cannot be found";
    }
    return "unknown failure";
}

LoadResult LoadDictionaryFromBytes(const std::array<DictionaryFileBytes, 3>& files, Dictionary& dictionary)
{
    LoadResult result;
    for (int length = 4; length <= 6; ++length) {
        const auto index = static_cast<std::size_t>(length - 4);
        result.file = DictionaryFileNames[index];
        result.failure = files[index] ? decodeFile(*files[index], dictionary.table(length)) : LoadFailure::CannotRead;
        if (!result.ok())
            return result;
    }
    // Trimming waits until all three files are decoded, so a damaged 3.qrv is reported ahead of an
    // empty first table.
    for (int length = 4; length <= 6; ++length) {
        if (!trim(dictionary.table(length))) {
            result.file = DictionaryFileNames[static_cast<std::size_t>(length - 4)];
            result.failure = LoadFailure::EmptyTable;
            return result;
        }
    }
    // The decoding loop leaves the last file's name here, which must not remain on success.
    result.file.clear();
    return result;
}

LoadResult LoadDictionary(const std::filesystem::path& programFile, Dictionary& dictionary)
{
    namespace fs = filesystem_service;
    LoadResult result;
    if (programFile.empty()) {
        result.failure = LoadFailure::NoProgramFolder;
        return result;
    }
    const std::filesystem::path first = programFile.parent_path() / DictionaryFileNames[0];
    if (!fs::fileExists(first)) {
        result.failure = LoadFailure::FirstFileMissing;
        result.file = DictionaryFileNames[0];
        return result;
    }
    const std::filesystem::path folder = fs::parentFolderName(fs::absolutePathName(first));

    // These vectors own the bytes that the spans in files point to, so they must outlive the
    // decoding call.
    std::array<std::optional<std::vector<std::uint8_t>>, 3> contents;
    std::array<DictionaryFileBytes, 3> files;
    for (std::size_t i = 0; i < files.size(); ++i) {
        // A failed read does not end the loop: the slot stays empty and becomes CannotRead when
        // its turn to be decoded comes.
        contents[i] = readFile(folder / DictionaryFileNames[i]);
        if (contents[i])
            files[i] = std::span<const std::uint8_t>(*contents[i]);
    }
    result = LoadDictionaryFromBytes(files, dictionary);
    // Set after the call, whose result replaces the whole struct; the folder is therefore given
    // even when decoding failed.
    result.ProgramFolder = folder;
    return result;
}

} // namespace quorvane
