/*
 * Prints state.PrintCopies copies, one drawCopy call each, under a progress window and, when there
 * is an owner, a disabled owner. Any std::exception ends the loop. Its message is shown only after
 * the inner block has closed, once the wait screen and the disabling have gone out of scope.
 */
#include "accounting/print/PrintJob.h"

#include "accounting/model/StringTable.h"
#include "common/GreyShades.h"
#include "controls/DisabledWhile.h"
#include "controls/WaitScreen.h"
#include "platform/PdfWriteError.h"
#include "platform/Printers.h"

#include <exception>
#include <optional>

namespace {
constexpr int PrinterErrorText = 292;
}

int PrintCopiesAsJob(PrintServices& print, ProgramState& state, QWidget* owner,
                     const std::function<void(PrinterDevice&)>& drawCopy)
{
    std::optional<QString> failure;
    int printed = 0;
    {
        std::optional<DisabledWhile> window;
        if (owner)
            window.emplace(*owner, DisabledWhile::Also{.keepFocusIn = owner, .hourglass = true});
        WaitScreen printing(owner, KeepingTypeAhead(QStringLiteral("Printing")), state.Progress, 0, GreyShades());
        // The step size comes from the copy count, and the bar steps only when the copy number
        // passes ProgressNext.
        state.Progress.ProgressStep = ProgressCounters::StepFor(state.PrintCopies);
        printing.Start();
        // Stays null if getting the current printer throws, so then there is no document to kill.
        PrinterDevice* printer = nullptr;
        try {
            printer = &print.printers.Current();
            for (int copy = 0; copy < state.PrintCopies; ++copy) {
                if (copy > state.Progress.ProgressNext)
                    StepProgress(printing);
                drawCopy(*printer);
                ++printed;
            }
        } catch (const std::exception& error) {
            failure = PrintFailureMessage(error, LoadResString(PrinterErrorText));
            // No half-made job stays with the printer.
            if (printer)
                printer->KillDoc();
        }
    }
    if (failure)
        print.prompt.Message(*failure, MessageButtons::Ok);
    return printed;
}
