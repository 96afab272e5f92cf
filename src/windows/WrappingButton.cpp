// SPDX-License-Identifier: GPL-3.0-or-later
#include "WrappingButton.h"

#include <QStyleOptionButton>
#include <QStylePainter>

namespace quorvane {

// The style draws the button with its caption removed; the caption is then painted over it with
// word wrap, inside a small inset and in the grey of a disabled button when needed.
void WrappingButton::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.text.clear();
    painter.drawControl(QStyle::CE_PushButton, option);
    painter.setFont(font());
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    painter.drawText(rect().adjusted(4, 2, -4, -2), Qt::AlignCenter | Qt::TextWordWrap, text());
}

} // namespace quorvane
