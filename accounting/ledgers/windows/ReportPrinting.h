#pragma once
// The print command every report shares: the print set-up dialog over the report's window,
// then one document per copy drawn by the report's own routine on the current printer. A
// printer failure says so, drops the half-made document and prints no further copies.
#include "accounting/model/ProgramState.h"
#include "accounting/print/PrintServices.h"
#include "controls/DrawingSurface.h"
#include <functional>

class QWidget;

// `drawCopy` draws one copy as one whole document (it ends the document itself). Returns the
// number of copies printed; 0 also when the dialog was cancelled.
int PrintReportCopies(PrintServices& print, ProgramState& state, int twipsPerPixel, QWidget* owner,
                      const std::function<void(DrawingSurface&)>& drawCopy);
