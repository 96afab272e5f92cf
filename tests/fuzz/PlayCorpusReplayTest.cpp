// SPDX-License-Identifier: GPL-3.0-or-later
// Replays every saved input of the play-model fuzzer through the fuzzer's
// own checks, and checks that the saved corpus still reaches what the
// checks are for: every way a drop can end, and a solved board played on.
#include "PlayInput.h"

#include "DictionaryLoader.h"
#include "ProgramFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>

namespace quorvane::fuzzing {
namespace {

namespace fs = std::filesystem;

std::vector<fs::path> savedCorpus()
{
    std::vector<fs::path> files;
    for (const auto& item : fs::directory_iterator(QUORVANE_PLAY_CORPUS_DIR)) {
        if (item.is_regular_file())
            files.push_back(item.path());
    }
    // Directory iteration has no specified order, so sorting keeps failures in the same order from
    // run to run.
    std::sort(files.begin(), files.end());
    return files;
}

std::vector<std::uint8_t> readBytes(const fs::path& path)
{
    std::ifstream file(path, std::ios::binary);
    // Stream-buffer iterators copy the raw bytes without skipping whitespace; a file that cannot
    // be opened gives an empty vector.
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

class PlaySavedCorpus : public ::testing::Test {
  protected:
    static void SetUpTestSuite()
    {
        dictionary_ = std::make_unique<Dictionary>();
        ASSERT_TRUE(LoadDictionary(RunningProgramFile(), *dictionary_).ok());
        puzzles_ = std::make_unique<PuzzleSource>(*dictionary_);
    }
    static void TearDownTestSuite()
    {
        // The puzzle source was built on the dictionary, so it is destroyed first.
        puzzles_.reset();
        dictionary_.reset();
    }

    static inline std::unique_ptr<Dictionary> dictionary_;
    static inline std::unique_ptr<PuzzleSource> puzzles_;
};

TEST_F(PlaySavedCorpus, EveryInputKeepsEveryRule)
{
    const auto files = savedCorpus();
    // With no files the loop below would check nothing.
    ASSERT_FALSE(files.empty());
    std::set<DropOutcome> drops;
    bool playedWhenSolved = false;
    for (const fs::path& path : files) {
        const PlayRun run = PlayInput(readBytes(path), *puzzles_);
        std::string lines;
        for (const std::string& line : run.violations)
            lines += "  " + line + "\n";
        // A broken rule does not end the loop, so the remaining files are still replayed and their
        // drops still count towards the set compared below.
        EXPECT_TRUE(run.violations.empty()) << path.filename() << ", puzzle " << run.puzzleNumber << ":\n"
                                            << lines;
        drops.insert(run.drops.begin(), run.drops.end());
        playedWhenSolved = playedWhenSolved || run.playedWhenSolved;
    }
    // The union over all files must equal these five outcomes: no single input has to reach them
    // all, but losing the last file that reaches, say, NoFit fails the test.
    EXPECT_EQ(drops, (std::set<DropOutcome>{DropOutcome::Refused, DropOutcome::Loose, DropOutcome::NoFit,
                                            DropOutcome::Placed, DropOutcome::Solved}));
    EXPECT_TRUE(playedWhenSolved) << "no saved input plays on a solved board";
}

} // namespace
} // namespace quorvane::fuzzing
