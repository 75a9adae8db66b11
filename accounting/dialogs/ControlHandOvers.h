#pragma once
// The shared dialogs write their results into the accounting program's program state.
#include "accounting/model/ProgramState.h"
#include "controls/LoadSave.h"
#include "controls/Printformer.h"

FileDialogHandOver FileDialogHandOverOf(ProgramState& state);
PrintSetupHandOver PrintSetupHandOverOf(ProgramState& state);
