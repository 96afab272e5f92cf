// SPDX-License-Identifier: GPL-3.0-or-later
// quorvane-puzzle's ranges, output files and solutions: the arguments it
// refuses and why, and what the built program writes, read back as a reader
// of each format would.
#include "ProgramFolder.h"
#include "ProgressLine.h"
#include "PuzzleNumbers.h"
#include "PuzzleTool.h"
#include "ToolArguments.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSize>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sstream>
#include <vector>

namespace quorvane {
namespace {

using namespace Qt::Literals::StringLiterals;
using Arguments = std::vector<std::string_view>;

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

class PuzzleToolFiles : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(folder.isValid()); }

    QString file(const char* name) const { return folder.filePath(QLatin1String(name)); }
    QStringList entries() const
    {
        return QDir(folder.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    }

    struct Run {
        int status = -1;
        QString out;
        QString err;
    };

    // The built program, as a user runs it, with these environment
    // variables set ("NAME=value").
    static Run run(const QStringList& arguments, const QStringList& variables = {})
    {
        QProcess tool;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"LC_ALL", "LC_PAPER", "LC_MEASUREMENT", "LC_NUMERIC", "LANG"})
            environment.remove(QLatin1String(name));
        for (const QString& variable : variables)
            environment.insert(variable.section(QLatin1Char('='), 0, 0),
                               variable.section(QLatin1Char('='), 1));
        tool.setProcessEnvironment(environment);
        tool.start(QStringLiteral(QUORVANE_PUZZLE_TOOL), arguments);
        Run result;
        if (!tool.waitForFinished(120000) || tool.exitStatus() != QProcess::NormalExit)
            return result;
        result.status = tool.exitCode();
        result.out = QString::fromUtf8(tool.readAllStandardOutput());
        result.err = QString::fromUtf8(tool.readAllStandardError());
        return result;
    }

    static int pdfPages(const QString& pdf)
    {
        QProcess info;
        info.start(QStringLiteral("pdfinfo"), {pdf});
        info.waitForFinished(30000);
        for (const QByteArray& line : info.readAllStandardOutput().split('\n')) {
            if (line.startsWith("Pages:"))
                return line.mid(6).trimmed().toInt();
        }
        return -1;
    }

    static QString pdfPageText(const QString& pdf, int page)
    {
        QProcess text;
        text.start(QStringLiteral("pdftotext"),
                   {QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"), QString::number(page),
                    pdf, QStringLiteral("-")});
        text.waitForFinished(30000);
        return QString::fromUtf8(text.readAllStandardOutput());
    }

    QTemporaryDir folder;
};

TEST_F(PuzzleToolFiles, TextFileHoldsWhatStandardOutputShows)
{
    std::ostringstream shown;
    std::ostringstream err;
    ASSERT_EQ(runPuzzleTool(Arguments{"2", "3", "1"}, RunningProgramFile(), shown, err), ExitOk);

    const std::string name = file("puzzles.txt").toStdString();
    std::ostringstream out;
    ASSERT_EQ(runPuzzleTool(Arguments{"-o", name, "2-3", "1"}, RunningProgramFile(), out, err), ExitOk)
        << err.str();
    EXPECT_EQ(out.str(), "");
    QFile written(file("puzzles.txt"));
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll().toStdString(), shown.str());
}

TEST_F(PuzzleToolFiles, PdfIsABookletOfPuzzlesThenSolutions)
{
    const Run plain = run({QStringLiteral("-o"), file("plain.pdf"), QStringLiteral("3-1")});
    EXPECT_EQ(plain.status, ExitUsage) << "a range backwards";
    EXPECT_FALSE(QFile::exists(file("plain.pdf")));

    const Run booklet = run({QStringLiteral("-o"), file("booklet.pdf"), QStringLiteral("--solutions"),
                             QStringLiteral("1000-1001"), QStringLiteral("7")});
    ASSERT_EQ(booklet.status, ExitOk) << booklet.err.toStdString();
    EXPECT_EQ(booklet.out, QString());
    EXPECT_EQ(booklet.err, QString()) << "no progress line when standard error is not a terminal";
    ASSERT_EQ(pdfPages(file("booklet.pdf")), 6);
    const char* headings[] = {"Quorvane puzzle 1,000\n",
                              "Quorvane puzzle 1,001\n",
                              "Quorvane puzzle 7\n",
                              "Quorvane puzzle 1,000: the solution",
                              "Quorvane puzzle 1,001: the solution",
                              "Quorvane puzzle 7: the solution"};
    for (int page = 1; page <= 6; ++page) {
        const QString text = pdfPageText(file("booklet.pdf"), page);
        EXPECT_TRUE(text.contains(QLatin1String(headings[page - 1]))) << "page " << page << ":\n"
                                                                      << text.toStdString();
    }
}

// The size of a PNG file's picture, from its header.
QSize pngSize(const QString& path)
{
    QFile png(path);
    if (!png.open(QIODevice::ReadOnly))
        return {};
    const QByteArray head = png.read(24);
    if (!head.startsWith("\x89PNG\r\n\x1a\n"))
        return {};
    const auto number = [&](int at) {
        return (static_cast<unsigned char>(head[at]) << 24) |
               (static_cast<unsigned char>(head[at + 1]) << 16) |
               (static_cast<unsigned char>(head[at + 2]) << 8) | static_cast<unsigned char>(head[at + 3]);
    };
    return QSize(number(16), number(20));
}

TEST_F(PuzzleToolFiles, PicturesAreOnePuzzleAFileNamedByNumber)
{
    const Run svg =
        run({QStringLiteral("-o"), file("p-%n.svg"), QStringLiteral("--solutions"), QStringLiteral("5-6")});
    ASSERT_EQ(svg.status, ExitOk) << svg.err.toStdString();
    const Run png = run({QStringLiteral("-o"), file("q%n.png"), QStringLiteral("12")});
    ASSERT_EQ(png.status, ExitOk) << png.err.toStdString();
    EXPECT_EQ(entries(), (QStringList{QStringLiteral("p-5-solution.svg"), QStringLiteral("p-5.svg"),
                                      QStringLiteral("p-6-solution.svg"), QStringLiteral("p-6.svg"),
                                      QStringLiteral("q12.png")}));
    QFile page(file("p-6.svg"));
    ASSERT_TRUE(page.open(QIODevice::ReadOnly));
    EXPECT_TRUE(page.readAll().contains("<title>Quorvane puzzle 6</title>"));
    const QSize size = pngSize(file("q12.png"));
    EXPECT_TRUE(size == QSize(2480, 3508) || size == QSize(2550, 3300)) << "A4 or US Letter at 300 dpi";
}

TEST_F(PuzzleToolFiles, AnswersHelpVersionAndABadNumberAsTheGameDoes)
{
    const Run version = run({QStringLiteral("--version")});
    EXPECT_EQ(version.status, ExitOk);
    EXPECT_EQ(version.out, QStringLiteral("quorvane-puzzle " QUORVANE_VERSION "\n"));
    const Run help = run({QStringLiteral("-h")});
    EXPECT_EQ(help.status, ExitOk);
    EXPECT_TRUE(help.out.startsWith(QStringLiteral("usage: quorvane-puzzle"))) << help.out.toStdString();
    EXPECT_TRUE(help.out.contains(QStringLiteral("--version"))) << help.out.toStdString();
    const Run bad = run({QStringLiteral("12x")});
    EXPECT_EQ(bad.status, ExitUsage);
    EXPECT_EQ(bad.err.toStdString(), "quorvane-puzzle: " + notAPuzzleNumber("12x") + "\n");
}

// Numbers are read as the desktop's locale writes them, as the game shows
// them; the paper follows LC_PAPER before LC_MEASUREMENT and LANG, and LC_ALL
// before them all.
TEST_F(PuzzleToolFiles, FollowsTheLocaleForNumbersAndPaper)
{
    const Run german = run({QStringLiteral("1.234.567"), QStringLiteral("1,000")}, {u"LANG=de_DE.UTF-8"_s});
    EXPECT_EQ(german.status, ExitOk) << german.err.toStdString();
    EXPECT_TRUE(german.out.startsWith(QStringLiteral("puzzle 1234567\n")));
    EXPECT_TRUE(german.out.contains(QStringLiteral("\npuzzle 1000\n")));
    EXPECT_EQ(run({QStringLiteral("1.234.567")}, {u"LANG=en_US.UTF-8"_s}).status, ExitUsage);

    // The sheet at 300 dots per inch, as an SVG page's view box gives it.
    const QByteArray letter = "viewBox=\"0 0 2550 3300\"";
    const QByteArray a4 = "viewBox=\"0 0 2480 3508\"";
    const struct {
        QStringList variables;
        QByteArray sheet;
    } papers[] = {
        {{u"LANG=de_DE.UTF-8"_s, u"LC_PAPER=en_US.UTF-8"_s}, letter},
        {{u"LANG=de_DE.UTF-8"_s, u"LC_MEASUREMENT=en_US.UTF-8"_s}, letter},
        {{u"LANG=en_US.UTF-8"_s, u"LC_PAPER=de_DE.UTF-8"_s, u"LC_MEASUREMENT=en_US.UTF-8"_s}, a4},
        {{u"LC_ALL=de_DE.UTF-8"_s, u"LC_PAPER=en_US.UTF-8"_s}, a4},
        {{u"LC_ALL="_s, u"LANG=de_DE.UTF-8"_s, u"LC_PAPER=en_US.UTF-8"_s}, letter},
        {{}, a4},
    };
    for (const auto& paper : papers) {
        const Run page = run({QStringLiteral("-o"), file("page.svg"), QStringLiteral("7")}, paper.variables);
        ASSERT_EQ(page.status, ExitOk) << page.err.toStdString();
        QFile svg(file("page.svg"));
        ASSERT_TRUE(svg.open(QIODevice::ReadOnly));
        EXPECT_TRUE(svg.read(300).contains(paper.sheet)) << paper.variables.join(u' ').toStdString();
    }
}

TEST_F(PuzzleToolFiles, AFileThatCannotBeWrittenGivesStatusOneAndNoFile)
{
    const QString cases[] = {QStringLiteral("/proc/self/booklet.pdf"), file("missing/booklet.pdf"),
                             file("missing/p-%n.png"), file("missing/puzzles.txt")};
    for (const QString& target : cases) {
        const Run failed = run({QStringLiteral("-o"), target, QStringLiteral("1-2")});
        EXPECT_EQ(failed.status, ExitFailure) << target.toStdString();
        EXPECT_TRUE(failed.err.startsWith(QStringLiteral("quorvane-puzzle: cannot write ")))
            << failed.err.toStdString();
        EXPECT_EQ(failed.err.count(QLatin1Char('\n')), 1) << failed.err.toStdString();
    }
    EXPECT_FALSE(QFile::exists(QStringLiteral("/proc/self/booklet.pdf")));
    EXPECT_TRUE(entries().isEmpty());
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
    const std::string name = file("puzzles.txt").toStdString();
    ASSERT_EQ(runPuzzleTool(Arguments{"-o", name, "1-5"}, RunningProgramFile(), out, err, console), ExitOk);
    EXPECT_EQ(out.str(), "");
    EXPECT_NE(err.str().find("\rquorvane-puzzle: 5 of 5 puzzles"), std::string::npos) << err.str();
}

} // namespace
} // namespace quorvane
