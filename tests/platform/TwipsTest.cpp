// SPDX-License-Identifier: GPL-3.0-or-later
#include "Twips.h"

#include <gtest/gtest.h>

namespace quorvane {
namespace {

TEST(Twips, ConvertsLayoutValuesAndPointerPositions)
{
    const struct {
        int twips;
        int pixels;
    } cases[] = {{0, 0}, {15, 1}, {300, 20}, {315, 21}, {480, 32}, {7470, 498}, {11700, 780},
                 {6340, 423}, {7, 0}, {8, 1}, {-8, -1}, {-7, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(twipsToPixels(c.twips), c.pixels) << c.twips;

    EXPECT_EQ(pixelsToTwips(21), 315);
    EXPECT_EQ(pointerToTwips(QPointF(32.0, 48.0)), QPoint(480, 720));
    EXPECT_EQ(pointerToTwips(QPointF(-1.5, 0.3)), QPoint(-22, 4)); // -22.5 to even, 4.5 to even
    EXPECT_EQ(twipsToPixels(480, 720, 315, 315), QRect(32, 48, 21, 21));
}

// The scale of a layout in a larger client area: the largest factor that
// fits, never below 1, and the layout centred.
TEST(TwipsScale, FitsTheLayoutToTheClientAreaCentred)
{
    const QSize layout(780, 498);
    const struct {
        QSize client;
        double factor;
        QPoint origin;
    } cases[] = {{{780, 498}, 1.0, {0, 0}},     {{1560, 996}, 2.0, {0, 0}},     {{1600, 498}, 1.0, {410, 0}},
                 {{780, 1200}, 1.0, {0, 351}},  {{500, 300}, 1.0, {0, 0}},      {{1170, 800}, 1.5, {0, 27}},
                 {{1849, 1300}, 1849 / 780.0, {0, 60}}, {{1920, 1057}, 1057 / 498.0, {132, 0}}};
    for (const auto& c : cases) {
        const TwipsScale scale = TwipsScale::fitting(layout, c.client);
        EXPECT_DOUBLE_EQ(scale.factor, c.factor) << c.client.width() << "x" << c.client.height();
        EXPECT_EQ(scale.origin, c.origin) << c.client.width() << "x" << c.client.height();
    }
}

// Positions round once; rectangles sharing an edge in twips share it in
// pixels; a pointer position comes back to the twip it was sent from.
TEST(TwipsScale, PlacesEdgesAndReadsThePointerBack)
{
    const TwipsScale one;
    for (const int twips : {0, 7, 8, 315, 6340, 11700})
        EXPECT_EQ(one.x(twips), twipsToPixels(twips)) << twips;
    EXPECT_EQ(one.rect(480, 720, 315, 315), twipsToPixels(480, 720, 315, 315));
    EXPECT_EQ(one.pointerToTwips(QPointF(-1.5, 0.3)), pointerToTwips(QPointF(-1.5, 0.3)));

    const TwipsScale odd{1849 / 780.0, {5, 60}};
    // Cells at a pitch of 300 overlapping by 15: each one's left edge is the
    // right edge of the one before less the overlap, whatever the rounding.
    for (int column = 0; column < 17; ++column) {
        const QRect cell = odd.rect(480 + 300 * column, 720, 315, 315);
        const QRect next = odd.rect(480 + 300 * (column + 1), 720, 315, 315);
        EXPECT_EQ(cell.right() + 1, odd.x(480 + 300 * column + 315));
        EXPECT_EQ(next.left(), odd.x(480 + 300 * (column + 1)));
        EXPECT_NEAR(cell.width(), 315 * odd.factor / 15, 1.0);
    }
    EXPECT_EQ(odd.lineWidth(), 2);
    const TwipsScale small{1.4, {}}, half{1.5, {10, 0}}, twice{2.0, {}};
    EXPECT_EQ(small.lineWidth(), 1);
    for (const int twips : {-150, 0, 149, 150, 331, 6120, 10500}) {
        const QPointF exact = QPointF(odd.origin) + QPointF(twips, twips) * (odd.factor / 15);
        EXPECT_EQ(odd.pointerToTwips(exact), QPoint(twips, twips)) << twips;
    }
    // A whole pixel is 15 / factor twips; a pointer on a pixel reads the
    // nearest twip.
    EXPECT_EQ(half.pointerToTwips(QPointF(13, 1)), QPoint(30, 10));
    EXPECT_EQ(twice.distanceToTwips(QPointF(7, 9)), QPoint(52, 68)); // 52.5 and 67.5 to even
}

} // namespace
} // namespace quorvane
