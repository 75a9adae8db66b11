/*
 * Fills entries 1..50 with grey 240 - i / 2 rounded half to even (i = 3 gives 238) in all three
 * bytes.
 */
#include "common/GreyShades.h"

#include "common/Rounding.h"

GreyShadeTable GreyShades() {
    GreyShadeTable table;
    for (int i = 1; i <= 50; ++i) {
        const auto v = static_cast<uint32_t>(RoundHalfEven(240.0 - i / 2.0));
        table.Bgr[static_cast<std::size_t>(i)] = v | (v << 8) | (v << 16);
    }
    return table;
}
