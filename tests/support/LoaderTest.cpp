// SPDX-License-Identifier: GPL-3.0-or-later
#include "DictionaryLoader.h"
#include "ProgramFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace quorvane {
namespace {

namespace fs = std::filesystem;

// A scratch program folder: a stand-in program file path plus whatever
// dictionary files a case writes beside it.
class ProgramFolderFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder = fs::temp_directory_path() /
                 ("quorvane-loader-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder);
        fs::create_directories(folder);
        program = folder / "quorvane";
    }
    void TearDown() override { fs::remove_all(folder); }

    void write(const std::string& name, const std::string& bytes)
    {
        std::ofstream out(folder / name, std::ios::binary);
        out << bytes;
    }
    void writeWords(const std::string& name, const std::vector<std::string>& words)
    {
        write(name, EncodeWords(words));
    }
    void writeValidSet()
    {
        writeWords("1.qrv", {"CART", "QUIZ"});
        writeWords("2.qrv", {"APPLE", "ZEBRA"});
        writeWords("3.qrv", {"BANANA"});
    }

    fs::path folder;
    fs::path program;
    std::unique_ptr<Dictionary> dictionary = std::make_unique<Dictionary>();
};

TEST_F(ProgramFolderFixture, LoadsTheThreeFilesBesideTheProgram)
{
    writeValidSet();
    const LoadResult result = LoadDictionary(program, *dictionary);
    ASSERT_TRUE(result.ok()) << describe(result);
    EXPECT_EQ(result.ProgramFolder, folder);
    EXPECT_EQ(dictionary->WordCount(4), 2);
    EXPECT_EQ(dictionary->table(4).entry(2), "QUIZ");
    EXPECT_EQ(dictionary->table(5).entry(1), "APPLE");
    EXPECT_EQ(dictionary->WordCount(6), 1);
}

TEST_F(ProgramFolderFixture, TrimsBlankEntriesAtTheEndOnlyAndKeepsThemInside)
{
    writeWords("1.qrv", {"CART", "", "QUIZ", "CAT", "", "DO"});
    writeWords("2.qrv", {"APPLE", "PEAR"});
    writeWords("3.qrv", {"BANANA", "FIG", "", ""});
    ASSERT_TRUE(LoadDictionary(program, *dictionary).ok());
    EXPECT_EQ(dictionary->WordCount(4), 3);
    EXPECT_EQ(dictionary->table(4).entry(2), "    ");
    EXPECT_EQ(dictionary->WordCount(5), 1);
    EXPECT_EQ(dictionary->WordCount(6), 1);
}

TEST_F(ProgramFolderFixture, FindsItsFilesThroughASymbolicLinkToTheProgram)
{
    writeValidSet();
    write("quorvane", "program");
    const fs::path elsewhere = folder / "bin";
    fs::create_directories(elsewhere);
    fs::create_symlink(program, elsewhere / "quorvane");
    // The running program's own path always comes with links resolved.
    const fs::path resolved = fs::canonical(elsewhere / "quorvane");
    const LoadResult result = LoadDictionary(resolved, *dictionary);
    ASSERT_TRUE(result.ok()) << describe(result);
    EXPECT_EQ(result.ProgramFolder, fs::canonical(folder));
}

TEST_F(ProgramFolderFixture, EveryDamageIsAFailure)
{
    const std::string big4 = [] {
        std::vector<std::string> words(2351, "WORD");
        return EncodeWords(words);
    }();
    const struct {
        const char* name;
        std::vector<std::pair<std::string, std::string>> files; // replaces the valid set's file
        std::vector<std::string> removed;
        bool folderFor3 = false;
        LoadFailure expected;
    } cases[] = {
        {"no 1.qrv", {}, {"1.qrv"}, false, LoadFailure::FirstFileMissing},
        {"no 2.qrv", {}, {"2.qrv"}, false, LoadFailure::CannotRead},
        {"no 3.qrv", {}, {"3.qrv"}, false, LoadFailure::CannotRead},
        {"3.qrv is a folder", {}, {"3.qrv"}, true, LoadFailure::CannotRead},
        {"escape then end of word", {{"2.qrv", std::string("\x11\xF0", 2)}}, {}, false, LoadFailure::InvalidEscape},
        {"escape then 14", {{"1.qrv", std::string("\x1F\xE0", 2)}}, {}, false, LoadFailure::InvalidEscape},
        {"escape then escape", {{"3.qrv", std::string("\xFF", 1)}}, {}, false, LoadFailure::InvalidEscape},
        {"2,351 four-letter words", {{"1.qrv", big4}}, {}, false, LoadFailure::TooManyWords},
        {"empty file", {{"2.qrv", ""}}, {}, false, LoadFailure::EmptyTable},
        {"only blank entries", {{"3.qrv", EncodeWords(std::vector<std::string>{"", "CAT"})}}, {}, false,
         LoadFailure::EmptyTable},
        {"end marker first", {{"1.qrv", std::string("\xFD", 1)}}, {}, false, LoadFailure::EmptyTable},
    };
    for (const auto& c : cases) {
        fs::remove_all(folder);
        fs::create_directories(folder);
        writeValidSet();
        for (const auto& [name, bytes] : c.files)
            write(name, bytes);
        for (const auto& name : c.removed)
            fs::remove(folder / name);
        if (c.folderFor3)
            fs::create_directories(folder / "3.qrv");
        Dictionary fresh;
        EXPECT_EQ(LoadDictionary(program, fresh).failure, c.expected) << c.name;
    }
}

TEST(LoadDictionaryOfTheBuild, LoadsTheRealDictionaryBesideTheTestProgram)
{
    // The build writes 1.qrv, 2.qrv and 3.qrv beside every program in its
    // program folder, this test included.
    auto dictionary = std::make_unique<Dictionary>();
    const LoadResult result = LoadDictionary(RunningProgramFile(), *dictionary);
    ASSERT_TRUE(result.ok()) << describe(result);
    for (const int length : {4, 5, 6}) {
        const WordTable& table = dictionary->table(length);
        EXPECT_GT(table.WordCount, table.capacity * 9 / 10) << length;
        for (int d = 2; d <= table.WordCount; ++d)
            ASSERT_LT(table.entry(d - 1), table.entry(d)) << "length " << length << " entry " << d;
    }
}

TEST(LoadDictionaryOfTheBuild, EncodingTheCommittedListsGivesThemBack)
{
    auto dictionary = std::make_unique<Dictionary>();
    ASSERT_TRUE(LoadDictionary(RunningProgramFile(), *dictionary).ok());
    for (const int length : {4, 5, 6}) {
        std::ifstream list(fs::path(QUORVANE_SOURCE_DIR) / "data" / ("words-" + std::to_string(length) + ".txt"));
        std::vector<std::string> words;
        for (std::string word; std::getline(list, word);)
            words.push_back(word);
        ASSERT_EQ(static_cast<int>(words.size()), dictionary->WordCount(length)) << length;
        for (std::size_t i = 0; i < words.size(); ++i)
            ASSERT_EQ(dictionary->table(length).entry(static_cast<int>(i) + 1), words[i]);
    }
}

} // namespace
} // namespace quorvane
