#include "accounting/ledgers/windows/ReportPrinting.h"

#include "accounting/model/StringTable.h"
#include "controls/PrinterSurface.h"
#include "platform/JobInput.h"
#include "platform/MousePointer.h"
#include "platform/PendingEvents.h"
#include "platform/PdfWriteError.h"

#include <exception>

namespace {
constexpr int PrinterErrorText = 292;
}

int PrintReportCopies(PrintServices& print, ProgramState& state, int twipsPerPixel, QWidget* owner,
                      const std::function<void(DrawingSurface&)>& drawCopy)
{
    print.showPrintSetup(owner);
    if (state.PrintCopies <= 0)
        return 0;

    // Input made while the pages are drawn is dropped, as during any long job.
    const JobInput::Job printing;
    PrinterDevice* printer = nullptr;
    int printed = 0;
    try {
        MousePointer::Set(PointerShape::Hourglass);
        printer = &print.printers.Current();
        PendingEvents::Process();
        PrinterSurface surface(*printer, twipsPerPixel);
        for (int copy = 0; copy < state.PrintCopies; ++copy) {
            drawCopy(surface);
            ++printed;
        }
    } catch (const std::exception& failure) {
        print.prompt.Message(PrintFailureMessage(failure, LoadResString(PrinterErrorText)), MessageButtons::Ok);
        // No half-made job stays with the printer.
        if (printer)
            printer->KillDoc();
    }
    MousePointer::Set(PointerShape::Default);
    return printed;
}
