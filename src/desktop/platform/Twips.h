// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QSize>

#include <algorithm>
#include <cmath>

namespace quorvane {

// The windows are laid out in twips (1/1440 inch). The model keeps every
// position and size in twips; these functions are the only place where twips
// meet Qt's device-independent pixels, 15 twips to a pixel at the starting
// size.
inline constexpr int TwipsPerPixel = 15;

constexpr int twipsToPixels(int twips)
{
    // Round half away from zero so that -7 and 7 twips map symmetrically.
    return twips >= 0 ? (twips + TwipsPerPixel / 2) / TwipsPerPixel
                      : -((-twips + TwipsPerPixel / 2) / TwipsPerPixel);
}

constexpr int pixelsToTwips(int pixels)
{
    return pixels * TwipsPerPixel;
}

inline QRect twipsToPixels(int left, int top, int width, int height)
{
    return {twipsToPixels(left), twipsToPixels(top), twipsToPixels(width), twipsToPixels(height)};
}

// A pointer position becomes twips as soon as it arrives, rounded to the
// nearest whole twip, half to even.
inline QPoint pointerToTwips(const QPointF& pixels)
{
    return {static_cast<int>(std::nearbyint(pixels.x() * TwipsPerPixel)),
            static_cast<int>(std::nearbyint(pixels.y() * TwipsPerPixel))};
}

// How a layout in twips is drawn in a window that may be larger than the
// layout's starting size: every length grows by `factor` (1 at the starting
// size), and the layout's top-left corner lies at `origin`, in pixels of the
// client area, so that a layout narrower or shorter than the client area is
// centred in it.
//
// A position becomes pixels by one rounding, and a rectangle's edges are the
// positions of its edges: two rectangles that share an edge in twips share it
// in pixels, at any factor. At factor 1 and origin (0, 0) every result is
// that of twipsToPixels and pointerToTwips above.
struct TwipsScale {
    double factor = 1.0;
    QPoint origin;

    // The largest scale, never below 1, at which a layout of `layout` pixels
    // at the starting size fits a client area of `client` pixels, centred in
    // it: factor = min(client width / layout width, client height / layout
    // height).
    static TwipsScale fitting(QSize layout, QSize client)
    {
        const double across = static_cast<double>(client.width()) / layout.width();
        const double down = static_cast<double>(client.height()) / layout.height();
        TwipsScale scale;
        scale.factor = std::max(1.0, std::min(across, down));
        const auto margin = [&](int clientPixels, int layoutPixels) {
            return std::max(0L, std::lround((clientPixels - layoutPixels * scale.factor) / 2.0));
        };
        scale.origin = QPoint(static_cast<int>(margin(client.width(), layout.width())),
                              static_cast<int>(margin(client.height(), layout.height())));
        return scale;
    }

    // A length of the layout, twips, in pixels, with no origin.
    int length(int twips) const { return static_cast<int>(std::lround(twips * factor / TwipsPerPixel)); }
    // A position of the layout, twips, in pixels of the client area.
    int x(int twips) const { return origin.x() + length(twips); }
    int y(int twips) const { return origin.y() + length(twips); }
    QPoint point(int left, int top) const { return {x(left), y(top)}; }
    QRect rect(int left, int top, int width, int height) const
    {
        return QRect(QPoint(x(left), y(top)), QPoint(x(left + width) - 1, y(top + height) - 1));
    }
    QRect rect(const QRect& twips) const { return rect(twips.x(), twips.y(), twips.width(), twips.height()); }
    // The width of a one-pixel line of the starting size: about `factor`
    // pixels, never less than one.
    int lineWidth() const { return std::max(1, static_cast<int>(std::lround(factor))); }

    // A pointer position in pixels of the client area becomes twips of the
    // layout, rounded to the nearest whole twip, half to even.
    QPoint pointerToTwips(const QPointF& pixels) const { return distanceToTwips(pixels - QPointF(origin)); }
    // A distance in pixels (a point inside a widget, from its corner) in twips.
    QPoint distanceToTwips(const QPointF& pixels) const
    {
        return {static_cast<int>(std::nearbyint(pixels.x() * TwipsPerPixel / factor)),
                static_cast<int>(std::nearbyint(pixels.y() * TwipsPerPixel / factor))};
    }

    bool operator==(const TwipsScale&) const = default;
};

} // namespace quorvane
