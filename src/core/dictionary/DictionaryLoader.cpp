// SPDX-License-Identifier: GPL-3.0-or-later
#include "DictionaryLoader.h"

#include "ProgramFolder.h"

#include <array>
#include <fstream>

namespace quorvane {

namespace {

// Reads one dictionary file through the shared chunk buffer: the full
// 2,048-byte chunks, then one final chunk of the remaining bytes.
LoadFailure readFile(const std::filesystem::path& path, WordTable& table,
                     std::array<std::uint8_t, ChunkSize>& buffer)
{
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error))
        return LoadFailure::CannotRead;
    const auto length = std::filesystem::file_size(path, error);
    if (error)
        return LoadFailure::CannotRead;
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return LoadFailure::CannotRead;

    DictionaryDecoder decoder(table);
    const std::uintmax_t fullChunks = length / ChunkSize;
    const std::size_t remainder = static_cast<std::size_t>(length % ChunkSize);
    auto decode = [&](std::size_t size) {
        file.read(reinterpret_cast<char*>(buffer.data()), static_cast<std::streamsize>(size));
        if (static_cast<std::size_t>(file.gcount()) != size)
            return LoadFailure::CannotRead;
        return decoder.DecodeChunk(std::span(buffer.data(), size)) ? LoadFailure::None
                                                                   : decoder.failure();
    };
    for (std::uintmax_t chunk = 0; chunk < fullChunks; ++chunk) {
        if (const LoadFailure failure = decode(ChunkSize); failure != LoadFailure::None)
            return failure;
    }
    return remainder > 0 ? decode(remainder) : LoadFailure::None;
}

// Drops trailing entries that hold a space (padded or empty); a table left
// with no entry is a failure.
bool trim(WordTable& table)
{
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

LoadResult LoadDictionary(const std::filesystem::path& programFile, Dictionary& dictionary)
{
    namespace fs = filesystem_service;
    LoadResult result;
    if (programFile.empty()) {
        result.failure = LoadFailure::NoProgramFolder;
        return result;
    }
    const std::filesystem::path first = programFile.parent_path() / "1.qrv";
    if (!fs::fileExists(first)) {
        result.failure = LoadFailure::FirstFileMissing;
        result.file = "1.qrv";
        return result;
    }
    result.ProgramFolder = fs::parentFolderName(fs::absolutePathName(first));

    std::array<std::uint8_t, ChunkSize> buffer{};
    const char* const names[3] = {"1.qrv", "2.qrv", "3.qrv"};
    for (int length = 4; length <= 6; ++length) {
        result.file = names[length - 4];
        result.failure = readFile(result.ProgramFolder / result.file, dictionary.table(length), buffer);
        if (!result.ok())
            return result;
    }
    for (int length = 4; length <= 6; ++length) {
        if (!trim(dictionary.table(length))) {
            result.file = names[length - 4];
            result.failure = LoadFailure::EmptyTable;
            return result;
        }
    }
    result.file.clear();
    return result;
}

} // namespace quorvane
