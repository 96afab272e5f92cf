// SPDX-License-Identifier: GPL-3.0-or-later
#include "WordTile.h"

#include "LetterPictures.h"
#include "Twips.h"

#include <QMouseEvent>
#include <QPainter>

namespace quorvane {

WordTile::WordTile(int index, LetterPictures& pictures, QWidget* parent)
    : QWidget(parent), index_(index), pictures_(pictures)
{
    setObjectName(QStringLiteral("fraWord%1").arg(index));
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void WordTile::Move(int left, int top)
{
    left_ = left;
    top_ = top;
    move(twipsToPixels(left), twipsToPixels(top));
}

void WordTile::Resize(int width, int height)
{
    width_ = width;
    height_ = height;
    resize(twipsToPixels(width), twipsToPixels(height));
    update();
}

void WordTile::setLetterPicture(int k, char letter, bool green)
{
    auto& image = imgLetter[static_cast<std::size_t>(k)];
    if (image.letter == letter && image.green == green)
        return;
    image.letter = letter;
    image.green = green;
    update();
}

void WordTile::setLetterPlace(int k, int left, int top)
{
    auto& image = imgLetter[static_cast<std::size_t>(k)];
    image.Left = left;
    image.Top = top;
    update();
}

void WordTile::paintEvent(QPaintEvent*)
{
    // Pictures that lie beyond the tile's edge (those past the word's last
    // letter) are clipped away, as the frame hides them.
    QPainter painter(this);
    const qreal ratio = devicePixelRatioF();
    for (const LetterImage& image : imgLetter) {
        const QPoint at(twipsToPixels(image.Left), twipsToPixels(image.Top));
        if (at.x() >= width() || at.y() >= height())
            continue;
        painter.drawPixmap(at, pictures_.picture(image.letter, image.green, ratio));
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
    Q_EMIT pressed(index_, event->button(), pointerToTwips(event->position()));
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
