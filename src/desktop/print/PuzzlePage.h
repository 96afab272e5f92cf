// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The printed page of a puzzle, drawn the same way on paper, in a PDF, an SVG
// or a PNG file: the heading, the grid of blanks and the word list grouped by
// length, or, on the solution page, the grid with its letters.
//
// Design note. The page is laid out once, in tenths of a millimetre, on a
// content box of 185 by 254 mm, which fits A4 and US Letter in portrait with
// 12 mm margins; there the cells are 1 cm square. The box is centred in the
// area it is given and scaled down only when the area is smaller (a printer
// with wide margins), never up. The painter draws in those units through one
// transform, so every device (printer, PDF writer, SVG generator, image) gets
// the same page; fonts are sized in the same units.

#include "Puzzle.h"

#include <QFont>
#include <QRectF>
#include <QString>
#include <QTransform>

#include <cstdint>

#include <vector>

class QPainter;

namespace quorvane {

// Which page of a puzzle: the blanks and the word list, or the letters.
enum class PageKind { Puzzle, Solution };

// "Quorvane puzzle 1,234,567", with the solution page's addition.
QString pageHeading(std::int32_t number, PageKind kind);

// A puzzle number with its digits grouped by threes with commas, as printed.
QString groupedNumber(std::int64_t number);

// One page of one puzzle, laid out for an area of a device.
class PuzzlePage {
  public:
    // Width and height of the content box, tenths of a millimetre.
    static constexpr qreal ContentWidth = 1850;
    static constexpr qreal ContentHeight = 2540;
    // One board cell: 1 cm.
    static constexpr qreal Cell = 100;

    // `area` is where the page may draw, in device units of `dotsPerInch`.
    PuzzlePage(const Puzzle& puzzle, PageKind kind, const QRectF& area, qreal dotsPerInch);

    // Draws the page. The painter is left as it was found.
    void paint(QPainter& painter) const;

    // Where board cell (column, row), both 1 to 17, lies on the device.
    QRectF cellOnDevice(int column, int row) const;

    // Page units to device units.
    const QTransform& toDevice() const { return toDevice_; }

    // One line of the word list: a group heading or a word, and where it
    // stands (columns and lines from 0).
    struct ListLine {
        QString text;
        bool heading = false;
        int column = 0;
        int line = 0;
    };
    // The word list of a puzzle page, in reading order; empty on a solution page.
    const std::vector<ListLine>& wordList() const { return list_; }
    // The most lines a column of the word list holds.
    static int linesPerColumn();

  private:
    QRectF cellRect(int column, int row) const;
    void layOutWordList();
    bool flowWordList(std::vector<ListLine>& lines, int height, int columns) const;
    void paintHeading(QPainter& painter) const;
    void paintGrid(QPainter& painter) const;
    void paintWordList(QPainter& painter) const;
    void paintFooter(QPainter& painter) const;

    const Puzzle& puzzle_;
    PageKind kind_;
    QTransform toDevice_;
    // Top-left corner of cell (1, 1), page units: the blanks are centred in
    // the board's 17 by 17 box.
    QPointF gridOrigin_;
    std::vector<ListLine> list_;
    qreal columnWidth_ = 0;
    qreal listLeft_ = 0;
    qreal listScale_ = 1;
};

// Fonts of the page, sized in page units.
QFont pageFont(qreal size, bool bold);

} // namespace quorvane
