#include "accounting/ledgers/windows/ExportChoice.h"

#include "accounting/files/ExportSave.h"

std::optional<ExportChoice> ChooseExportFile(ProgramState& state, const std::function<void()>& showDialog)
{
    // A dialog that does not answer counts as cancelled, never as the last export's name.
    state.ChosenFileName.clear();
    showDialog();
    if (state.ChosenFileName.isEmpty())
        return std::nullopt;
    ExportChoice choice;
    choice.type = state.FileTypeExt.TrimmedText();
    choice.path = ExportFileName(state.ChosenFileName, choice.type);
    state.ChosenFileName = choice.path;
    return choice;
}
