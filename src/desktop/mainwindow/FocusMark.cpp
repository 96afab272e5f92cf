// SPDX-License-Identifier: GPL-3.0-or-later
#include "FocusMark.h"

#include <QPainter>
#include <QProxyStyle>

namespace quorvane {

namespace {

// The frame's width, and that it lies above its tile's neighbours.
class MarkStyle final : public QProxyStyle {
  public:
    int margin = FocusMark::Margin;

    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override
    {
        if (metric == PM_FocusFrameHMargin || metric == PM_FocusFrameVMargin)
            return margin;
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

void FocusMark::setLineWidth(int lineWidth)
{
    if (lineWidth == lineWidth_)
        return;
    lineWidth_ = lineWidth;
    static_cast<MarkStyle*>(style_.get())->margin = margin();
    // The frame takes its new margin when it follows its tile again.
    QWidget* tile = widget();
    setWidget(nullptr);
    setWidget(tile);
    update();
}

int FocusMark::margin() const
{
    return Margin * lineWidth_;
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
    const int line = lineWidth_;
    painter.fillRect(outer.adjusted(line, line, -line, -line), held_ ? HeldRed : FocusYellow);
    if (!held_)
        return;
    QPen dashes(Qt::white, line, Qt::CustomDashLine);
    dashes.setDashPattern({4, 4}); // in widths of the pen
    painter.setPen(dashes);
    painter.setBrush(Qt::NoBrush);
    const qreal middle = line + (margin() - line) / 2.0;
    painter.drawRect(QRectF(outer).adjusted(middle, middle, -middle, -middle));
}

} // namespace quorvane
