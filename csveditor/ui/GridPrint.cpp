#include "csveditor/ui/GridPrint.h"

#include "common/Rounding.h"
#include "csveditor/ui/GridText.h"
#include "platform/PrinterDevice.h"

#include <QColor>
#include <algorithm>

namespace {
const QColor DateColour(0x00, 0x00, 0xC0);

// Places a fitted text so that it ends 2 pixels right of the column's right edge `x`.
void PrintRightAligned(PrinterDevice& printer, const QString& text, double x, double px) {
    printer.SetCurrentX(x - printer.TextWidth(text) + 2 * px);
    printer.Print(text, false);
}
}  // namespace

namespace GridPrint {

void PrintPage(PrinterDevice& printer, const SheetModel& model, const GridPrintLayout& layout) {
    printer.SetOrientation(PrinterSetting::Landscape);
    printer.SetFontSize(layout.fontSize);
    const double px = layout.twipsPerPixel;
    const double cellTwips = layout.cellWidth * px;
    const double rowTwips = layout.rowHeight * px;
    const double fitTwips = (layout.cellWidth - 5) * px;
    const auto widthOf = [&printer](const QString& s) { return printer.TextWidth(s); };

    const int lastCol = std::min(
        static_cast<int>(RoundHalfEven(printer.ScaleWidth() / px / layout.cellWidth)), model.LastCol());
    const int lastRow = std::min(
        layout.firstRow + static_cast<int>(RoundHalfEven(printer.ScaleHeight() / px / layout.rowHeight)),
        model.LastRow());
    printer.SetCurrentX(0);
    printer.SetCurrentY(0);
    for (int row = layout.firstRow; row <= lastRow; ++row) {
        if (printer.CurrentY() >= printer.ScaleHeight() - rowTwips) break;  // the page is full
        printer.SetCurrentY(printer.CurrentY() + 2 * px);
        const double top = printer.CurrentY();
        double x = 0;
        for (int col = 0; col <= lastCol; ++col) {
            printer.SetFontBold(col == 0 || row == 0);
            x += cellTwips;
            printer.SetCurrentY(top);
            switch (model.Kind(col, row)) {
            case CellKind::Date: {
                if (model.DateAt(col, row) == 0) break;
                printer.SetFontBold(true);
                printer.SetForeColor(DateColour);
                PrintRightAligned(printer, GridText::Fit(model.TextForm(col, row) + u' ', fitTwips, widthOf), x, px);
                printer.SetForeColor(Qt::black);
                printer.SetFontBold(false);
                break;
            }
            case CellKind::Text:
                printer.SetCurrentX(x - (layout.cellWidth - 3) * px);
                printer.Print(GridText::Fit(model.TextForm(col, row), fitTwips, widthOf), false);
                break;
            case CellKind::Number:
            case CellKind::Unset: {
                const Currency number = model.NumberAt(col, row);
                if (number.Raw() == 0) break;
                const QString text = GridText::NumberText(number, model.Locale()) + u' ';
                PrintRightAligned(printer, GridText::Fit(text, fitTwips, widthOf), x, px);
                break;
            }
            }
        }
        printer.SetCurrentY(top + (layout.rowHeight - 2) * px);
        printer.SetCurrentX(0);
    }
    printer.EndDoc();
}

}  // namespace GridPrint
