// SPDX-License-Identifier: GPL-3.0-or-later
// quorvane-puzzle's printed pages, in a build with Qt: what the built
// program writes, read back as a reader of each format would, on the paper
// of the locale, and the pages it cannot write.
#include "PuzzleTool.h"
#include "ToolRun.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSize>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quorvane {
namespace {

using namespace Qt::Literals::StringLiterals;

// Gives each test a temporary folder, runs the built program with output names inside it, and
// reads what it wrote back from disk: a PDF through the pdfinfo and pdftotext programs, a picture
// from its own bytes. GoogleTest makes a new fixture object for each test, and QTemporaryDir
// removes its folder when destroyed, so no test sees another's files.
class PuzzleToolPages : public ::testing::Test {
  protected:
    // QTemporaryDir tells of a failed creation only through isValid(); the fatal check keeps the
    // test body from running without a folder.
    void SetUp() override { ASSERT_TRUE(folder.isValid()); }

    QString file(const char* name) const { return folder.filePath(QLatin1String(name)); }
    // Hidden files are listed too, so a leftover whose name starts with a dot also breaks a
    // comparison. Folders are not listed.
    QStringList entries() const
    {
        return QDir(folder.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    }

    struct Run {
        // Stays -1, which no exiting process can return, when runProgram gets no exit status.
        int status = -1;
        QString out;
        QString err;
    };

    // The built program, as a user runs it (see ToolRun.h), with these
    // environment variables set ("NAME=value").
    static Run run(const QStringList& arguments, const QStringList& variables = {})
    {
        // runProgram puts each argument between single quotes for the shell, so p-%n.svg arrives
        // unchanged, but an argument must not hold a single quote itself.
        std::vector<std::string> argumentTexts;
        for (const QString& argument : arguments)
            argumentTexts.push_back(argument.toStdString());
        std::vector<std::string> variableTexts;
        for (const QString& variable : variables)
            variableTexts.push_back(variable.toStdString());
        const testing::ToolRun done = testing::runProgram(argumentTexts, variableTexts);
        return {done.status, QString::fromStdString(done.out), QString::fromStdString(done.err)};
    }

    // Gives -1 when pdfinfo cannot be run or prints no page count, so a comparison with a real
    // count fails.
    static int pdfPages(const QString& pdf)
    {
        QProcess info;
        info.start(QStringLiteral("pdfinfo"), {pdf});
        info.waitForFinished(30000);
        for (const QByteArray& line : info.readAllStandardOutput().split('\n')) {
            // The label is six characters long; mid(6) leaves the padding and the number, and
            // trimmed() drops the padding before toInt().
            if (line.startsWith("Pages:"))
                return line.mid(6).trimmed().toInt();
        }
        return -1;
    }

    // Pages count from 1. The same number as first and last page picks out one page, and the final
    // "-" sends the text to standard output. If pdftotext cannot be run the text is empty, and a
    // search for a heading fails.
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

TEST_F(PuzzleToolPages, PdfIsABookletOfPuzzlesThenSolutions)
{
    const Run plain = run({QStringLiteral("-o"), file("plain.pdf"), QStringLiteral("3-1")});
    EXPECT_EQ(plain.status, ExitUsage) << "a range backwards";
    EXPECT_FALSE(QFile::exists(file("plain.pdf")));

    // Three puzzles with solutions make six pages: 1 to 3 hold the puzzles in the order of the
    // arguments, 4 to 6 their solutions in the same order.
    const Run booklet = run({QStringLiteral("-o"), file("booklet.pdf"), QStringLiteral("--solutions"),
                             QStringLiteral("1000-1001"), QStringLiteral("7")});
    ASSERT_EQ(booklet.status, ExitOk) << booklet.err.toStdString();
    EXPECT_EQ(booklet.out, QString());
    EXPECT_EQ(booklet.err, QString()) << "no progress line when standard error is not a terminal";
    ASSERT_EQ(pdfPages(file("booklet.pdf")), 6);
    // The puzzle headings end in a line break, so that "Quorvane puzzle 7" is not also found in
    // "Quorvane puzzle 7: the solution" and a solution cannot pass for its puzzle.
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
    // A PNG file starts with 8 bytes of signature, then the length and type of its first chunk, 4
    // bytes each. The width follows at byte 16 and the height at byte 20, so 24 bytes are enough.
    const QByteArray head = png.read(24);
    if (!head.startsWith("\x89PNG\r\n\x1a\n"))
        return {};
    // PNG numbers are stored with the highest byte first. The casts keep a byte from 0x80 up from
    // turning negative where char is signed: 00 00 09 B0 is 9 * 256 + 176 = 2480.
    const auto number = [&](int at) {
        return (static_cast<unsigned char>(head[at]) << 24) |
               (static_cast<unsigned char>(head[at + 1]) << 16) |
               (static_cast<unsigned char>(head[at + 2]) << 8) | static_cast<unsigned char>(head[at + 3]);
    };
    return QSize(number(16), number(20));
}

TEST_F(PuzzleToolPages, PicturesAreOnePuzzleAFileNamedByNumber)
{
    const Run svg =
        run({QStringLiteral("-o"), file("p-%n.svg"), QStringLiteral("--solutions"), QStringLiteral("5-6")});
    ASSERT_EQ(svg.status, ExitOk) << svg.err.toStdString();
    const Run png = run({QStringLiteral("-o"), file("q%n.png"), QStringLiteral("12")});
    ASSERT_EQ(png.status, ExitOk) << png.err.toStdString();
    // The solution sorts before its puzzle because '-' comes before '.' in character order.
    EXPECT_EQ(entries(), (QStringList{QStringLiteral("p-5-solution.svg"), QStringLiteral("p-5.svg"),
                                      QStringLiteral("p-6-solution.svg"), QStringLiteral("p-6.svg"),
                                      QStringLiteral("q12.png")}));
    QFile page(file("p-6.svg"));
    ASSERT_TRUE(page.open(QIODevice::ReadOnly));
    EXPECT_TRUE(page.readAll().contains("<title>Quorvane puzzle 6</title>"));
    // This run sets no locale variable, so the check takes either sheet; FollowsTheLocaleForPaper
    // pins down which one. A file that is no PNG gives an invalid QSize, which equals neither.
    const QSize size = pngSize(file("q12.png"));
    EXPECT_TRUE(size == QSize(2480, 3508) || size == QSize(2550, 3300)) << "A4 or US Letter at 300 dpi";
}

// The paper follows LC_PAPER before LC_MEASUREMENT and LANG, and LC_ALL
// before them all (the numbers follow the locale too: see
// PuzzleToolOutputTest.cpp).
TEST_F(PuzzleToolPages, FollowsTheLocaleForPaper)
{
    // The sheet at 300 dots per inch, as an SVG page's view box gives it.
    const QByteArray letter = "viewBox=\"0 0 2550 3300\"";
    // A4 is 210 by 297 mm: 210 / 25.4 * 300 is 2480.3 and 297 / 25.4 * 300 is 3507.9, rounded to
    // whole dots.
    const QByteArray a4 = "viewBox=\"0 0 2480 3508\"";
    // The rows set variables against each other: in the second, LC_MEASUREMENT wins over LANG, and
    // in the third LC_PAPER wins over both. The last sets none and expects A4.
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
        // Every row writes the same file name, so the status must be checked before reading; after
        // a failed run the page of the row before could still be there.
        const Run page = run({QStringLiteral("-o"), file("page.svg"), QStringLiteral("7")}, paper.variables);
        ASSERT_EQ(page.status, ExitOk) << page.err.toStdString();
        QFile svg(file("page.svg"));
        ASSERT_TRUE(svg.open(QIODevice::ReadOnly));
        // The view box is an attribute of the root element, so the start of the file is enough to
        // find it.
        EXPECT_TRUE(svg.read(300).contains(paper.sheet)) << paper.variables.join(u' ').toStdString();
    }
}

TEST_F(PuzzleToolPages, AFileThatCannotBeWrittenGivesStatusOneAndNoFile)
{
    // The text's own case is in PuzzleToolOutputTest.cpp.
    const QString cases[] = {QStringLiteral("/proc/self/booklet.pdf"), file("missing/booklet.pdf"),
                             file("missing/p-%n.png")};
    // The targets cover a booklet and one picture per puzzle. Two puzzles are asked for each time,
    // and still only one line of error may come.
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

} // namespace
} // namespace quorvane
