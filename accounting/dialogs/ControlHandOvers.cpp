/*
 * Points the shared file and print set-up dialogs at program-state fields, where their results
 * land.
 */
#include "accounting/dialogs/ControlHandOvers.h"

FileDialogHandOver FileDialogHandOverOf(ProgramState& state)
{
    return FileDialogHandOver{&state.ChosenFileName, &state.FileTypeExt, &state.PasswordEntered};
}

PrintSetupHandOver PrintSetupHandOverOf(ProgramState& state)
{
    return PrintSetupHandOver{&state.PrintCopies, &state.PrintScale};
}
