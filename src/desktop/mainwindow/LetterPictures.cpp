// SPDX-License-Identifier: GPL-3.0-or-later
#include "LetterPictures.h"

#include <QFont>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace quorvane {

const QPixmap& LetterPictures::picture(char letter, bool green, QSize size, double factor, qreal devicePixelRatio)
{
    // A new scale makes new pictures; those of the old one are not wanted
    // again until the window comes back to it.
    if (factor != factor_ || devicePixelRatio != devicePixelRatio_) {
        cache_.clear();
        factor_ = factor;
        devicePixelRatio_ = devicePixelRatio;
    }
    const auto key = std::make_tuple(letter, green, size.width(), size.height());
    auto found = cache_.find(key);
    if (found == cache_.end())
        found = cache_.emplace(key, draw(letter, green, size, factor, devicePixelRatio)).first;
    return found->second;
}

QPixmap LetterPictures::draw(char letter, bool green, QSize size, double factor, qreal devicePixelRatio)
{
    QPixmap pixmap(static_cast<int>(std::lround(size.width() * devicePixelRatio)),
                   static_cast<int>(std::lround(size.height() * devicePixelRatio)));
    pixmap.setDevicePixelRatio(devicePixelRatio);
    pixmap.fill(green ? Green : Orange);

    QPainter painter(&pixmap);
    // The frame is drawn inside the square: one device-independent pixel at
    // the starting size, as many whole pixels as the scale rounds to.
    const int line = std::max(1, static_cast<int>(std::lround(factor)));
    const int w = size.width(), h = size.height();
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    painter.drawRect(QRectF(0, 0, w, line));
    painter.drawRect(QRectF(0, h - line, w, line));
    painter.drawRect(QRectF(0, 0, line, h));
    painter.drawRect(QRectF(w - line, 0, line, h));

    if (letter >= 'A' && letter <= 'Z') {
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPixelSize(std::max(1, static_cast<int>(std::lround(14 * factor))));
        font.setBold(true);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.setRenderHint(QPainter::TextAntialiasing);
        painter.drawText(QRectF(0, 0, w, h), Qt::AlignCenter, QString(QLatin1Char(letter)));
    }
    return pixmap;
}

} // namespace quorvane
