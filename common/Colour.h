#pragma once
// Colours as the programs write them: &HBBGGRR (blue in the high byte) or RGB triples.
#include <QColor>
#include <cstdint>

QColor ColourFromBgr(uint32_t bgr);              // &HBBGGRR; the high byte is ignored
QColor ColourFromRgb(int red, int green, int blue);  // parts above 255 count as 255, below 0 as 0
uint32_t BgrFromColour(const QColor& colour);
