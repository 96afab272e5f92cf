// SPDX-License-Identifier: GPL-3.0-or-later
// The printed page's layout: its heading, that it fits A4 and US Letter with
// 1 cm cells, and the word list grouped by length, sorted, in columns.
#include "PuzzlePage.h"
#include "PrintTestSupport.h"
#include "PuzzleFiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace quorvane {
namespace {

using testing::makePuzzle;

TEST(PuzzlePage, HeadingGroupsTheNumberByThrees)
{
    const std::pair<std::int32_t, const char*> cases[] = {
        {1, "Quorvane puzzle 1"},
        {999, "Quorvane puzzle 999"},
        {1000, "Quorvane puzzle 1,000"},
        {1234567, "Quorvane puzzle 1,234,567"},
        {2147483647, "Quorvane puzzle 2,147,483,647"},
    };
    for (const auto& [number, heading] : cases) {
        EXPECT_EQ(pageHeading(number, PageKind::Puzzle), QLatin1String(heading));
        EXPECT_EQ(pageHeading(number, PageKind::Solution),
                  QLatin1String(heading) + QLatin1String(": the solution"));
    }
}

// On A4 and US Letter with the page's margins every cell is 1 cm square and
// the whole page lies inside the margins; on a printer with wider margins
// the page shrinks to fit and stays centred.
TEST(PuzzlePage, FitsA4AndLetterWithCentimetreCells)
{
    const Puzzle puzzle = makePuzzle(1234567);
    constexpr int dotsPerInch = 1200;
    const qreal centimetre = dotsPerInch / 2.54;
    for (const QPageSize::PageSizeId paper : {QPageSize::A4, QPageSize::Letter}) {
        SCOPED_TRACE(QPageSize(paper).name().toStdString());
        for (const qreal margin : {12.0, 30.0}) {
            QPageLayout layout = pageLayoutFor(QPageSize(paper));
            layout.setMargins(QMarginsF(margin, margin, margin, margin));
            const QRectF area(layout.paintRectPixels(dotsPerInch));
            const PuzzlePage page(puzzle, PageKind::Puzzle, area, dotsPerInch);
            const QRectF content =
                page.toDevice().mapRect(QRectF(0, 0, PuzzlePage::ContentWidth, PuzzlePage::ContentHeight));
            EXPECT_TRUE(area.adjusted(-0.5, -0.5, 0.5, 0.5).contains(content)) << "margin " << margin;
            EXPECT_NEAR(content.center().x(), area.center().x(), 0.5);
            const QRectF cell = page.cellOnDevice(1, 1);
            if (margin == 12.0) {
                EXPECT_NEAR(cell.width(), centimetre, 0.01);
            } else {
                EXPECT_LT(cell.width(), centimetre);
                EXPECT_GT(cell.width(), 0.8 * centimetre);
            }
            for (const auto& [column, row] : testing::blanksOf(puzzle))
                EXPECT_TRUE(content.contains(page.cellOnDevice(column, row))) << column << ", " << row;
        }
    }
}

// The word list of several puzzles: each length under its heading, in the
// order 4, 5, 6; the words of a group in alphabetical order; every word once;
// no heading at the foot of a column; no column longer than the space.
TEST(PuzzlePage, WordListGroupsWordsByLengthInSortedColumns)
{
    for (const std::int32_t number : {1, 2, 1234567, 2147483647}) {
        SCOPED_TRACE(number);
        const Puzzle puzzle = makePuzzle(number);
        const PuzzlePage page(puzzle, PageKind::Puzzle, QRectF(0, 0, 2480, 3508), 300);
        const std::vector<PuzzlePage::ListLine>& list = page.wordList();

        std::map<int, int> lastLineOfColumn;
        std::vector<std::pair<int, int>> places;
        for (const PuzzlePage::ListLine& line : list) {
            places.push_back({line.column, line.line});
            lastLineOfColumn[line.column] = std::max(lastLineOfColumn[line.column], line.line);
            EXPECT_LT(line.line, PuzzlePage::linesPerColumn());
        }
        EXPECT_TRUE(std::is_sorted(places.begin(), places.end())) << "the list is not in reading order";
        EXPECT_EQ(std::adjacent_find(places.begin(), places.end()), places.end()) << "two lines in one place";

        QStringList seen;
        QString group;
        std::vector<QString> expectedGroups;
        for (std::size_t length = 4; length <= 6; ++length) {
            if (std::any_of(puzzle.words.begin(), puzzle.words.end(),
                            [&](const std::string& w) { return w.size() == length; }))
                expectedGroups.push_back(QStringLiteral("%1 letters").arg(length));
        }
        std::vector<QString> groups;
        for (const PuzzlePage::ListLine& line : list) {
            if (line.heading) {
                group = line.text;
                groups.push_back(group);
                EXPECT_LT(line.line, lastLineOfColumn[line.column])
                    << "heading " << line.text.toStdString() << " ends its column";
                continue;
            }
            EXPECT_EQ(QStringLiteral("%1 letters").arg(line.text.size()), group) << line.text.toStdString();
            if (!seen.isEmpty() && seen.constLast().size() == line.text.size()) {
                EXPECT_LT(seen.constLast(), line.text);
            }
            seen << line.text;
        }
        EXPECT_EQ(groups, expectedGroups);
        QStringList words;
        for (const std::string& word : puzzle.words)
            words << QString::fromStdString(word);
        words.sort();
        seen.sort();
        EXPECT_EQ(seen, words);
    }
}

} // namespace
} // namespace quorvane
