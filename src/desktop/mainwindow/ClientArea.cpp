// SPDX-License-Identifier: GPL-3.0-or-later
#include "ClientArea.h"

#include "Board.h"
#include "BoardGeometry.h"
#include "Colours.h"

#include <QPaintEvent>
#include <QPainter>

#include <algorithm>

namespace quorvane {

namespace {

const QColor BorderOrange(192, 64, 0);
const QColor CellGrey(224, 224, 224);
const QColor DarkBlue(0, 0, 128);

// A filled rounded rectangle given in twips, its border (`borderPixels` wide
// at the starting size) drawn inside it.
void roundedShape(QPainter& painter, const TwipsScale& scale, const QRect& twips, const QColor& fill,
                  const QColor& border, int borderPixels)
{
    const QRectF outer(scale.rect(twips));
    const qreal width = borderPixels * scale.factor;
    const qreal inset = width / 2.0;
    painter.setPen(QPen(border, width));
    painter.setBrush(fill);
    const qreal radius = 10 * scale.factor;
    painter.drawRoundedRect(outer.adjusted(inset, inset, -inset, -inset), radius, radius);
}

// A square outline whose border, `line` pixels wide (three at the starting
// size), lies inside it; drawn
// as four filled strips, so that it stays sharp at any scale.
void outline(QPainter& painter, const QRect& square, const QColor& colour, int line)
{
    painter.fillRect(QRect(square.left(), square.top(), square.width(), line), colour);
    painter.fillRect(QRect(square.left(), square.bottom() - line + 1, square.width(), line), colour);
    painter.fillRect(QRect(square.left(), square.top(), line, square.height()), colour);
    painter.fillRect(QRect(square.right() - line + 1, square.top(), line, square.height()), colour);
}

} // namespace

ClientArea::ClientArea(const TwipsScale& scale, QWidget* parent) : QWidget(parent), scale_(scale)
{
    cells_.fill(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMinimumSize(StartingSize);
}

void ClientArea::showCells(const Puzzle& puzzle)
{
    for (int n = 0; n < BoardCellCount; ++n)
        cells_[static_cast<std::size_t>(n)] = puzzle.isBlank(n);
    update();
}

void ClientArea::setStripPicture(const QIcon& picture)
{
    stripPicture_ = picture;
    update();
}

void ClientArea::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.fillRect(event->rect(), WindowBlue);
    painter.setRenderHint(QPainter::Antialiasing);

    // The board's shadow, then the teal board.
    roundedShape(painter, scale_, {510, 645, 5580, 5700}, Qt::black, Qt::black, 5);
    roundedShape(painter, scale_, {150, 405, 5775, 5775}, Teal, BorderOrange, 5);

    // The cells lie above the board. A cell's border is one pixel at the
    // starting size and as many whole pixels as the scale rounds to;
    // neighbours overlap by 15 twips and share their border line.
    painter.setRenderHint(QPainter::Antialiasing, false);
    const QColor borderColour = palette().color(QPalette::WindowText);
    const int line = scale_.lineWidth();
    for (int n = 0; n < BoardCellCount; ++n) {
        if (!cells_[static_cast<std::size_t>(n)])
            continue;
        const QRect cell = scale_.rect(cellLeft(n), cellTop(n), CellTwips, CellTwips);
        painter.fillRect(cell, borderColour);
        painter.fillRect(cell.adjusted(line, line, -line, -line), CellGrey);
    }

    // The status strip's shadow, then the strip.
    painter.setRenderHint(QPainter::Antialiasing);
    roundedShape(painter, scale_, {360, 6645, 11175, 735}, Qt::black, Qt::black, 5);
    roundedShape(painter, scale_, {240, 6525, 11175, 735}, Teal, BorderOrange, 5);

    // The strip's picture and its frame above the strip. The picture is
    // taken from the largest render that the window's size and the screen
    // need, so it stays sharp when the window grows.
    painter.setRenderHint(QPainter::Antialiasing, false);
    if (!stripPicture_.isNull()) {
        const QRect picture = scale_.rect(5700, 6660, 480, 480);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawPixmap(picture, stripPicture_.pixmap(picture.size(), devicePixelRatioF()));
    }
    outline(painter, scale_.rect(5670, 6630, 540, 540), DarkBlue, std::max(1, scale_.length(45)));
}

} // namespace quorvane
