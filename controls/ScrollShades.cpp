/*
 * Scales each colour part by k/20 for k from 1 to 25, rounding half to even; for example, red 200
 * at k = 25 gives 250. Index 0 stays zero.
 */
#include "controls/ScrollShades.h"

#include "common/Rounding.h"
#include "controls/ControlColour.h"

ShadePalette ShadesOf(uint32_t backColor)
{
    const ControlColour::Parts parts = ControlColour::Split(backColor);
    ShadePalette shades{};
    auto part = [](int k, int value) { return static_cast<int>(RoundHalfEven(10.0 * k * value / 200.0)); };
    for (int k = 1; k <= 25; ++k)
        shades[static_cast<size_t>(k)] =
            ControlColour::Rgb(part(k, parts.red), part(k, parts.green), part(k, parts.blue));
    return shades;
}
