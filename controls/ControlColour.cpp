/*
 * Turns stored colour values into opaque pixel colours. A value with its top bit set names a
 * system colour by its low byte and is looked up in the application palette. Any other value is
 * read as red, green and blue in its three low bytes. Split reads those same bytes without
 * resolving anything, and Rgb clamps each part into 0..255.
 */
#include "controls/ControlColour.h"

#include <QGuiApplication>
#include <QPalette>
#include <algorithm>

namespace ControlColour {

namespace {
// An index other than the nine listed gets the palette's Window colour, so every system value
// still resolves.
QRgb FromPalette(uint32_t index)
{
    const QPalette palette = QGuiApplication::palette();
    switch (index) {
    case 0x05: return palette.color(QPalette::Base).rgb();
    case 0x08: return palette.color(QPalette::Text).rgb();
    case 0x0F: return palette.color(QPalette::Button).rgb();
    case 0x10: return palette.color(QPalette::Dark).rgb();
    case 0x12: return palette.color(QPalette::ButtonText).rgb();
    case 0x14: return palette.color(QPalette::Light).rgb();
    case 0x15: return palette.color(QPalette::Shadow).rgb();
    case 0x17: return palette.color(QPalette::ToolTipText).rgb();
    case 0x18: return palette.color(QPalette::ToolTipBase).rgb();
    default: return palette.color(QPalette::Window).rgb();
    }
}
}  // namespace

QRgb Rgb(int red, int green, int blue)
{
    return qRgb(std::clamp(red, 0, 255), std::clamp(green, 0, 255), std::clamp(blue, 0, 255));
}

QRgb Resolve(uint32_t value)
{
    if (value & 0x80000000u)
        return FromPalette(value & 0xFFu);
    // Example: 0x00FF8000 gives red 0x00, green 0x80 and blue 0xFF. The top byte is dropped.
    return qRgb(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

Parts Split(uint32_t value)
{
    return Parts{static_cast<int>(value & 0xFFu), static_cast<int>((value >> 8) & 0xFFu),
                 static_cast<int>((value >> 16) & 0xFFu)};
}

}  // namespace ControlColour
