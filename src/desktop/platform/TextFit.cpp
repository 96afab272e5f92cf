// SPDX-License-Identifier: GPL-3.0-or-later
#include "TextFit.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QVariant>

#include <algorithm>

namespace quorvane {
namespace {

// Where a control keeps the font its layout gave it, for later fits.
constexpr char LayoutFontProperty[] = "quorvaneLayoutFont";

// The property that holds a control's text.
const char* textProperty(const QWidget& control)
{
    return qobject_cast<const QGroupBox*>(&control) ? "title" : "text";
}

QString textOf(const QWidget& control)
{
    return control.property(textProperty(control)).toString();
}

bool fitsSize(QSize needed, QSize room)
{
    return needed.width() <= room.width() && needed.height() <= room.height();
}

// A frame's caption lies in the frame, clear of its right margin (the one
// between its border and its contents), and clear of the controls inside.
bool captionShowsWhole(const QGroupBox& frame)
{
    QStyleOptionGroupBox option;
    option.initFrom(&frame);
    option.text = frame.title();
    option.textAlignment = frame.alignment();
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    option.lineWidth = 1;
    const QStyle* style = frame.style();
    const QRect caption =
        style->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, &frame);
    const QRect contents =
        style->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxContents, &frame);
    const int rightMargin = std::max(0, frame.rect().right() - contents.right());
    if (!frame.rect().adjusted(0, 0, -rightMargin, 0).contains(caption))
        return false;
    const QList<QWidget*> inside = frame.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    return std::none_of(inside.begin(), inside.end(), [&](const QWidget* child) {
        return !child->isHidden() && child->geometry().intersects(caption);
    });
}

// A text box's line of text within its height, and its text within the room
// the box leaves it across (its frame and the two-pixel margin inside it).
bool textBoxShowsWhole(const QLineEdit& box)
{
    const int frame =
        box.hasFrame() ? box.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &box) : 0;
    const QMargins margins = box.textMargins();
    const int across = box.width() - 2 * frame - 4 - margins.left() - margins.right();
    return box.minimumSizeHint().height() <= box.height() &&
           box.fontMetrics().horizontalAdvance(box.text()) <= across;
}

QFont layoutFont(QWidget& control)
{
    const QVariant kept = control.property(LayoutFontProperty);
    if (kept.isValid())
        return kept.value<QFont>();
    control.setProperty(LayoutFontProperty, control.font());
    return control.font();
}

// Whether every control shows each of its texts whole at `pixels`. Leaves
// the controls with that size.
bool allShowWhole(const std::vector<TextsOf>& controls, const std::vector<QFont>& fonts, int pixels)
{
    bool whole = true;
    for (std::size_t i = 0; i < controls.size(); ++i) {
        QWidget& control = *controls[i].control;
        QFont font = fonts[i];
        font.setPixelSize(pixels);
        control.setFont(font);
        const QStringList texts =
            controls[i].texts.isEmpty() ? QStringList{textOf(control)} : controls[i].texts;
        for (const QString& text : texts) {
            control.setProperty(textProperty(control), text);
            whole = whole && showsWhole(control);
        }
    }
    return whole;
}

} // namespace

bool showsWhole(const QWidget& control)
{
    if (const auto* frame = qobject_cast<const QGroupBox*>(&control))
        return captionShowsWhole(*frame);
    if (const auto* box = qobject_cast<const QLineEdit*>(&control))
        return textBoxShowsWhole(*box);
    if (control.hasHeightForWidth())
        return control.minimumSizeHint().width() <= control.width() &&
               control.heightForWidth(control.width()) <= control.height();
    return fitsSize(control.sizeHint(), control.size());
}

int fitTexts(const std::vector<TextsOf>& controls)
{
    std::vector<QFont> fonts;
    QStringList shown;
    int pixels = 0;
    for (const TextsOf& c : controls) {
        fonts.push_back(layoutFont(*c.control));
        shown << textOf(*c.control);
        const int layoutPixels = QFontInfo(fonts.back()).pixelSize();
        pixels = pixels == 0 ? layoutPixels : std::min(pixels, layoutPixels);
    }
    // One pixel at a time, from the layout's size down. Starting from an
    // estimate of the size that fits was tried for the splash's texts: it
    // found the same sizes and made one font engine fewer (some 0.3 ms), but
    // the start-up gained nothing beyond the noise and its peak memory came
    // out higher (docs/PERFORMANCE.md, 2026-12-18).
    while (pixels > SmallestTextPixels && !allShowWhole(controls, fonts, pixels))
        --pixels;
    pixels = std::max(pixels, SmallestTextPixels);
    allShowWhole(controls, fonts, pixels);
    for (std::size_t i = 0; i < controls.size(); ++i)
        controls[i].control->setProperty(textProperty(*controls[i].control),
                                         shown[static_cast<qsizetype>(i)]);
    return pixels;
}

int fitText(QWidget* control, const QStringList& texts)
{
    return fitTexts({{control, texts}});
}

void resizeLayoutFont(QWidget* control, const QFont& font)
{
    const QVariant kept = control->property(LayoutFontProperty);
    if (!kept.isValid())
        return;
    QFont layout = kept.value<QFont>();
    if (font.pointSizeF() > 0)
        layout.setPointSizeF(font.pointSizeF());
    else
        layout.setPixelSize(font.pixelSize());
    control->setProperty(LayoutFontProperty, layout);
}

} // namespace quorvane
