#include "accounting/ledgers/outputs/WorksheetPlan.h"

#include "common/Rounding.h"

namespace {
constexpr double TwipsPerCharacter = 120.0;
}

int16_t WorksheetColumnWidth(int pixels, double twipsPerPixel)
{
    return static_cast<int16_t>(RoundHalfEven(pixels * twipsPerPixel / TwipsPerCharacter));
}

void WorksheetPlan::AddColumnsInPixels(std::initializer_list<int> pixels, double twipsPerPixel)
{
    uint8_t column = 1;
    for (const int width : pixels)
        columns.push_back({column++, WorksheetColumnWidth(width, twipsPerPixel)});
}
