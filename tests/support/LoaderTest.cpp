// SPDX-License-Identifier: GPL-3.0-or-later
#include "DictionaryLoader.h"
#include "ProgramFolder.h"

#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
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
    // The contents of a small valid 1.qrv, 2.qrv and 3.qrv.
    static std::array<std::string, 3> validSet()
    {
        return {EncodeWords(std::vector<std::string>{"CART", "QUIZ"}),
                EncodeWords(std::vector<std::string>{"APPLE", "ZEBRA"}),
                EncodeWords(std::vector<std::string>{"BANANA"})};
    }
    void writeValidSet()
    {
        const std::array<std::string, 3> files = validSet();
        for (std::size_t i = 0; i < files.size(); ++i)
            write(DictionaryFileNames[i], files[i]);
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

// The words of every table, equal in two dictionaries.
void expectSameWords(const Dictionary& actual, const Dictionary& expected)
{
    for (const int length : {4, 5, 6}) {
        ASSERT_EQ(actual.WordCount(length), expected.WordCount(length)) << "length " << length;
        for (int d = 1; d <= expected.WordCount(length); ++d)
            ASSERT_EQ(actual.table(length).entry(d), expected.table(length).entry(d)) << "length " << length;
    }
}

// Loads the contents of the three files, as given; a missing one is none.
LoadResult loadBytes(const std::array<std::optional<std::string>, 3>& contents, Dictionary& dictionary)
{
    std::array<DictionaryFileBytes, 3> files;
    for (std::size_t i = 0; i < files.size(); ++i) {
        if (contents[i])
            files[i] = std::span(reinterpret_cast<const std::uint8_t*>(contents[i]->data()), contents[i]->size());
    }
    return LoadDictionaryFromBytes(files, dictionary);
}

// Every damaged, cut or missing file ends the loading the same way whether
// the files lie in the program's folder or come as bytes, naming the same
// file; what a cut file still holds loads alike.
TEST_F(ProgramFolderFixture, EveryDamageIsAFailureFromAFolderAndFromBytes)
{
    const std::string big4 = [] {
        std::vector<std::string> words(2351, "WORD");
        return EncodeWords(words);
    }();
    const std::array<std::string, 3> valid = validSet();
    const struct {
        const char* name;
        const char* file;                  // the valid set's file that the case replaces
        std::optional<std::string> bytes;  // none: the file is missing
        bool aFolder = false;              // in the folder, a folder of that name stands for it
        LoadFailure expected;
        int words = 0;                     // the words of its table, where the loading succeeds
    } cases[] = {
        {"no 1.qrv", "1.qrv", std::nullopt, false, LoadFailure::FirstFileMissing},
        {"no 2.qrv", "2.qrv", std::nullopt, false, LoadFailure::CannotRead},
        {"no 3.qrv", "3.qrv", std::nullopt, false, LoadFailure::CannotRead},
        {"3.qrv is a folder", "3.qrv", std::nullopt, true, LoadFailure::CannotRead},
        {"escape then end of word", "2.qrv", std::string("\x11\xF0", 2), false, LoadFailure::InvalidEscape},
        {"escape then 14", "1.qrv", std::string("\x1F\xE0", 2), false, LoadFailure::InvalidEscape},
        {"escape then escape", "3.qrv", std::string("\xFF", 1), false, LoadFailure::InvalidEscape},
        {"2,351 four-letter words", "1.qrv", big4, false, LoadFailure::TooManyWords},
        {"empty file", "2.qrv", "", false, LoadFailure::EmptyTable},
        {"only blank entries", "3.qrv", EncodeWords(std::vector<std::string>{"", "CAT"}), false,
         LoadFailure::EmptyTable},
        {"end marker first", "1.qrv", std::string("\xFD", 1), false, LoadFailure::EmptyTable},
        {"cut inside the first word", "3.qrv", valid[2].substr(0, 2), false, LoadFailure::EmptyTable},
        {"cut after an escape", "1.qrv", std::string("\x1F", 1), false, LoadFailure::EmptyTable},
        {"cut inside the second word", "2.qrv", valid[1].substr(0, 5), false, LoadFailure::None, 1},
        {"cut before the end marker", "2.qrv", valid[1].substr(0, valid[1].size() - 1), false, LoadFailure::None, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(folder);
        fs::create_directories(folder);
        writeValidSet();
        std::array<std::optional<std::string>, 3> contents = {valid[0], valid[1], valid[2]};
        const auto index = static_cast<std::size_t>(c.file[0] - '1');
        contents[index] = c.bytes;
        fs::remove(folder / c.file);
        if (c.bytes)
            write(c.file, *c.bytes);
        if (c.aFolder)
            fs::create_directories(folder / c.file);

        auto fromFolder = std::make_unique<Dictionary>();
        auto fromBytes = std::make_unique<Dictionary>();
        const LoadResult folderResult = LoadDictionary(program, *fromFolder);
        const LoadResult bytesResult = loadBytes(contents, *fromBytes);
        EXPECT_EQ(folderResult.failure, c.expected);
        // Only a folder can lack its first file; as bytes, it is a file
        // that could not be had, like the others.
        EXPECT_EQ(bytesResult.failure,
                  c.expected == LoadFailure::FirstFileMissing ? LoadFailure::CannotRead : c.expected);
        EXPECT_EQ(bytesResult.file, folderResult.file);
        EXPECT_EQ(bytesResult.file, c.expected == LoadFailure::None ? "" : c.file);
        EXPECT_TRUE(bytesResult.ProgramFolder.empty());
        if (c.expected == LoadFailure::None) {
            expectSameWords(*fromBytes, *fromFolder);
            EXPECT_EQ(fromBytes->WordCount(static_cast<int>(index) + 4), c.words);
        }
    }
}

// The game's own files, read into memory, load as they do from the folder.
TEST(LoadDictionaryOfTheBuild, TheRealFilesAsBytesGiveTheSameDictionary)
{
    auto fromFolder = std::make_unique<Dictionary>();
    const LoadResult folderResult = LoadDictionary(RunningProgramFile(), *fromFolder);
    ASSERT_TRUE(folderResult.ok()) << describe(folderResult);

    std::array<std::optional<std::string>, 3> contents;
    for (std::size_t i = 0; i < contents.size(); ++i) {
        std::ifstream file(folderResult.ProgramFolder / DictionaryFileNames[i], std::ios::binary);
        contents[i] = std::string(std::istreambuf_iterator<char>(file), {});
    }
    auto fromBytes = std::make_unique<Dictionary>();
    const LoadResult bytesResult = loadBytes(contents, *fromBytes);
    ASSERT_TRUE(bytesResult.ok()) << describe(bytesResult);
    expectSameWords(*fromBytes, *fromFolder);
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
