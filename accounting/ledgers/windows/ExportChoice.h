#pragma once
// The file an export goes to, as the user chose it in the save dialog: the typed name with the
// chosen type's extension. Every ledger and statement export asks the same way.
#include "accounting/model/ProgramState.h"

#include <QString>
#include <functional>
#include <optional>

struct ExportChoice {
    QString type;  // the chosen type's extension, such as "csv"
    QString path;
};

// Shows the dialog through `showDialog` and reads its hand-over; none when it was cancelled.
// The path is also left in ChosenFileName, where the rest of the program reads it.
std::optional<ExportChoice> ChooseExportFile(ProgramState& state, const std::function<void()>& showDialog);
