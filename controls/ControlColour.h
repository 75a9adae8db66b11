#pragma once
// Colours as the controls receive them: &HBBGGRR values, or &H800000nn for the platform's
// system colour nn, resolved through the application palette.
#include <QRgb>
#include <cstdint>

namespace ControlColour {
inline constexpr uint32_t WindowBackground = 0x80000005;
inline constexpr uint32_t ButtonShadow = 0x80000010;
inline constexpr uint32_t Highlight3D = 0x80000014;
inline constexpr uint32_t Magenta = 0xFF00FF;

// The opaque pixel colour a stored colour value stands for.
QRgb Resolve(uint32_t value);

// The three parts the controls split a colour into: red = value And &H10000FF, green and
// blue the next two bytes. Bit 24 is ignored, so every part fits a byte; a system colour
// gives its index as red and 0 as green and blue.
struct Parts {
    int red;
    int green;
    int blue;
};
Parts Split(uint32_t value);

// RGB(r, g, b) with every part above 255 taken as 255 and below 0 as 0.
QRgb Rgb(int red, int green, int blue);
}  // namespace ControlColour
