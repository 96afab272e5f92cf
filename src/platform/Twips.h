// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>
#include <QPointF>
#include <QRect>

#include <cmath>

namespace quorvane {

// The windows are laid out in twips (1/1440 inch). The model keeps every
// position and size in twips; these functions are the only place where twips
// meet Qt's device-independent pixels, 15 twips to a pixel.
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

} // namespace quorvane
