#pragma once
// The grid's one printed page: landscape, from the view's first row down and from column 0
// right, with the screen's column width and row height turned into twips. Row and column
// titles bold, dates bold dark blue, numbers with two decimals; zero values print nothing.
#include "csveditor/data/SheetModel.h"

#include <functional>

class PrinterDevice;

struct GridPrintLayout {
    int firstRow = 0;
    int cellWidth = 1;   // pixels
    int rowHeight = 1;   // pixels
    int fontSize = 9;    // points
    int twipsPerPixel = 15;
};

namespace GridPrint {
// Prints and ends the document; a printer failure comes out as the printer's RuntimeError.
// `progress` is told the percentage of the page's rows printed.
void PrintPage(PrinterDevice& printer, const SheetModel& model, const GridPrintLayout& layout,
               const std::function<void(int percent)>& progress = {});
}
