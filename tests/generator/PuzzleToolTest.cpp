// SPDX-License-Identifier: GPL-3.0-or-later
// quorvane-puzzle: its arguments, its text, its exit statuses, in process and
// as the built program.
#include "PuzzleTool.h"
#include "GeneratorTestSupport.h"
#include "LocaleNotation.h"
#include "ProgramFolder.h"
#include "ToolArguments.h"
#include "ToolRun.h"
#include "platform/PuzzleNumberCases.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

namespace quorvane {
namespace {

using testing::runInProcess;
using testing::runProgram;
using testing::ToolRun;

// quorvane-puzzle reads its numbers, and ranges of them, as the number
// dialog and `quorvane N` do, with the same message for a refused one.
TEST(PuzzleToolArguments, ReadNumbersAsTheStatusStripShowsThem)
{
    for (const testing::PuzzleNumberCase& c : testing::puzzleNumberCases()) {
        SCOPED_TRACE(::testing::PrintToString(c));
        // The notation comes from the case's own locale name and is passed in, so each case sets
        // how its text is read.
        const NumberNotation notation = localeNumberNotation(c.locale);
        const ToolArguments read = readToolArguments(std::vector<std::string_view>{c.text}, notation);
        // A case without a number is a text that must be refused, with the message that quotes the
        // text as given.
        if (c.number) {
            ASSERT_TRUE(read.request) << read.error;
            EXPECT_EQ(read.request->numbers, std::vector<std::int32_t>{*c.number});
        } else {
            EXPECT_FALSE(read.request);
            EXPECT_EQ(read.error, notAPuzzleNumber(c.text));
        }
    }
    // In German notation the dots group digits and only the hyphen divides the range, so this
    // gives two numbers.
    const ToolArguments range = readToolArguments(std::vector<std::string_view>{"1.234.567-1.234.568"},
                                                  localeNumberNotation("de_DE"));
    ASSERT_TRUE(range.request) << range.error;
    EXPECT_EQ(range.request->numbers, (std::vector<std::int32_t>{1234567, 1234568}));
}

// getline drops the line breaks, and a final one adds no empty line: "a\nb\n" gives two lines. The
// line count in the test below relies on this.
std::vector<std::string> linesOf(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

TEST(PuzzleTool, PrintsEachPuzzleAsItsNumberGridAndWords)
{
    const ToolRun run = runInProcess({"2147483647", "1"}, RunningProgramFile());
    ASSERT_EQ(run.status, ExitOk) << run.err;
    EXPECT_EQ(run.err, "");

    // The expected text comes from a generator of the test's own, so this checks that the tool
    // seeds and prints as expected here, not what a good puzzle is.
    auto dictionary = testing::loadGameDictionary();
    ASSERT_TRUE(dictionary);
    RandomGenerator random;
    Generator generator(*dictionary, random);
    const std::vector<std::string> lines = linesOf(run.out);
    ASSERT_EQ(lines.size(), 2u * 19u);
    const std::int32_t numbers[] = {2147483647, 1};
    for (std::size_t p = 0; p < 2; ++p) {
        // Seeding before each puzzle makes it depend on its number alone; without it the second
        // would go on from the draws of the first.
        random.resetFrom(numbers[p]);
        generator.GeneratePuzzle();
        const std::size_t first = p * 19;
        EXPECT_EQ(lines[first], "puzzle " + std::to_string(numbers[p]));
        // Grid rows and columns count from 1, and the heading stands at first, so row 1 is at
        // first + 1. For the second puzzle first is 19, the rows are 20 to 36 and the words 37.
        for (int row = 1; row <= 17; ++row) {
            std::string expected;
            for (int column = 1; column <= 17; ++column)
                expected += generator.grid()(column, row) == ' ' ? '.' : generator.grid()(column, row);
            EXPECT_EQ(lines[first + static_cast<std::size_t>(row)], expected) << "row " << row;
        }
        std::string words = "words:";
        for (int k = 1; k <= generator.wordCount(); ++k)
            words += " " + generator.word(k);
        EXPECT_EQ(lines[first + 18], words);
    }
}

// A folder of its own for a program file whose dictionary is missing or damaged.
class PuzzleToolDictionary : public ::testing::Test {
  protected:
    void SetUp() override
    {
        // mkdtemp writes the name it chose over the X's, so pattern holds the real path
        // afterwards. folder is set only once that has worked.
        std::string pattern = (std::filesystem::temp_directory_path() / "quorvane-puzzle-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder = pattern;
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    void writeFile(const char* name, const std::string& bytes) const
    {
        std::ofstream(folder / name, std::ios::binary) << bytes;
    }

    std::filesystem::path folder;
};

TEST_F(PuzzleToolDictionary, MissingGivesStatusOne)
{
    // No program file exists at this path; it only tells the tool which folder to look in for the
    // dictionary, and that folder is empty.
    const ToolRun run = runInProcess({"1"}, folder / "quorvane-puzzle");
    EXPECT_EQ(run.status, ExitFailure);
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find("cannot load the dictionary"), std::string::npos) << run.err;
}

TEST_F(PuzzleToolDictionary, DamagedGivesStatusOne)
{
    // The other two dictionary files are copied unchanged from beside the test program, so 1.qrv
    // alone can cause the failure.
    const std::filesystem::path real = RunningProgramFile().parent_path();
    std::filesystem::copy_file(real / "2.qrv", folder / "2.qrv");
    std::filesystem::copy_file(real / "3.qrv", folder / "3.qrv");
    writeFile("1.qrv", std::string("\x1A\xF0", 2)); // the escape code followed by 0
    const ToolRun run = runInProcess({"1"}, folder / "quorvane-puzzle");
    EXPECT_EQ(run.status, ExitFailure);
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find("cannot load the dictionary"), std::string::npos) << run.err;
}

TEST(PuzzleToolProgram, FindsItsDictionaryAndAnswersWithTheRightStatus)
{
    // runProgram starts the program from the root folder, so it cannot rely on the working folder
    // to find its dictionary. Its output must equal that of the run in process.
    const ToolRun good = runProgram({"1", "2147483647"});
    EXPECT_EQ(good.status, ExitOk);
    EXPECT_EQ(good.out, runInProcess({"1", "2147483647"}, RunningProgramFile()).out);

    EXPECT_EQ(runProgram({"12x"}).status, ExitUsage);
    EXPECT_EQ(runProgram({}).status, ExitUsage);
}

} // namespace
} // namespace quorvane
