// SPDX-License-Identifier: GPL-3.0-or-later
#include "WordTile.h"

#include "LetterPictures.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace quorvane {

WordTile::WordTile(int index, LetterPictures& pictures, const TwipsScale& scale, QWidget* parent)
    : QWidget(parent), index_(index), pictures_(pictures), scale_(scale)
{
    setObjectName(QStringLiteral("wordTile%1").arg(index));
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void WordTile::moveTo(int left, int top)
{
    left_ = left;
    top_ = top;
    applyScale();
}

void WordTile::resizeTo(int width, int height)
{
    width_ = width;
    height_ = height;
    applyScale();
    update();
}

void WordTile::applyScale()
{
    // The edges are placed, not the size: at a scale that is not whole, the
    // tile may be a pixel wider in one place than in another, exactly as
    // the cells it covers.
    setGeometry(scale_.rect(left_, top_, width_, height_));
}

void WordTile::showLetter(int k, char letter, bool green)
{
    auto& image = letters_[static_cast<std::size_t>(k)];
    if (image.letter == letter && image.green == green)
        return;
    image.letter = letter;
    image.green = green;
    update();
}

void WordTile::placeLetter(int k, int left, int top)
{
    auto& image = letters_[static_cast<std::size_t>(k)];
    image.left = left;
    image.top = top;
    update();
}

void WordTile::paintEvent(QPaintEvent*)
{
    // Pictures past the word's last letter lie beyond the tile's edge, or
    // within the last 15 twips where the last letter's frame lies; the frame
    // hides them. Each picture covers exactly the pixels a board cell in its
    // place covers, so a placed tile hides its cells.
    QPainter painter(this);
    const qreal ratio = devicePixelRatioF();
    const QPoint corner = scale_.point(left_, top_);
    constexpr int overlap = CellTwips - PitchTwips;
    for (const Letter& image : letters_) {
        if (image.left >= width_ - overlap || image.top >= height_ - overlap)
            continue;
        const QRect square =
            scale_.rect(left_ + image.left, top_ + image.top, CellTwips, CellTwips).translated(-corner);
        painter.drawPixmap(square.topLeft(),
                           pictures_.picture(image.letter, image.green, square.size(), scale_.factor, ratio));
    }
}

void WordTile::mousePressEvent(QMouseEvent* event)
{
    // While another button is held, the toolkit hands every press to the
    // widget that took the first one, wherever the pointer is now. Such a
    // press is not on this tile: it picks nothing up, or the tile would hang
    // from the pointer far from where it was taken, out of view.
    if (!rect().contains(event->position().toPoint())) {
        event->ignore();
        return;
    }
    // Where in the tile, twips: a press on its last pixel may round to just
    // past its edge at some scales, and is still a press on the tile.
    const QPoint at = scale_.distanceToTwips(event->position());
    Q_EMIT pressed(index_, event->button(),
                   QPoint(std::clamp(at.x(), 0, width_ - 1), std::clamp(at.y(), 0, height_ - 1)));
    event->accept();
}

void WordTile::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (!rect().contains(event->position().toPoint())) {
        event->ignore();
        return;
    }
    Q_EMIT doubleClicked(index_);
    event->accept();
}

} // namespace quorvane
