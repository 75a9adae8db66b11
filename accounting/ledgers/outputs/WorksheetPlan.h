#pragma once
// A report's Excel 2.1 worksheet as plain data: every cell with its place, font, alignment
// and lock, the column widths and the page header and footer. The report builders fill a
// plan; one writer turns any plan into the worksheet's records, so the cells can be checked
// without a file.
#include <QString>
#include <cstdint>
#include <vector>

namespace CellFont {
inline constexpr int Plain = 0;       // font 0
inline constexpr int Bold = 64;       // font 1
inline constexpr int Underlined = 128;
inline constexpr int BoldItalic = 192;  // font 3
}  // namespace CellFont

namespace CellAlign {
inline constexpr int General = 0;
inline constexpr int Left = 1;
inline constexpr int Centre = 2;
inline constexpr int Right = 3;
}  // namespace CellAlign

inline constexpr int CellLocked = 64;

struct WorksheetCell {
    int row = 1;     // counted from 1
    int column = 1;  // counted from 1
    int font = CellFont::Plain;
    int alignment = CellAlign::General;
    int locked = 0;
    QString text;

    friend bool operator==(const WorksheetCell&, const WorksheetCell&) = default;
};

struct WorksheetColumn {
    uint8_t column = 1;  // counted from 1
    int16_t width = 0;   // characters
};

struct WorksheetPlan {
    QString fontName;      // the four fonts: plain, bold, underlined, bold italic, 9 points
    QString headerFooter;  // the page header and the page footer
    std::vector<WorksheetColumn> columns;
    std::vector<WorksheetCell> cells;  // in the order they are written

    void AddCell(int row, int column, int font, int alignment, int locked, const QString& text)
    {
        cells.push_back({row, column, font, alignment, locked, text});
    }
    // Columns first..first+n-1, each from a width in screen pixels.
    void AddColumnsInPixels(std::initializer_list<int> pixels, double twipsPerPixel);
    // Widens each of these columns, where its longest text would not fit, to that text's
    // length and one character for the cell's margin: an amount beside a filled cell does not
    // spill over into it, a spreadsheet cuts it.
    void FitColumnsToTexts(std::initializer_list<int> columnsToFit);
};

// A width in screen pixels as worksheet characters of 120 twips, rounded half to even.
int16_t WorksheetColumnWidth(int pixels, double twipsPerPixel);
