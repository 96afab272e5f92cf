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

} // namespace
} // namespace quorvane
