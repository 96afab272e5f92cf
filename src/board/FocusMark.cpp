// SPDX-License-Identifier: GPL-3.0-or-later
#include "FocusMark.h"

#include <QPainter>
#include <QProxyStyle>

namespace quorvane {

namespace {

// The frame's width, and that it lies above its tile's neighbours.
class MarkStyle final : public QProxyStyle {
  public:
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override
    {
        if (metric == PM_FocusFrameHMargin || metric == PM_FocusFrameVMargin)
            return FocusMark::Margin;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returned) const override
    {
        if (hint == SH_FocusFrame_AboveWidget)
            return 1;
        return QProxyStyle::styleHint(hint, option, widget, returned);
    }
};

const QColor FocusYellow(255, 230, 0);
const QColor HeldRed(230, 0, 0);

} // namespace

FocusMark::FocusMark(QWidget* parent) : QFocusFrame(parent), style_(std::make_unique<MarkStyle>())
{
    setObjectName(QStringLiteral("focusMark"));
    setStyle(style_.get());
    hide();
}

FocusMark::~FocusMark()
{
    setWidget(nullptr);
}

void FocusMark::mark(QWidget* tile, bool held)
{
    if (held_ != held) {
        held_ = held;
        update();
    }
    setWidget(tile);
    if (tile && tile->isVisible()) {
        // Above the tile and everything else, even when the tile was
        // framed already and has since been raised.
        raise();
        show();
    } else {
        hide();
    }
}

void FocusMark::paintEvent(QPaintEvent*)
{
    // A yellow band inside a black line for the focus: it shows on the blue
    // window, the teal board, the grey cells and the tiles alike. A held
    // tile has a red band with a dashed white line along it, so that the
    // two differ in more than colour.
    QPainter painter(this);
    const QRect outer = rect();
    painter.fillRect(outer, Qt::black);
    painter.fillRect(outer.adjusted(1, 1, -1, -1), held_ ? HeldRed : FocusYellow);
    if (!held_)
        return;
    QPen dashes(Qt::white, 1, Qt::CustomDashLine);
    dashes.setDashPattern({4, 4});
    painter.setPen(dashes);
    painter.setBrush(Qt::NoBrush);
    const qreal middle = 1 + (Margin - 1) / 2.0;
    painter.drawRect(QRectF(outer).adjusted(middle, middle, -middle, -middle));
}

} // namespace quorvane
