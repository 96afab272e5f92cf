// SPDX-License-Identifier: GPL-3.0-or-later
// Replays every saved input of the dictionary-decoder fuzzer, and the real
// dictionary files it is seeded with, through the fuzzer's own checks.
#include "DictionaryInput.h"
#include "ProgramFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <set>

namespace quorvane::fuzzing {
namespace {

namespace fs = std::filesystem;

std::vector<fs::path> savedCorpus()
{
    std::vector<fs::path> files;
    for (const auto& item : fs::directory_iterator(QUORVANE_FUZZ_CORPUS_DIR)) {
        if (item.is_regular_file())
            files.push_back(item.path());
    }
    std::sort(files.begin(), files.end());
    return files;
}

// The build writes the dictionary files beside every program in its program
// folder, this test included.
std::vector<fs::path> realDictionary()
{
    const fs::path folder = RunningProgramFile().parent_path();
    return {folder / "1.qrv", folder / "2.qrv", folder / "3.qrv"};
}

std::vector<std::uint8_t> readBytes(const fs::path& path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

std::string testName(const ::testing::TestParamInfo<fs::path>& info)
{
    std::string name = info.param.filename().string();
    for (char& c : name) {
        if (!std::isalnum(static_cast<unsigned char>(c)))
            c = '_';
    }
    return name;
}

class DictionaryInputReplay : public ::testing::TestWithParam<fs::path> {};

TEST_P(DictionaryInputReplay, KeepsEveryDecoderInvariant)
{
    ASSERT_TRUE(fs::is_regular_file(GetParam())) << GetParam();
    const auto bytes = readBytes(GetParam());
    ASSERT_EQ(bytes.size(), fs::file_size(GetParam()));
    const auto violations = CheckDictionaryInput(bytes);
    std::string lines;
    for (const std::string& line : violations)
        lines += line + "\n";
    EXPECT_TRUE(violations.empty()) << lines;
}

INSTANTIATE_TEST_SUITE_P(SavedCorpus, DictionaryInputReplay, ::testing::ValuesIn(savedCorpus()), testName);
INSTANTIATE_TEST_SUITE_P(RealDictionary, DictionaryInputReplay, ::testing::ValuesIn(realDictionary()), testName);

TEST(DictionarySavedCorpus, ReachesEveryWayDecodingCanEnd)
{
    // Through the loader's chunks into the four-letter table, the smallest.
    std::set<LoadFailure> endings;
    std::array<std::uint8_t, ChunkSize> buffer{};
    const std::size_t loaderChunks[] = {ChunkSize};
    for (const fs::path& path : savedCorpus()) {
        const auto bytes = readBytes(path);
        auto dictionary = std::make_unique<Dictionary>();
        endings.insert(DecodeInPieces(bytes, dictionary->table(4), loaderChunks, buffer).failure);
    }
    EXPECT_EQ(endings,
              (std::set<LoadFailure>{LoadFailure::None, LoadFailure::InvalidEscape, LoadFailure::TooManyWords}));
}

} // namespace
} // namespace quorvane::fuzzing
