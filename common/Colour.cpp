/*
 * Converts between QColor and colours packed with red in the low byte, green next and blue above
 * it; ColourFromBgr ignores the top byte and BgrFromColour leaves it zero.
 */
#include "common/Colour.h"

#include <algorithm>

namespace {
int ClampPart(int part)
{
    return std::clamp(part, 0, 255);
}
}  // namespace

QColor ColourFromBgr(uint32_t bgr)
{
    return QColor(static_cast<int>(bgr & 0xFF), static_cast<int>((bgr >> 8) & 0xFF),
                  static_cast<int>((bgr >> 16) & 0xFF));
}

QColor ColourFromRgb(int red, int green, int blue)
{
    return QColor(ClampPart(red), ClampPart(green), ClampPart(blue));
}

uint32_t BgrFromColour(const QColor& colour)
{
    const QRgb rgb = colour.rgb();
    return static_cast<uint32_t>(qRed(rgb)) | static_cast<uint32_t>(qGreen(rgb)) << 8
           | static_cast<uint32_t>(qBlue(rgb)) << 16;
}
