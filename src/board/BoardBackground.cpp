// SPDX-License-Identifier: GPL-3.0-or-later
#include "BoardBackground.h"

#include "BoardGeometry.h"
#include "Colours.h"
#include "Twips.h"

#include <QPaintEvent>
#include <QPainter>

namespace quorvane {

namespace {

const QColor BorderOrange(192, 64, 0);
const QColor CellGrey(224, 224, 224);
const QColor DarkBlue(0, 0, 128);

// A filled rounded rectangle given in twips, its border drawn inside it.
void roundedShape(QPainter& painter, int left, int top, int width, int height, const QColor& fill,
                  const QColor& border, int borderPixels)
{
    const QRectF outer(twipsToPixels(left, top, width, height));
    const qreal inset = borderPixels / 2.0;
    painter.setPen(QPen(border, borderPixels));
    painter.setBrush(fill);
    painter.drawRoundedRect(outer.adjusted(inset, inset, -inset, -inset), 10, 10);
}

} // namespace

BoardBackground::BoardBackground(const std::array<CellShape, BoardCellCount>& cells, const QPixmap& image1,
                                 QWidget* parent)
    : QWidget(parent), cells_(cells), image1_(image1)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void BoardBackground::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.fillRect(event->rect(), WindowBlue);
    painter.setRenderHint(QPainter::Antialiasing);

    // Shape1 behind Shape2: the board's shadow, then the teal board.
    roundedShape(painter, 510, 645, 5580, 5700, Qt::black, Qt::black, 5);
    roundedShape(painter, 150, 405, 5775, 5775, Teal, BorderOrange, 5);

    // Shape3: the cells lie above the board; neighbours share a border line.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(palette().color(QPalette::WindowText), 1));
    painter.setBrush(CellGrey);
    for (int n = 0; n < BoardCellCount; ++n) {
        if (!cells_[static_cast<std::size_t>(n)].Visible)
            continue;
        const QRect cell = twipsToPixels(cellLeft(n), cellTop(n), CellTwips, CellTwips);
        painter.drawRect(cell.adjusted(0, 0, -1, -1));
    }

    // Shape4 behind Shape5: the status strip's shadow, then the strip.
    painter.setRenderHint(QPainter::Antialiasing);
    roundedShape(painter, 360, 6645, 11175, 735, Qt::black, Qt::black, 5);
    roundedShape(painter, 240, 6525, 11175, 735, Teal, BorderOrange, 5);

    // Image1 and its frame Shape6 above the strip.
    painter.setRenderHint(QPainter::Antialiasing, false);
    if (!image1_.isNull())
        painter.drawPixmap(twipsToPixels(5700, 6660, 480, 480), image1_);
    painter.setPen(QPen(DarkBlue, 3));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(twipsToPixels(5670, 6630, 540, 540)).adjusted(1.5, 1.5, -1.5, -1.5));
}

} // namespace quorvane
