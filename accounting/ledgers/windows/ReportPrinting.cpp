/*
 * Shows the print set-up dialog and then prints the copies as one job, each drawn by the caller's
 * routine onto a single printer surface made from the first copy's printer.
 */
#include "accounting/ledgers/windows/ReportPrinting.h"

#include "accounting/print/PrintJob.h"
#include "controls/PrinterSurface.h"

#include <optional>

int PrintReportCopies(PrintServices& print, ProgramState& state, int twipsPerPixel, QWidget* owner,
                      const std::function<void(DrawingSurface&)>& drawCopy)
{
    print.showPrintSetup(owner);
    // A copy count of zero or less prints nothing and returns 0.
    if (state.PrintCopies <= 0)
        return 0;
    // One surface for every copy, as each copy ends its own document.
    std::optional<PrinterSurface> surface;
    return PrintCopiesAsJob(print, state, owner, [&](PrinterDevice& printer) {
        if (!surface)
            surface.emplace(printer, twipsPerPixel);
        drawCopy(*surface);
    });
}
