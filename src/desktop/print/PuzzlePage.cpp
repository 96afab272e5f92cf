// SPDX-License-Identifier: GPL-3.0-or-later
#include "PuzzlePage.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace quorvane {

namespace {

// The page's parts, in tenths of a millimetre from the content box's
// top-left corner.
constexpr qreal HeadingHeight = 90;
constexpr qreal HeadingSize = 65;
// quorvane::Cell is the board's cell type; PuzzlePage::Cell is the length of a cell's side.
constexpr int BoardLines = quorvane::Cell::Lines;
// With 17 lines: (1850 - 17 * 100) / 2 = 75 on either side of the board.
constexpr qreal PageBoardLeft = (PuzzlePage::ContentWidth - BoardLines * PuzzlePage::Cell) / 2;
constexpr qreal PageBoardTop = 120;
constexpr qreal CellLine = 2.5;
constexpr qreal LetterSize = 60;
constexpr qreal ListTop = 1870;
constexpr qreal ListBottom = 2480;
constexpr qreal LinePitch = 46;
constexpr qreal WordSize = 40;
constexpr qreal GroupSize = 34;
constexpr qreal TickBox = 29; // the height of a capital
constexpr qreal TickGap = 14;
constexpr qreal Gutter = 70;
constexpr qreal FooterRule = 2495;
constexpr qreal FooterSize = 26;

// Tenths of a millimetre in an inch.
constexpr qreal UnitsPerInch = 254;

// The width is in page units and scales with the painter's transform. Mitred joins keep the
// corners of the boxes sharp.
QPen linePen(qreal width)
{
    QPen pen(Qt::black, width);
    pen.setJoinStyle(Qt::MiterJoin);
    pen.setCapStyle(Qt::SquareCap);
    return pen;
}

} // namespace

QString groupedNumber(std::int64_t number)
{
    QString digits = QString::number(number < 0 ? -number : number);
    // Works from the right, so that an insertion leaves the places still to come unmoved: 1234567
    // takes a comma at 4, then at 1, giving 1,234,567. The sign is added afterwards and never
    // counts as a digit.
    for (qsizetype at = digits.size() - 3; at > 0; at -= 3)
        digits.insert(at, QLatin1Char(','));
    return number < 0 ? QLatin1Char('-') + digits : digits;
}

QString pageHeading(std::int32_t number, PageKind kind)
{
    const QString heading = QStringLiteral("Quorvane puzzle ") + groupedNumber(number);
    return kind == PageKind::Puzzle ? heading : heading + QStringLiteral(": the solution");
}

// The size is set in pixels because one painter unit is one page unit under the page's transform;
// a point size would depend on the device's resolution. Without hinting, letter widths keep their
// proportions at every scale.
QFont pageFont(qreal size, bool bold)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setPixelSize(static_cast<int>(std::lround(size)));
    font.setBold(bold);
    return font;
}

// Does the whole layout here, so that paint only reads it. The puzzle is held by reference and
// must outlive the page.
PuzzlePage::PuzzlePage(const Puzzle& puzzle, PageKind kind, const QRectF& area, qreal dotsPerInch)
    : puzzle_(puzzle), kind_(kind)
{
    // The first term is true size, about 1.18 pixels a unit at 300 dots per inch; the other two
    // shrink the box to fit a smaller area. One scale for both directions keeps the cells square.
    const qreal scale =
        std::min({dotsPerInch / UnitsPerInch, area.width() / ContentWidth, area.height() / ContentHeight});
    toDevice_ = QTransform(scale, 0, 0, scale, area.left() + (area.width() - ContentWidth * scale) / 2,
                           area.top() + (area.height() - ContentHeight * scale) / 2);

    // The blanks' bounding box, centred in the board's box.
    int minColumn = LastBoardLine, maxColumn = FirstBoardLine, minRow = LastBoardLine,
        maxRow = FirstBoardLine;
    // The bounds start inverted, so the first blank sets both ends, and a puzzle without blanks
    // leaves the minimum above the maximum.
    for (const auto cell : allCells()) {
        if (puzzle_.isBlank(cell)) {
            minColumn = std::min(minColumn, cell.column());
            maxColumn = std::max(maxColumn, cell.column());
            minRow = std::min(minRow, cell.row());
            maxRow = std::max(maxRow, cell.row());
        }
    }
    if (minColumn > maxColumn) { // no blank at all: keep the board's own place
        minColumn = minRow = FirstBoardLine;
        maxColumn = maxRow = LastBoardLine;
    }
    // Blanks in columns 3 to 12 are 10 wide: the spare 7 columns give a shift of 350, and the 2
    // empty columns before them take off 200. The origin is 75 + 350 - 200 = 225, which puts
    // column 3 at 425. Cell is a floating-point value, so half cells survive the division.
    gridOrigin_ = QPointF(
        PageBoardLeft + (BoardLines - (maxColumn - minColumn + 1)) * Cell / 2 - (minColumn - 1) * Cell,
        PageBoardTop + (BoardLines - (maxRow - minRow + 1)) * Cell / 2 - (minRow - 1) * Cell);
    if (kind_ == PageKind::Puzzle)
        layOutWordList();
}

QRectF PuzzlePage::cellRect(int column, int row) const
{
    return QRectF(gridOrigin_.x() + (column - 1) * Cell, gridOrigin_.y() + (row - 1) * Cell, Cell, Cell);
}

QRectF PuzzlePage::cellOnDevice(int column, int row) const
{
    return toDevice_.mapRect(cellRect(column, row));
}

// The word list: the words sorted, grouped by length under a heading each,
// flowed down as few columns as hold them, with the column height balanced.
// A group heading never ends a column, and groups are a line apart.
void PuzzlePage::layOutWordList()
{
    // Sorts a copy; the puzzle keeps its own order. Each pass below picks one length from the
    // sorted words, so every group is alphabetical too.
    std::vector<std::string> words = puzzle_.words;
    std::sort(words.begin(), words.end());
    for (std::size_t length = 4; length <= 6; ++length) {
        bool first = true;
        for (const std::string& word : words) {
            if (word.size() != length)
                continue;
            // The heading waits for the first word of its length, so a length without words gets
            // none.
            if (first)
                list_.push_back({QStringLiteral("%1 letters").arg(length), true});
            first = false;
            list_.push_back({QString::fromStdString(word), false});
        }
    }

    const int maxLines = linesPerColumn();
    const int count = static_cast<int>(list_.size());
    // Tries the fewest columns first, and for each the lowest height that could hold the lines,
    // rounded up. With 54 lines and at most 13 a column, 1 to 4 columns need 14 or more and are
    // passed over; 5 columns start at height 11. Blank lines between groups can push the height
    // further up.
    const auto flowed = [&] {
        for (int columns = 1; columns <= count; ++columns) {
            for (int height = (count + columns - 1) / columns; height <= maxLines; ++height) {
                if (flowWordList(list_, height, columns))
                    return true;
            }
        }
        return false;
    };
    // At most 51 words and three headings: a few columns always hold them.
    flowed();

    // These must be the fonts paintWordList draws with, or the columns would not fit their text.
    const QFontMetricsF wordMetrics(pageFont(WordSize, false));
    const QFontMetricsF groupMetrics(pageFont(GroupSize, true));
    qreal widest = 0;
    int usedColumns = 0;
    for (const ListLine& line : list_) {
        widest =
            std::max(widest, line.heading ? groupMetrics.horizontalAdvance(line.text)
                                          : TickBox + TickGap + wordMetrics.horizontalAdvance(line.text));
        usedColumns = std::max(usedColumns, line.column + 1);
    }
    // The columns spread across the board's width where they have room.
    columnWidth_ =
        std::max(widest + Gutter, usedColumns > 1 ? (BoardLines * Cell - widest) / (usedColumns - 1) : 0);
    const qreal total = (usedColumns - 1) * columnWidth_ + widest;
    // Only a list wider than the content box is shrunk, and listLeft_ centres it at its shrunken
    // width.
    listScale_ = total > ContentWidth ? ContentWidth / total : 1;
    listLeft_ = (ContentWidth - total * listScale_) / 2;
}

int PuzzlePage::linesPerColumn()
{
    // Rounds down to whole lines: 610 / 46 is 13.
    return static_cast<int>((ListBottom - ListTop) / LinePitch);
}

// Places the lines in order and writes each position as it goes. A failed try leaves some
// positions changed, but the next try starts again from the first line, so those of the last
// successful try stand.
bool PuzzlePage::flowWordList(std::vector<ListLine>& lines, int height, int columns) const
{
    int column = 0;
    int line = 0;
    for (ListLine& entry : lines) {
        if (entry.heading) {
            if (line > 0)
                ++line; // a blank line between groups
            if (line + 1 >= height) {
                ++column;
                line = 0;
            }
        } else if (line >= height) {
            ++column;
            line = 0;
        }
        if (column >= columns)
            return false;
        entry.column = column;
        entry.line = line++;
    }
    return true;
}

void PuzzlePage::paint(QPainter& painter) const
{
    painter.save();
    // The true combines this transform with the one the painter already has, instead of replacing
    // it.
    painter.setTransform(toDevice_, true);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    paintHeading(painter);
    paintGrid(painter);
    if (kind_ == PageKind::Puzzle)
        paintWordList(painter);
    paintFooter(painter);
    painter.restore();
}

void PuzzlePage::paintHeading(QPainter& painter) const
{
    painter.setPen(Qt::black);
    painter.setFont(pageFont(HeadingSize, true));
    painter.drawText(QRectF(0, 0, ContentWidth, HeadingHeight), Qt::AlignHCenter | Qt::AlignTop,
                     pageHeading(puzzle_.number, kind_));
}

void PuzzlePage::paintGrid(QPainter& painter) const
{
    // One rectangle per blank, so that a picture of the page holds exactly
    // the cells of the puzzle.
    painter.setPen(linePen(CellLine));
    painter.setBrush(Qt::white);
    // Neighbouring blanks share an edge, which both rectangles draw in the same place.
    for (const auto cell : allCells()) {
        if (puzzle_.isBlank(cell))
            painter.drawRect(cellRect(cell.column(), cell.row()));
    }
    if (kind_ != PageKind::Solution)
        return;
    painter.setFont(pageFont(LetterSize, true));
    // The letters come in a second pass, after every box, so that no box's white fill can cover
    // part of a letter.
    for (const auto cell : allCells()) {
        if (puzzle_.isBlank(cell))
            painter.drawText(cellRect(cell.column(), cell.row()), Qt::AlignCenter,
                             QString(QLatin1Char(puzzle_.letterAt(cell))));
    }
}

void PuzzlePage::paintWordList(QPainter& painter) const
{
    painter.save();
    // Moving before scaling keeps listLeft_ and ListTop in page units, untouched by listScale_.
    painter.translate(listLeft_, ListTop);
    painter.scale(listScale_, listScale_);
    const QFont wordFont = pageFont(WordSize, false);
    const QFont groupFont = pageFont(GroupSize, true);
    // Text drawn at a point stands on its baseline, here 33 units below the top of its line.
    const qreal baseline = LinePitch - 13;
    for (const ListLine& line : list_) {
        const qreal left = line.column * columnWidth_;
        const qreal base = line.line * LinePitch + baseline;
        painter.setFont(line.heading ? groupFont : wordFont);
        if (line.heading) {
            painter.drawText(QPointF(left, base), line.text);
            continue;
        }
        // A box to tick the word off.
        painter.setPen(linePen(1.8));
        painter.setBrush(Qt::NoBrush);
        painter.drawPolygon(QPolygonF({QPointF(left, base - TickBox), QPointF(left + TickBox, base - TickBox),
                                       QPointF(left + TickBox, base), QPointF(left, base)}));
        painter.setPen(Qt::black);
        painter.drawText(QPointF(left + TickBox + TickGap, base), line.text);
    }
    painter.restore();
}

void PuzzlePage::paintFooter(QPainter& painter) const
{
    painter.setPen(linePen(1));
    painter.drawLine(QPointF(0, FooterRule), QPointF(ContentWidth, FooterRule));
    painter.setFont(pageFont(FooterSize, false));
    // Both texts share this box, 35 units high, one at each end of it.
    const QRectF line(0, FooterRule + 10, ContentWidth, ContentHeight - FooterRule - 10);
    painter.drawText(line, Qt::AlignLeft | Qt::AlignBottom,
                     QStringLiteral("quorvane %1 opens this puzzle in the game").arg(puzzle_.number));
    // The adjacent literals join at compile time, so QUORVANE_VERSION must be a string literal.
    painter.drawText(line, Qt::AlignRight | Qt::AlignBottom, QStringLiteral("Quorvane " QUORVANE_VERSION));
}

} // namespace quorvane
