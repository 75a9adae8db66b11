#include "accounting/ledgers/windows/ReportPrinting.h"

#include "accounting/model/StringTable.h"
#include "common/GreyShades.h"
#include "controls/PrinterSurface.h"
#include "controls/WaitScreen.h"
#include "platform/MousePointer.h"
#include "platform/PendingEvents.h"
#include "platform/PdfWriteError.h"

#include <QLabel>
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

    // A long job like any other: its progress window steps once per copy, and input made
    // while the pages are drawn is dropped.
    WaitScreen printing(owner, state.Progress, 0, GreyShades());
    printing.Label2()->setText(QStringLiteral("Printing"));
    state.Progress.ProgressStep = ProgressCounters::StepFor(state.PrintCopies);
    PrinterDevice* printer = nullptr;
    int printed = 0;
    try {
        printer = &print.printers.Current();
        PendingEvents::Process();
        PrinterSurface surface(*printer, twipsPerPixel);
        for (int copy = 0; copy < state.PrintCopies; ++copy) {
            if (copy > state.Progress.ProgressNext)
                StepProgress(printing);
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
