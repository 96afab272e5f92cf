// SPDX-License-Identifier: GPL-3.0-or-later
// quorvane-puzzle's ranges, its text files and its progress, in every build:
// the arguments it refuses and why, what it writes and how, and what it says
// of printed pages, which only a build with Qt writes (see
// PuzzleToolPagesTest.cpp for those).
#include "ProgramFolder.h"
#include "ProgressLine.h"
#include "PuzzleNumbers.h"
#include "PuzzleTool.h"
#include "ToolArguments.h"
#include "ToolBuild.h"
#include "ToolRun.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace quorvane {
namespace {

namespace fs = std::filesystem;
using Arguments = std::vector<std::string_view>;
using testing::runInProcess;
using testing::runProgram;
using testing::ToolRun;

TEST(PuzzleToolRanges, NumbersAndRangesInTheOrderGiven)
{
    const Arguments arguments = {"3-5", "1", "7-7", "--solutions", "-o", "b.pdf", "2147483646-2147483647"};
    const ToolArguments read = readToolArguments(arguments);
    ASSERT_TRUE(read.request) << read.error;
    EXPECT_EQ(read.request->numbers, (std::vector<std::int32_t>{3, 4, 5, 1, 7, 2147483646, 2147483647}));
    EXPECT_EQ(read.request->output, "b.pdf");
    EXPECT_TRUE(read.request->solutions);

    for (const Arguments& output : {Arguments{"--output=p-%n.svg", "1-2"}, Arguments{"-op-%n.svg", "1-2"}}) {
        const ToolArguments other = readToolArguments(output);
        ASSERT_TRUE(other.request) << other.error;
        EXPECT_EQ(other.request->output, "p-%n.svg");
    }
    EXPECT_EQ(fileNameFor("p-%n/%n.svg", 42), "p-42/42.svg");
}

struct RefusalCase {
    Arguments arguments;
    std::string line; // the one line on standard error, after "quorvane-puzzle: "
};

// Every refused command line ends with status 2 and one line that names
// the argument as it was given, before the tool loads or writes anything;
// only --help shows the usage.
TEST(PuzzleToolRanges, RefusesEachBadCommandLineWithOneLine)
{
    const std::string notANumber =
        "is not a puzzle number; puzzle numbers are whole numbers from 1 to 2,147,483,647";
    const RefusalCase cases[] = {
        {{"1", "x"}, "\"x\" " + notANumber},
        {{"1-x"}, "\"x\" " + notANumber},
        {{"0-5"}, "\"0\" " + notANumber},
        {{"2147483648"}, "\"2147483648\" " + notANumber},
        {{"-1"}, "\"-1\" " + notANumber},
        {{"1,2"}, "\"1,2\" " + notANumber},
        {{}, "no puzzle number given; see quorvane-puzzle --help"},
        {{"--solutions"}, "no puzzle number given; see quorvane-puzzle --help"},
        {{"--frob", "1"}, "unknown option --frob; see quorvane-puzzle --help"},
        {{"-x"}, "unknown option -x; see quorvane-puzzle --help"},
        {{"1", "-o"}, "-o needs a file name"},
        {{"-o", "", "1"}, "-o needs a file name"},
        {{"--output", "", "1"}, "--output needs a file name"},
        {{"1", "--output"}, "--output needs a file name"},
        {{"--output=", "1"}, "--output= needs a file name"},
        {{"5-3"}, "the range 5-3 ends before it starts"},
        {{"1-100001"}, "100,001 puzzles asked for; one call makes at most 100,000"},
        {{"1-2147483647"}, "2,147,483,647 puzzles asked for; one call makes at most 100,000"},
        {{"1-60000", "60001-100000", "1"}, "100,001 puzzles asked for; one call makes at most 100,000"},
        {{"-o", "p.doc", "1"}, "p.doc has an unknown suffix: use .txt, .pdf, .svg or .png"},
        {{"-o", "p", "1"}, "p has an unknown suffix: use .txt, .pdf, .svg or .png"},
        {{"-o", "p.svg", "1", "2"}, "an SVG or PNG file holds one puzzle: put %n in p.svg for its number"},
        {{"-o", "p-%n.pdf", "1-2"}, "a pdf file holds all the puzzles: its name p-%n.pdf cannot hold %n"},
    };
    for (const RefusalCase& c : cases) {
        std::ostringstream out;
        std::ostringstream err;
        EXPECT_EQ(runPuzzleTool(c.arguments, RunningProgramFile(), out, err), ExitUsage) << c.line;
        EXPECT_EQ(out.str(), "") << c.line;
        EXPECT_EQ(err.str(), "quorvane-puzzle: " + c.line + "\n");
    }
    EXPECT_TRUE(readToolArguments(Arguments{"1-100000"}).request) << "100,000 puzzles are allowed";
    EXPECT_TRUE(readToolArguments(Arguments{"-o", "p.svg", "7"}).request) << "one picture needs no %n";
}

// A folder of its own for the files a case writes.
class PuzzleToolFiles : public ::testing::Test {
  protected:
    void SetUp() override
    {
        std::string pattern = (fs::temp_directory_path() / "quorvane-puzzle-files-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder = pattern;
    }
    void TearDown() override { fs::remove_all(folder); }

    std::string file(const char* name) const { return (folder / name).string(); }
    std::vector<std::string> entries() const
    {
        std::vector<std::string> names;
        for (const fs::directory_entry& entry : fs::directory_iterator(folder))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    static std::string contents(const std::string& name)
    {
        std::ifstream in(name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    fs::path folder;
};

TEST_F(PuzzleToolFiles, TextFileHoldsWhatStandardOutputShows)
{
    const ToolRun shown = runInProcess({"2", "3", "1"}, RunningProgramFile());
    ASSERT_EQ(shown.status, ExitOk) << shown.err;

    const std::string name = file("puzzles.txt");
    const ToolRun written = runInProcess({"-o", name, "2-3", "1"}, RunningProgramFile());
    ASSERT_EQ(written.status, ExitOk) << written.err;
    EXPECT_EQ(written.out, "");
    EXPECT_EQ(contents(name), shown.out);
}

// A text file replaces the file of its name whole: through a link, the file
// it leads to, with that file's permissions; a new file has those the umask
// leaves of read and write for all.
TEST_F(PuzzleToolFiles, TextFileReplacesAFileWhole)
{
    const std::string earlier = file("earlier.txt");
    std::ofstream(earlier) << "an older, longer text than the puzzle's, which must not be left at its end\n"
                           << std::string(20000, 'x');
    ASSERT_EQ(chmod(earlier.c_str(), 0640), 0);
    fs::create_symlink(earlier, folder / "link.txt");
    const ToolRun one = runInProcess({"1"}, RunningProgramFile());
    ASSERT_EQ(runInProcess({"-o", file("link.txt"), "1"}, RunningProgramFile()).status, ExitOk);
    EXPECT_TRUE(fs::is_symlink(folder / "link.txt"));
    EXPECT_EQ(contents(earlier), one.out);
    EXPECT_EQ(fs::status(earlier).permissions(), fs::perms(0640));

    const mode_t mask = umask(022);
    const ToolRun fresh = runInProcess({"-o", file("new.txt"), "1"}, RunningProgramFile());
    umask(mask);
    ASSERT_EQ(fresh.status, ExitOk) << fresh.err;
    EXPECT_EQ(fs::status(file("new.txt")).permissions(), fs::perms(0644));
    EXPECT_EQ(entries(), (std::vector<std::string>{"earlier.txt", "link.txt", "new.txt"}));
}

// A text file that cannot be written gives status 1 and one line, and
// leaves no file, nor the file it would have replaced changed.
TEST_F(PuzzleToolFiles, ATextFileThatCannotBeWrittenGivesStatusOneAndNoFile)
{
    const std::string kept = file("kept.txt");
    std::ofstream(kept) << "kept\n";
    ASSERT_EQ(chmod(kept.c_str(), 0444), 0);
    const bool asRoot = geteuid() == 0;
    for (const std::string& target : {file("missing/puzzles.txt"), std::string("/proc/self/puzzles.txt"), kept}) {
        if (asRoot && target == kept)
            continue; // root writes any file
        const ToolRun failed = runInProcess({"-o", target, "1-2"}, RunningProgramFile());
        EXPECT_EQ(failed.status, ExitFailure) << target;
        EXPECT_TRUE(failed.err.starts_with("quorvane-puzzle: cannot write " + target + ": ")) << failed.err;
        EXPECT_EQ(std::count(failed.err.begin(), failed.err.end(), '\n'), 1) << failed.err;
    }
    EXPECT_FALSE(fs::exists("/proc/self/puzzles.txt"));
    EXPECT_EQ(contents(kept), "kept\n");
    EXPECT_EQ(entries(), std::vector<std::string>{"kept.txt"});
}

TEST(PuzzleToolProgram, AnswersHelpVersionAndABadNumberAsTheGameDoes)
{
    const ToolRun version = runProgram({"--version"});
    EXPECT_EQ(version.status, ExitOk);
    EXPECT_EQ(version.out, "quorvane-puzzle " QUORVANE_VERSION "\n");
    const ToolRun help = runProgram({"-h"});
    EXPECT_EQ(help.status, ExitOk);
    EXPECT_TRUE(help.out.starts_with("usage: quorvane-puzzle")) << help.out;
    EXPECT_NE(help.out.find("--version"), std::string::npos) << help.out;
    const ToolRun bad = runProgram({"12x"});
    EXPECT_EQ(bad.status, ExitUsage);
    EXPECT_EQ(bad.err, "quorvane-puzzle: " + notAPuzzleNumber("12x") + "\n");
}

// Numbers are read as the desktop's locale writes them, as the game shows
// them.
TEST(PuzzleToolProgram, ReadsNumbersAsTheLocaleWritesThem)
{
    const ToolRun german = runProgram({"1.234.567", "1,000"}, {"LANG=de_DE.UTF-8"});
    EXPECT_EQ(german.status, ExitOk) << german.err;
    EXPECT_TRUE(german.out.starts_with("puzzle 1234567\n"));
    EXPECT_NE(german.out.find("\npuzzle 1000\n"), std::string::npos);
    EXPECT_EQ(runProgram({"1.234.567"}, {"LANG=en_US.UTF-8"}).status, ExitUsage);
}

// Printed pages are drawn with Qt: a build without it says so in its help,
// and refuses a file of pages as a bad argument, before it makes anything.
TEST(PuzzleToolProgram, TellsWhetherItWritesPrintedPages)
{
    const bool pages = printedPageWriter() != nullptr;
    const ToolRun help = runProgram({"--help"});
    EXPECT_EQ(help.out.find(".pdf a booklet") != std::string::npos, pages) << help.out;
    EXPECT_EQ(help.out.find("built without Qt") != std::string::npos, !pages) << help.out;
    if (pages)
        return;
    for (const char* name : {"booklet.pdf", "p-%n.svg", "P.PNG"}) {
        const ToolRun refused = runInProcess({"-o", name, "1"}, RunningProgramFile());
        EXPECT_EQ(refused.status, ExitUsage);
        EXPECT_EQ(refused.err, "quorvane-puzzle: " + std::string(name) +
                                   " would be a printed page, which this quorvane-puzzle, built without Qt, "
                                   "cannot write; write text (.txt) instead\n");
        EXPECT_FALSE(fs::exists(name));
    }
}

// A clock that moves on by a fixed step each time it is read.
struct SteppingClock {
    std::chrono::milliseconds step;
    std::chrono::steady_clock::time_point now{};
    std::chrono::steady_clock::time_point operator()()
    {
        now += step;
        return now;
    }
};

TEST(PuzzleToolProgress, ShowsOnATerminalOnlyWhenTheRunIsLong)
{
    const auto lines = [](bool terminal, std::chrono::milliseconds step) {
        std::ostringstream err;
        ProgressLine progress(err, terminal, 10, "pages", SteppingClock{step});
        for (std::size_t done = 1; done <= 10; ++done)
            progress.update(done);
        progress.finish();
        return err.str();
    };
    EXPECT_EQ(lines(false, std::chrono::milliseconds(1000)), "") << "not a terminal";
    EXPECT_EQ(lines(true, std::chrono::milliseconds(150)), "") << "a run of 1.65 s";

    // A second a page: shown from the third page on, rewritten in place,
    // cleared at the end.
    const std::string shown = lines(true, std::chrono::milliseconds(1000));
    EXPECT_EQ(shown.find("quorvane-puzzle: 2 of 10 pages"), std::string::npos);
    EXPECT_NE(shown.find("\rquorvane-puzzle: 3 of 10 pages"), std::string::npos) << shown;
    EXPECT_NE(shown.find("\rquorvane-puzzle: 10 of 10 pages"), std::string::npos) << shown;
    EXPECT_EQ(shown.find('\n'), std::string::npos);
    const std::string cleared =
        "\r" + std::string(std::string("quorvane-puzzle: 10 of 10 pages").size(), ' ') + "\r";
    EXPECT_TRUE(shown.ends_with(cleared)) << shown;
}

// The whole tool on a terminal: a long text run shows its progress on
// standard error and nothing of it on standard output.
TEST_F(PuzzleToolFiles, ALongRunShowsItsProgressOnATerminal)
{
    std::ostringstream out;
    std::ostringstream err;
    ToolConsole console;
    console.errorIsTerminal = true;
    console.clock = SteppingClock{std::chrono::milliseconds(700)};
    const std::string name = file("puzzles.txt");
    ASSERT_EQ(runPuzzleTool(Arguments{"-o", name, "1-5"}, RunningProgramFile(), out, err, console), ExitOk);
    EXPECT_EQ(out.str(), "");
    EXPECT_NE(err.str().find("\rquorvane-puzzle: 5 of 5 puzzles"), std::string::npos) << err.str();
}

} // namespace
} // namespace quorvane
