// SPDX-License-Identifier: GPL-3.0-or-later
#include "LetterPictures.h"

#include <QFont>
#include <QPainter>

#include <cmath>

namespace quorvane {

const QPixmap& LetterPictures::picture(char letter, bool green, qreal devicePixelRatio)
{
    const int physical = static_cast<int>(std::lround(Size * devicePixelRatio));
    const auto key = std::make_tuple(letter, green, physical);
    auto found = cache_.find(key);
    if (found == cache_.end())
        found = cache_.emplace(key, draw(letter, green, devicePixelRatio)).first;
    return found->second;
}

QPixmap LetterPictures::draw(char letter, bool green, qreal devicePixelRatio)
{
    const int physical = static_cast<int>(std::lround(Size * devicePixelRatio));
    QPixmap pixmap(physical, physical);
    pixmap.setDevicePixelRatio(devicePixelRatio);
    pixmap.fill(green ? Green : Orange);

    QPainter painter(&pixmap);
    // The frame is one device-independent pixel wide, drawn inside the square.
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    const QRectF square(0, 0, Size, Size);
    painter.drawRect(QRectF(0, 0, Size, 1));
    painter.drawRect(QRectF(0, Size - 1, Size, 1));
    painter.drawRect(QRectF(0, 0, 1, Size));
    painter.drawRect(QRectF(Size - 1, 0, 1, Size));

    if (letter >= 'A' && letter <= 'Z') {
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPixelSize(14);
        font.setBold(true);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.setRenderHint(QPainter::TextAntialiasing);
        painter.drawText(square, Qt::AlignCenter, QString(QLatin1Char(letter)));
    }
    return pixmap;
}

} // namespace quorvane
