#pragma once
// What a print command needs besides the project: the printers with the program's current
// one, the message boxes, and the print set-up dialog, shown modally over the window that
// prints. The dialog leaves PrintCopies and PrintScale in the program state.
#include "platform/Printers.h"
#include "platform/Prompt.h"

#include <functional>

class QWidget;

struct PrintServices {
    Printers& printers;
    Prompt& prompt;
    std::function<void(QWidget* owner)> showPrintSetup;
};
