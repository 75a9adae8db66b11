/*
 * Checks conversion between QColor and the BGR integer layout, in which red is the low byte and
 * the top byte is ignored, and that building a colour from red, green and blue clamps each part
 * into 0 to 255.
 */
#include "common/Colour.h"

#include <gtest/gtest.h>

namespace {

TEST(Colour, BgrHasBlueInTheHighByte)
{
    const QColor colour = ColourFromBgr(0x00336699);  // &H336699: red 99, green 66, blue 33
    EXPECT_EQ(colour, QColor(0x99, 0x66, 0x33));
    EXPECT_EQ(ColourFromBgr(0xFF0000FFu), QColor(255, 0, 0));  // high byte ignored
    EXPECT_EQ(BgrFromColour(QColor(0x99, 0x66, 0x33)), 0x00336699u);
    // A value with a zero high byte survives the round trip unchanged.
    EXPECT_EQ(BgrFromColour(ColourFromBgr(0x00C0FFEEu)), 0x00C0FFEEu);
}

TEST(Colour, RgbPartsAreClampedTo0To255)
{
    EXPECT_EQ(ColourFromRgb(10, 20, 30), QColor(10, 20, 30));
    // Each part is clamped on its own: 300 and 256 both become 255.
    EXPECT_EQ(ColourFromRgb(300, 256, 255), QColor(255, 255, 255));
    EXPECT_EQ(ColourFromRgb(-1, -300, 0), QColor(0, 0, 0));
    EXPECT_EQ(ColourFromRgb(400, 128, -5), QColor(255, 128, 0));
}

}  // namespace
