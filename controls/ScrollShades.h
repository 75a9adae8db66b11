#pragma once
// The 25 shades the scroll bars draw with: shade k is k/20 of the back colour in each part,
// so shade 20 is the back colour itself and shade 25 a quarter lighter (capped at 255).
#include <QRgb>
#include <array>
#include <cstdint>

using ShadePalette = std::array<QRgb, 26>;  // indexes 1..25; 0 unused

ShadePalette ShadesOf(uint32_t backColor);
