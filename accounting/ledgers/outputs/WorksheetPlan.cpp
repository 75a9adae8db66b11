/*
 * Turns the screen-pixel widths of a plan's columns into worksheet character widths and widens
 * chosen columns to their texts. Both change only the plan's column list; cells are read, never
 * changed.
 */
#include "accounting/ledgers/outputs/WorksheetPlan.h"

#include "common/Rounding.h"

#include <algorithm>
#include <map>

namespace {
constexpr double TwipsPerCharacter = 120.0;
constexpr qsizetype WidestColumn = 127;  // characters a worksheet column record holds
}

int16_t WorksheetColumnWidth(int pixels, double twipsPerPixel)
{
    // For example, 120 pixels at 15 twips per pixel give 1800 / 120 = 15 characters.
    return static_cast<int16_t>(RoundHalfEven(pixels * twipsPerPixel / TwipsPerCharacter));
}

void WorksheetPlan::AddColumnsInPixels(std::initializer_list<int> pixels, double twipsPerPixel)
{
    // Columns are numbered from 1, in the order the widths are listed.
    uint8_t column = 1;
    for (const int width : pixels)
        columns.push_back({column++, WorksheetColumnWidth(width, twipsPerPixel)});
}

void WorksheetPlan::FitColumnsToTexts(std::initializer_list<int> columnsToFit)
{
    // A listed column with no cell keeps 0 and is skipped, so its width stays as set.
    std::map<int, qsizetype> longest;
    for (const int column : columnsToFit)
        longest[column] = 0;
    for (const WorksheetCell& cell : cells) {
        const auto found = longest.find(cell.column);
        if (found != longest.end())
            found->second = std::max(found->second, cell.text.size());
    }
    for (WorksheetColumn& column : columns) {
        const auto found = longest.find(column.column);
        if (found == longest.end() || found->second == 0)
            continue;
        // Never narrows a column. A 15-character column whose longest text has 20 characters
        // becomes 21, and no width goes past 127.
        const qsizetype needed = std::min(WidestColumn, found->second + 1);
        column.width = static_cast<int16_t>(std::max<qsizetype>(column.width, needed));
    }
}
