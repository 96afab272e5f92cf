// SPDX-License-Identifier: GPL-3.0-or-later
// quorvane-puzzle: its arguments, its text, its exit statuses, in process and
// as the built program.
#include "PuzzleTool.h"
#include "GeneratorTestSupport.h"
#include "ProgramFolder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/wait.h>
#include <vector>

namespace quorvane {
namespace {

struct ParseCase {
    const char* text;
    std::int32_t number; // 0 when the text is refused
    const char* why;     // part of the message when refused
};

TEST(PuzzleToolArguments, AcceptWholeNumbersFromOneTo2147483647)
{
    const ParseCase cases[] = {
        {"1", 1, ""},
        {"2147483647", 2147483647, ""},
        {"+42", 42, ""},
        {"0001234567", 1234567, ""},
        {"0", 0, "outside"},
        {"-1", 0, "outside"},
        {"2147483648", 0, "outside"},
        {"99999999999999999999999", 0, "outside"},
        {"", 0, "not a whole number"},
        {"x", 0, "not a whole number"},
        {"12a", 0, "not a whole number"},
        {"1.5", 0, "not a whole number"},
        {"1,234", 0, "not a whole number"},
        {" 7", 0, "not a whole number"},
        {"-", 0, "not a whole number"},
    };
    for (const ParseCase& c : cases) {
        std::string error;
        const std::optional<std::int32_t> number = parsePuzzleNumber(c.text, error);
        if (c.number != 0) {
            EXPECT_EQ(number, c.number) << '"' << c.text << '"';
        } else {
            EXPECT_FALSE(number) << '"' << c.text << '"';
            EXPECT_NE(error.find(c.why), std::string::npos) << error;
        }
    }
}

struct ToolRun {
    int status = -1;
    std::string out;
    std::string err;
};

ToolRun runInProcess(const std::vector<std::string_view>& arguments, const std::filesystem::path& programFile)
{
    std::ostringstream out;
    std::ostringstream err;
    ToolRun run;
    run.status = runPuzzleTool(arguments, programFile, out, err);
    run.out = out.str();
    run.err = err.str();
    return run;
}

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

    auto dictionary = testing::loadGameDictionary();
    ASSERT_TRUE(dictionary);
    RandomGenerator random;
    Generator generator(*dictionary, random);
    const std::vector<std::string> lines = linesOf(run.out);
    ASSERT_EQ(lines.size(), 2u * 19u);
    const std::int32_t numbers[] = {2147483647, 1};
    for (std::size_t p = 0; p < 2; ++p) {
        random.ResetFrom(numbers[p]);
        generator.GeneratePuzzle();
        const std::size_t first = p * 19;
        EXPECT_EQ(lines[first], "puzzle " + std::to_string(numbers[p]));
        for (int row = 1; row <= 17; ++row) {
            std::string expected;
            for (int column = 1; column <= 17; ++column)
                expected += generator.GenGrid(column, row) == ' ' ? '.' : generator.GenGrid(column, row);
            EXPECT_EQ(lines[first + static_cast<std::size_t>(row)], expected) << "row " << row;
        }
        std::string words = "words:";
        for (int k = 1; k <= generator.PuzzleWordCount; ++k)
            words += " " + generator.PuzzleWords[static_cast<std::size_t>(k - 1)].Word;
        EXPECT_EQ(lines[first + 18], words);
    }
}

TEST(PuzzleTool, RefusesABadArgumentBeforePrintingAnything)
{
    const std::vector<std::vector<std::string_view>> cases = {{"1", "x"}, {"0"}, {"2147483648"}, {}};
    for (const auto& arguments : cases) {
        const ToolRun run = runInProcess(arguments, RunningProgramFile());
        EXPECT_EQ(run.status, ExitUsage);
        EXPECT_EQ(run.out, "");
        EXPECT_NE(run.err.find("usage: quorvane-puzzle"), std::string::npos) << run.err;
        if (!arguments.empty()) {
            EXPECT_NE(run.err.find(std::string(arguments.back())), std::string::npos) << run.err;
        }
    }
}

// A folder of its own for a program file whose dictionary is missing or damaged.
class PuzzleToolDictionary : public ::testing::Test {
  protected:
    void SetUp() override
    {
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
    const ToolRun run = runInProcess({"1"}, folder / "quorvane-puzzle");
    EXPECT_EQ(run.status, ExitFailure);
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find("cannot load the dictionary"), std::string::npos) << run.err;
}

TEST_F(PuzzleToolDictionary, DamagedGivesStatusOne)
{
    const std::filesystem::path real = RunningProgramFile().parent_path();
    std::filesystem::copy_file(real / "2.qrv", folder / "2.qrv");
    std::filesystem::copy_file(real / "3.qrv", folder / "3.qrv");
    writeFile("1.qrv", std::string("\x1A\xF0", 2)); // the escape code followed by 0
    const ToolRun run = runInProcess({"1"}, folder / "quorvane-puzzle");
    EXPECT_EQ(run.status, ExitFailure);
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find("cannot load the dictionary"), std::string::npos) << run.err;
}

// The built program, run as a user would from another folder.
ToolRun runProgram(const std::string& arguments)
{
    const std::string command = "cd / && '" QUORVANE_PUZZLE_TOOL "' " + arguments + " 2>/dev/null";
    ToolRun run;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr)
        return run;
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        run.out.append(buffer, n);
    const int status = pclose(pipe);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

TEST(PuzzleToolProgram, FindsItsDictionaryAndAnswersWithTheRightStatus)
{
    const ToolRun good = runProgram("1 2147483647");
    EXPECT_EQ(good.status, ExitOk);
    EXPECT_EQ(good.out, runInProcess({"1", "2147483647"}, RunningProgramFile()).out);

    EXPECT_EQ(runProgram("12x").status, ExitUsage);
    EXPECT_EQ(runProgram("").status, ExitUsage);
}

} // namespace
} // namespace quorvane
