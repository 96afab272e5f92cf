// SPDX-License-Identifier: GPL-3.0-or-later
#include "WrappingButton.h"

#include <QStyleOptionButton>
#include <QStylePainter>

namespace quorvane {
namespace {

// The caption stands inside the button less these margins.
constexpr QMargins CaptionMargins(4, 2, 4, 2);
constexpr int CaptionFlags = Qt::AlignCenter | Qt::TextWordWrap;

} // namespace

QRect WrappingButton::captionRect(int width) const
{
    // Laid out in a box as high as need be: the caption's own size.
    const QRect room = QRect(0, 0, width, QWIDGETSIZE_MAX).marginsRemoved(CaptionMargins);
    return fontMetrics().boundingRect(room, CaptionFlags, text());
}

QSize WrappingButton::minimumSizeHint() const
{
    // The widest word, which no wrapping can break, on one line.
    const QRect words = captionRect(CaptionMargins.left() + CaptionMargins.right() + 1);
    return {words.width() + CaptionMargins.left() + CaptionMargins.right(),
            fontMetrics().height() + CaptionMargins.top() + CaptionMargins.bottom()};
}

int WrappingButton::heightForWidth(int width) const
{
    return captionRect(width).height() + CaptionMargins.top() + CaptionMargins.bottom();
}

void WrappingButton::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.text.clear();
    painter.drawControl(QStyle::CE_PushButton, option);
    painter.setFont(font());
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    painter.drawText(rect().marginsRemoved(CaptionMargins), CaptionFlags, text());
}

} // namespace quorvane
