// SPDX-License-Identifier: GPL-3.0-or-later
#include "ScaledWidgets.h"

#include "TextFit.h"

#include <QFont>
#include <QVariant>
#include <QWidget>

#include <cmath>

namespace quorvane {
namespace {

// Dynamic properties carry what a control keeps: plain values on the
// widget, so a control made by copying another one is easy to give its own.
constexpr const char* PlaceProperty = "quorvaneTwipsPlace";
constexpr const char* FontProperty = "quorvaneBaseFont";
constexpr const char* WindowScaleProperty = "quorvaneWindowScale";

QPoint enclosingCorner(const QWidget* widget, const TwipsScale& scale)
{
    for (const QWidget* parent = widget->parentWidget(); parent; parent = parent->parentWidget()) {
        const QRect place = twipsPlace(parent);
        if (!place.isNull())
            return scale.point(place.x(), place.y());
    }
    return {};
}

void place(QWidget* widget, const QRect& twips, const TwipsScale& scale)
{
    widget->setGeometry(scale.rect(twips).translated(-enclosingCorner(widget, scale)));
}

QFont grown(QFont font, const QFont& base, double factor)
{
    if (base.pointSizeF() > 0)
        font.setPointSizeF(base.pointSizeF() * factor);
    else
        font.setPixelSize(std::max(1, static_cast<int>(std::lround(base.pixelSize() * factor))));
    return font;
}

void sizeFont(QWidget* widget, const QFont& base, double factor)
{
    const QFont font = grown(widget->font(), base, factor);
    if (font != widget->font())
        widget->setFont(font);
    // A control whose font is fitted to its texts may take up to this size.
    resizeLayoutFont(widget, font);
}

} // namespace

void placeInTwips(QWidget* widget, const QRect& twips, const TwipsScale& scale)
{
    widget->setProperty(PlaceProperty, twips);
    place(widget, twips, scale);
}

QRect twipsPlace(const QWidget* widget)
{
    return widget->property(PlaceProperty).toRect();
}

void scaleFontWithLayout(QWidget* widget)
{
    widget->setProperty(FontProperty, widget->font());
}

void scaleFontLike(QWidget* widget, const QWidget* model)
{
    widget->setProperty(FontProperty, model->property(FontProperty));
}

void applyTwipsScale(QWidget* root, const TwipsScale& scale, bool fonts)
{
    // A control's place depends only on its own place in twips and that of
    // the control enclosing it, never on pixels worked out before, so the
    // order does not matter.
    for (QWidget* widget : root->findChildren<QWidget*>()) {
        const QVariant twips = widget->property(PlaceProperty);
        if (twips.isValid())
            place(widget, twips.toRect(), scale);
        const QVariant base = widget->property(FontProperty);
        if (fonts && base.isValid())
            sizeFont(widget, base.value<QFont>(), scale.factor);
    }
}

void setWindowScale(QWidget* window, double factor)
{
    window->setProperty(WindowScaleProperty, factor);
}

double windowScale(const QWidget* widget)
{
    for (; widget; widget = widget->parentWidget()) {
        const QVariant factor = widget->property(WindowScaleProperty);
        if (factor.isValid())
            return factor.toDouble();
    }
    return 1.0;
}

void enlargeFont(QWidget* widget, double factor)
{
    widget->setFont(grown(widget->font(), widget->font(), factor));
}

} // namespace quorvane
