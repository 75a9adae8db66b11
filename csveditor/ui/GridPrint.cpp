/*
 * Prints one landscape page of the grid from layout.firstRow, in twips derived from the layout's
 * pixel sizes. Columns and rows are capped both by what the page holds and by the sheet's last
 * column and row. The row loop also stops once less than a row's height is left on the page. Texts
 * are printed left-aligned and fitted; dates in bold dark blue and numbers are printed
 * right-aligned, and zero dates and numbers print nothing. Progress is reported per row and ends
 * at 100 after the document is closed.
 */
#include "csveditor/ui/GridPrint.h"

#include "common/Rounding.h"
#include "csveditor/data/RowProgress.h"
#include "csveditor/ui/GridText.h"
#include "platform/PrinterDevice.h"

#include <QColor>
#include <functional>
#include <algorithm>

namespace {
const QColor DateColour(0x00, 0x00, 0xC0);

// A number's or date's text followed by one blank, or the mark with its blank when it does not
// fit: a cut figure would read as another value.
QString PrintedValue(const QString& text, double fitTwips, const std::function<double(const QString&)>& widthOf) {
    const QString withBlank = text + u' ';
    // Too wide to fit: GridText::Overwide fills the room left after the trailing blank, and the
    // blank is added back.
    if (widthOf(withBlank) <= fitTwips) return withBlank;
    return GridText::Overwide(fitTwips - widthOf(QStringLiteral(" ")), widthOf) + u' ';
}

// Places a fitted text so that it ends 2 pixels right of the column's right edge `x`.
void PrintRightAligned(PrinterDevice& printer, const QString& text, double x, double px) {
    printer.SetCurrentX(x - printer.TextWidth(text) + 2 * px);
    printer.Print(text, false);
}
}  // namespace

namespace GridPrint {

void PrintPage(PrinterDevice& printer, const SheetModel& model, const GridPrintLayout& layout,
               const std::function<void(int percent)>& progress) {
    printer.SetOrientation(PrinterSetting::Landscape);
    printer.SetFontSize(layout.fontSize);
    const double px = layout.twipsPerPixel;
    // Pixels to twips: a 100-pixel cell at 15 twips per pixel is 1500 twips wide, and fitTwips
    // keeps 5 of those pixels as margin.
    const double cellTwips = layout.cellWidth * px;
    const double rowTwips = layout.rowHeight * px;
    const double fitTwips = (layout.cellWidth - 5) * px;
    const auto widthOf = [&printer](const QString& s) { return printer.TextWidth(s); };

    // The page's column count, rounded to the nearest whole. The loop prints columns 0 to this, so
    // the row-title column comes on top of that count.
    const int lastCol = std::min(
        static_cast<int>(RoundHalfEven(printer.ScaleWidth() / px / layout.cellWidth)), model.LastCol());
    const int lastRow = std::min(
        layout.firstRow + static_cast<int>(RoundHalfEven(printer.ScaleHeight() / px / layout.rowHeight)),
        model.LastRow());
    printer.SetCurrentX(0);
    printer.SetCurrentY(0);
    RowProgress rows(progress, layout.firstRow, lastRow);
    for (int row = layout.firstRow; row <= lastRow; ++row) {
        rows.At(row);
        if (printer.CurrentY() >= printer.ScaleHeight() - rowTwips) break;  // the page is full
        printer.SetCurrentY(printer.CurrentY() + 2 * px);
        const double top = printer.CurrentY();
        double x = 0;
        for (int col = 0; col <= lastCol; ++col) {
            printer.SetFontBold(col == 0 || row == 0);
            // x is now this column's right edge. Right-aligned values end there, and texts start
            // cellWidth - 3 pixels to its left.
            x += cellTwips;
            printer.SetCurrentY(top);
            switch (model.Kind(col, row)) {
            case CellKind::Date: {
                if (model.DateAt(col, row) == 0) break;
                printer.SetFontBold(true);
                printer.SetForeColor(DateColour);
                PrintRightAligned(printer, PrintedValue(model.TextForm(col, row), fitTwips, widthOf), x, px);
                printer.SetForeColor(Qt::black);
                printer.SetFontBold(false);
                break;
            }
            case CellKind::Text: {
                printer.SetCurrentX(x - (layout.cellWidth - 3) * px);
                // Every character that shows takes a twip at least, so no more of a long text can fit.
                const QString start = model.TextStart(col, row, GridText::ShowableChars(static_cast<int>(fitTwips)));
                printer.Print(GridText::Fit(start, fitTwips, widthOf), false);
                break;
            }
            case CellKind::Number:
            // Unset cells go through NumberAt too, and print nothing when it gives 0.
            case CellKind::Unset: {
                const Currency number = model.NumberAt(col, row);
                if (number.Raw() == 0) break;
                PrintRightAligned(printer, PrintedValue(GridText::NumberText(number, model.Locale()), fitTwips, widthOf), x, px);
                break;
            }
            }
        }
        printer.SetCurrentY(top + (layout.rowHeight - 2) * px);
        printer.SetCurrentX(0);
    }
    printer.EndDoc();
    if (progress) progress(100);
}

}  // namespace GridPrint
