// SPDX-License-Identifier: GPL-3.0-or-later
// The printed page as files, read back as their readers would: the PDF
// through poppler's pdfinfo and pdftotext, the SVG as XML, the PNG as pixels;
// and files that cannot be written, which must leave nothing behind.
#include "PuzzleFiles.h"
#include "PrintTestSupport.h"
#include "PuzzlePage.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <cmath>
#include <map>

namespace quorvane {
namespace {

using testing::blanksOf;
using testing::makePuzzle;
using testing::pdfPageCount;
using testing::pdfText;
using testing::ScratchFolder;

const QPageSize A4(QPageSize::A4);

// The words of a text, split at white space.
QSet<QString> wordsOf(const QString& text)
{
    // Splitting into whole words makes the later lookup exact: a listed word that merely occurs
    // inside a longer one on the page does not count as found.
    const QStringList words = text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    return QSet<QString>(words.begin(), words.end());
}

// The booklet holds every puzzle page first and the solutions after them in the same order, so two
// puzzles give pages 1 and 2 for the puzzles and 3 and 4 for their solutions.
TEST(PdfBooklet, TwoPuzzlesWithSolutionsMakeFourPagesInOrder)
{
    ScratchFolder folder;
    const std::vector<Puzzle> puzzles = {makePuzzle(1234567), makePuzzle(2147483647)};
    std::vector<std::size_t> asked;
    std::vector<std::size_t> progress;
    QString error;
    const QString pdf = folder.file(QStringLiteral("booklet.pdf"));
    ASSERT_TRUE(writePdfBooklet(
        pdf, 2,
        [&](std::size_t i) {
            // Recording each index shows the order in which the writer fetches puzzles, and that
            // it goes back to the callback for the solutions.
            asked.push_back(i);
            return puzzles[i];
        },
        true, A4, error, [&](std::size_t done) { progress.push_back(done); }))
        << error.toStdString();

    EXPECT_EQ(pdfPageCount(pdf), 4);
    EXPECT_EQ(asked, (std::vector<std::size_t>{0, 1, 0, 1}))
        << "one puzzle at a time, asked again for its solution";
    // Progress counts finished pages, not puzzles, so two puzzles with solutions run up to 4.
    EXPECT_EQ(progress, (std::vector<std::size_t>{1, 2, 3, 4}));
    for (std::size_t i = 0; i < 2; ++i) {
        const Puzzle& puzzle = puzzles[i];
        // Pages count from 1 here while puzzles count from 0: puzzle 0 is on page 1 and, two
        // puzzles later, its solution is on page 3.
        const QString page = pdfText(pdf, static_cast<int>(i) + 1);
        EXPECT_TRUE(page.contains(pageHeading(puzzle.number, PageKind::Puzzle))) << page.toStdString();
        // The solution's heading begins with the whole puzzle heading, so the check above would
        // also pass on a solution page; this one tells the two kinds apart.
        EXPECT_FALSE(page.contains(QLatin1String("solution")));
        const QSet<QString> words = wordsOf(page);
        for (const std::string& word : puzzle.words)
            EXPECT_TRUE(words.contains(QString::fromStdString(word))) << word << " missing on page " << i + 1;
        const QString solution = pdfText(pdf, static_cast<int>(i) + 3);
        EXPECT_TRUE(solution.contains(pageHeading(puzzle.number, PageKind::Solution)))
            << solution.toStdString();
    }

    const QString withoutSolutions = folder.file(QStringLiteral("puzzles.pdf"));
    ASSERT_TRUE(writePdfBooklet(
        withoutSolutions, 2, [&](std::size_t i) { return puzzles[i]; }, false, A4, error));
    // Without solutions there is one page per puzzle. This call also leaves out the progress
    // callback, which is optional.
    EXPECT_EQ(pdfPageCount(withoutSolutions), 2);
}

// What an SVG page holds: its cell rectangles (each one cell wide and high,
// placed on the cell pitch) and its texts.
struct SvgPage {
    // Top left corners in the file's own units and order; a cell drawn twice appears twice.
    std::vector<QPointF> cellCorners;
    // Every text element, trimmed: the heading, the listed words and, on a solution, the letters
    // in the cells.
    QStringList texts;
};

// A file that cannot be opened is recorded as a test failure and gives an empty page, so the
// caller carries on and its own comparisons fail too.
SvgPage readSvg(const QString& path)
{
    SvgPage page;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "cannot read " << path.toStdString();
        return page;
    }
    QXmlStreamReader svg(&file);
    while (!svg.atEnd()) {
        if (svg.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (svg.name() == QLatin1String("rect")) {
            const QXmlStreamAttributes a = svg.attributes();
            // The size is compared exactly, so rectangles of any other size are passed over. A
            // missing attribute reads as 0 and does not match either.
            if (a.value(QLatin1String("width")).toDouble() == PuzzlePage::Cell &&
                a.value(QLatin1String("height")).toDouble() == PuzzlePage::Cell)
                page.cellCorners.push_back(
                    {a.value(QLatin1String("x")).toDouble(), a.value(QLatin1String("y")).toDouble()});
        } else if (svg.name() == QLatin1String("text")) {
            // Including child elements keeps text that is wrapped in nested elements; by default
            // the reader would treat such an element as an error.
            page.texts << svg.readElementText(QXmlStreamReader::IncludeChildElements).trimmed();
        }
    }
    // The loop also ends when the XML is malformed or cut short, because the reader then reports
    // being at its end. Only this check tells that from a complete file.
    EXPECT_FALSE(svg.hasError()) << svg.errorString().toStdString();
    return page;
}

// The cells of an SVG page as (column, row): cell (1, 1) is always a blank
// (the first word starts there), so the topmost, leftmost rectangle is it.
std::multiset<std::pair<int, int>> cellsOf(const SvgPage& page)
{
    // A multiset keeps duplicates, so a cell drawn twice still shows in the count.
    std::multiset<std::pair<int, int>> cells;
    if (page.cellCorners.empty())
        return cells;
    // The smallest x and the smallest y are found separately, since the order of the rectangles in
    // the file is not relied on.
    qreal left = page.cellCorners.front().x();
    qreal top = page.cellCorners.front().y();
    for (const QPointF& corner : page.cellCorners) {
        left = std::min(left, corner.x());
        top = std::min(top, corner.y());
    }
    for (const QPointF& corner : page.cellCorners) {
        // Distance from the first column in cell widths, counted from 1: a corner two cells to the
        // right of the leftmost one is in column 3.
        const qreal column = (corner.x() - left) / PuzzlePage::Cell + 1;
        const qreal row = (corner.y() - top) / PuzzlePage::Cell + 1;
        // Checked before rounding, which would otherwise move a misplaced rectangle quietly to the
        // nearest cell.
        EXPECT_NEAR(column, std::round(column), 1e-6) << "a rectangle off the cell pitch";
        EXPECT_NEAR(row, std::round(row), 1e-6) << "a rectangle off the cell pitch";
        cells.insert({static_cast<int>(std::lround(column)), static_cast<int>(std::lround(row))});
    }
    return cells;
}

TEST(SvgPage, HoldsOneCellRectanglePerBlank)
{
    ScratchFolder folder;
    // The smallest number, one in the middle and the largest that fits in 32 signed bits.
    for (const std::int32_t number : {1, 1234567, 2147483647}) {
        SCOPED_TRACE(number);
        const Puzzle puzzle = makePuzzle(number);
        const std::set<std::pair<int, int>> blanks = blanksOf(puzzle);
        const QString puzzleFile = folder.file(QStringLiteral("%1.svg").arg(number));
        const QString solutionFile = folder.file(QStringLiteral("%1-solution.svg").arg(number));
        QString error;
        ASSERT_TRUE(writeSvgPage(puzzleFile, puzzle, PageKind::Puzzle, A4, error)) << error.toStdString();
        ASSERT_TRUE(writeSvgPage(solutionFile, puzzle, PageKind::Solution, A4, error)) << error.toStdString();

        const SvgPage page = readSvg(puzzleFile);
        const std::multiset<std::pair<int, int>> cells = cellsOf(page);
        // The count and the set are both needed: the set alone would accept a cell drawn twice,
        // and the count alone would accept the right number of cells in wrong places.
        EXPECT_EQ(cells.size(), blanks.size());
        const std::set<std::pair<int, int>> distinct(cells.begin(), cells.end());
        EXPECT_EQ(distinct, blanks);
        EXPECT_TRUE(page.texts.contains(pageHeading(number, PageKind::Puzzle)));
        for (const std::string& word : puzzle.words)
            EXPECT_TRUE(page.texts.contains(QString::fromStdString(word))) << word;

        // The solution: the same cells, and one letter of the grid in each.
        const SvgPage solution = readSvg(solutionFile);
        EXPECT_TRUE(cellsOf(solution) == cells);
        // Listed words have at least four letters, so a text of one character is taken to be a
        // cell's letter. Multisets compare how often each letter occurs, not which cell it stands
        // in.
        std::multiset<QString> letters;
        std::multiset<QString> gridLetters;
        for (const QString& text : solution.texts) {
            if (text.size() == 1)
                letters.insert(text);
        }
        for (const auto& [column, row] : blanks)
            gridLetters.insert(QString(QLatin1Char(puzzle.solution(column, row))));
        EXPECT_EQ(letters, gridLetters);
        EXPECT_TRUE(solution.texts.contains(pageHeading(number, PageKind::Solution)));
    }
}

// Dark pixels of an image inside a rectangle.
int darkPixels(const QImage& image, const QRect& area)
{
    // Both bounds of the loops are inclusive because QRect's right() and bottom() name the last
    // pixel inside it. The area must lie within the image. Dark means a grey value in the lower
    // half of 0 to 255.
    int dark = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x)
            dark += qGray(image.pixel(x, y)) < 128 ? 1 : 0;
    }
    return dark;
}

bool isDark(const QImage& image, QPointF at)
{
    // Looks at a block of 3 by 3 pixels, so a thin line may lie one pixel off: for the point (10,
    // 10) it covers 9 to 11 both ways.
    return darkPixels(image, QRect(at.toPoint() - QPoint(1, 1), QSize(3, 3))) > 0;
}

// A board cell with no blank in it or beside it: nothing is drawn there.
std::pair<int, int> lonelyBlockedCell(const Puzzle& puzzle)
{
    // For cells on the rim of the board this is also asked about positions one line outside it, so
    // the lookup must accept those.
    const auto blank = [&](int column, int row) { return isLetterCell(puzzle.solution(column, row)); };
    for (int row = FirstBoardLine; row <= LastBoardLine; ++row) {
        for (int column = FirstBoardLine; column <= LastBoardLine; ++column) {
            if (!blank(column, row) && !blank(column - 1, row) && !blank(column + 1, row) &&
                !blank(column, row - 1) && !blank(column, row + 1))
                return {column, row};
        }
    }
    // Stands for "no such cell"; the caller tests the column for 0 before using the pair.
    return {0, 0};
}

TEST(PngPage, ShowsOpenBlockedAndLetterCellsAt300Dpi)
{
    ScratchFolder folder;
    const Puzzle puzzle = makePuzzle(1234567);
    const QString puzzleFile = folder.file(QStringLiteral("page.png"));
    const QString solutionFile = folder.file(QStringLiteral("solution.png"));
    QString error;
    ASSERT_TRUE(writePngPage(puzzleFile, puzzle, PageKind::Puzzle, A4, error)) << error.toStdString();
    ASSERT_TRUE(writePngPage(solutionFile, puzzle, PageKind::Solution, A4, error)) << error.toStdString();
    const QImage page(puzzleFile);
    const QImage solution(solutionFile);
    // A4 is 210 by 297 mm: 210 / 25.4 * 300 is about 2480.3 and 297 / 25.4 * 300 about 3507.9.
    ASSERT_EQ(page.size(), QSize(2480, 3508)); // A4 at 300 dots per inch
    // PNG stores its resolution per metre: 300 / 0.0254 is about 11811.02, kept as a whole number.
    EXPECT_EQ(page.dotsPerMeterX(), 11811);
    // The same pixel positions are read in both pictures below, so a solution of another size must
    // stop the test here.
    ASSERT_EQ(solution.size(), page.size());

    // Built from the same paper and resolution as the files, so its cell rectangles are pixel
    // positions in them. It also serves for the solution, whose cells must therefore lie in the
    // same places.
    const PuzzlePage layout(puzzle, PageKind::Puzzle, imagePageArea(A4, PngDotsPerInch), PngDotsPerInch);
    // Cuts a fifth off every side, which keeps the frame out of the count: of a cell about 118
    // pixels wide the middle 71 or so remain.
    const auto inner = [](const QRectF& cell) {
        return cell.adjusted(cell.width() / 5, cell.height() / 5, -cell.width() / 5, -cell.height() / 5)
            .toRect();
    };

    // An open cell: white inside a dark frame.
    const QRectF open = layout.cellOnDevice(1, 1);
    EXPECT_NEAR(open.width(), 300 / 2.54, 0.01); // 1 cm
    EXPECT_EQ(darkPixels(page, inner(open)), 0);
    EXPECT_TRUE(isDark(page, QPointF(open.center().x(), open.top())));
    EXPECT_TRUE(isDark(page, QPointF(open.left(), open.center().y())));
    EXPECT_TRUE(isDark(page, QPointF(open.center().x(), open.bottom())));

    // A blocked cell: nothing at all, frame included.
    const auto [column, row] = lonelyBlockedCell(puzzle);
    ASSERT_NE(column, 0) << "puzzle 1,234,567 has a blocked cell away from every blank";
    const QRectF blocked = layout.cellOnDevice(column, row);
    // One pixel is added all round so that a frame drawn on the cell's edge would be counted too.
    EXPECT_EQ(darkPixels(page, blocked.adjusted(-1, -1, 1, 1).toRect()), 0);

    // A letter cell of the solution: its letter, where the puzzle is blank.
    const int letterInk = darkPixels(solution, inner(open));
    EXPECT_GT(letterInk, 200) << "no letter " << puzzle.solution(1, 1) << " in cell (1, 1)";
    EXPECT_EQ(darkPixels(solution, blocked.adjusted(-1, -1, 1, 1).toRect()), 0);
}

struct ExportCase {
    const char* name;
    bool withSolution;
    // Everything the folder should hold afterwards, in the order it is listed; an extra file fails
    // the comparison as much as a missing one.
    QStringList files;
    int pdfPages; // 0 for a picture
};

// In a PDF the solution is a second page of the same file, while a picture gets a second file
// beside it. The suffix is matched in either case and kept as typed, so p.PNG goes with
// p-solution.PNG.
TEST(ExportPuzzle, WritesTheFormatOfTheSuffixWithOrWithoutTheSolution)
{
    const Puzzle puzzle = makePuzzle(42);
    const ExportCase cases[] = {
        {"p.pdf", false, {QStringLiteral("p.pdf")}, 1},
        {"p.pdf", true, {QStringLiteral("p.pdf")}, 2},
        {"p.svg", false, {QStringLiteral("p.svg")}, 0},
        {"p.svg", true, {QStringLiteral("p-solution.svg"), QStringLiteral("p.svg")}, 0},
        {"p.PNG", true, {QStringLiteral("p-solution.PNG"), QStringLiteral("p.PNG")}, 0},
    };
    for (const ExportCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs an empty folder of its own, since the whole listing is compared and
        // names recur.
        ScratchFolder folder;
        QString error;
        ASSERT_TRUE(exportPuzzle(folder.file(QLatin1String(c.name)), puzzle, c.withSolution, A4, error))
            << error.toStdString();
        EXPECT_EQ(folder.entries(), c.files);
        if (c.pdfPages > 0) {
            EXPECT_EQ(pdfPageCount(folder.file(QLatin1String(c.name))), c.pdfPages);
        }
    }

    ScratchFolder folder;
    QString error;
    // An unknown suffix is refused with a message naming the accepted ones, before any file is
    // created.
    EXPECT_FALSE(exportPuzzle(folder.file(QStringLiteral("p.jpg")), puzzle, false, A4, error));
    EXPECT_TRUE(error.contains(QLatin1String(".pdf, .svg or .png"))) << error.toStdString();
    EXPECT_TRUE(folder.entries().isEmpty());
}

// Every format, into a folder that does not exist and into one that nobody
// may write (the process's own /proc folder, closed even to root).
TEST(PuzzleFiles, AFolderThatCannotBeWrittenLeavesNoFile)
{
    ScratchFolder folder;
    const Puzzle puzzle = makePuzzle(7);
    for (const QString& place : {folder.file(QStringLiteral("missing")), QStringLiteral("/proc/self")}) {
        for (const char* suffix : {"pdf", "svg", "png"}) {
            const QString path = place + QStringLiteral("/puzzle.") + QLatin1String(suffix);
            SCOPED_TRACE(path.toStdString());
            QString error;
            // Asking for the solution as well lets both names be checked for leftovers below.
            EXPECT_FALSE(exportPuzzle(path, puzzle, true, A4, error));
            EXPECT_FALSE(error.isEmpty());
            EXPECT_FALSE(QFile::exists(path));
            EXPECT_FALSE(QFile::exists(solutionFileName(path)));
        }
    }
    // Also shows that the export did not create the missing folder.
    EXPECT_TRUE(folder.entries().isEmpty());
}

// The player agreed to replace an older page, but the solution's file
// cannot be written (a folder holds its name): the older page is kept as it
// was, and nothing of the export is left beside it.
TEST(PuzzleFiles, ASolutionThatCannotBeWrittenKeepsTheReplacedPage)
{
    const Puzzle puzzle = makePuzzle(7);
    for (const char* name : {"page.svg", "page.png"}) {
        SCOPED_TRACE(name);
        ScratchFolder folder;
        const QString page = folder.file(QLatin1String(name));
        {
            // The inner block closes the file, so its text is written out before the export
            // begins.
            QFile older(page);
            ASSERT_TRUE(older.open(QIODevice::WriteOnly));
            older.write("older page");
        }
        // A folder already holding the solution's name makes that second file impossible to write
        // while the first one still could be.
        ASSERT_TRUE(QDir().mkdir(solutionFileName(page)));
        QString error;
        EXPECT_FALSE(exportPuzzle(page, puzzle, true, A4, error));
        EXPECT_FALSE(error.isEmpty());
        QFile kept(page);
        ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
        EXPECT_EQ(kept.readAll(), QByteArray("older page"));
        // The older page and the blocking folder; a temporary file left behind would be a third
        // entry.
        EXPECT_EQ(folder.entries().size(), 2) << folder.entries().join(QLatin1Char(' ')).toStdString();
    }
}

// Run by tests/print/full-disk.sh on a small tmpfs that it mounts, named by
// QUORVANE_FULL_DISK; left out of the ordinary run.
TEST(PuzzleFilesFullDisk, AFailedWriteLeavesNoFileAndKeepsTheOldOne)
{
    const QString disk = qEnvironmentVariable("QUORVANE_FULL_DISK");
    if (disk.isEmpty())
        GTEST_SKIP() << "needs the small disk of full-disk.sh";
    const QString old = disk + QStringLiteral("/booklet.pdf");
    {
        QFile keep(old);
        ASSERT_TRUE(keep.open(QIODevice::WriteOnly));
        keep.write("old");
    }
    const Puzzle puzzle = makePuzzle(1234567);
    QString error;
    // Forty puzzles with solutions ask for 80 pages, meant to overrun the small disk. The callback
    // ignores the index, as the content does not matter.
    EXPECT_FALSE(writePdfBooklet(
        old, 40, [&](std::size_t) { return puzzle; }, true, A4, error));
    // The system's own wording for a full disk, so the test expects English messages.
    EXPECT_TRUE(error.contains(QLatin1String("No space left on device"))) << error.toStdString();
    QFile kept(old);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray("old"));

    // Each larger than the whole disk.
    for (const char* name : {"page.png", "page.svg"}) {
        EXPECT_FALSE(exportPuzzle(disk + QLatin1Char('/') + QLatin1String(name), puzzle, true, A4, error))
            << name;
    }
    // Hidden entries are listed too, so a temporary file whose name starts with a dot would be
    // noticed.
    EXPECT_EQ(QDir(disk).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("booklet.pdf")});
}

} // namespace
} // namespace quorvane
