#pragma once
// Printing copies is a long job like any other: the progress window "Printing" over the window
// that prints steps once per copy, that window is disabled and keeps its focused box, and the
// input made meanwhile is dropped. A printer failure says so once the job is over, drops the
// half-made document and prints no further copies.
#include "accounting/model/ProgramState.h"
#include "accounting/print/PrintServices.h"

#include <functional>

class PrinterDevice;
class QWidget;

// `drawCopy` draws one copy as one whole document on the current printer. Returns the number of
// copies printed.
int PrintCopiesAsJob(PrintServices& print, ProgramState& state, QWidget* owner,
                     const std::function<void(PrinterDevice&)>& drawCopy);
