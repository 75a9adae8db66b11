#pragma once
// The message shown when a file operation fails with a run-time error.
#include "platform/Prompt.h"
#include <QString>

// The text for error `errorNumber`.
QString FileErrorMessage(int errorNumber);
// Returns the pointer to the default arrow, then shows FileErrorMessage with an OK button,
// no icon and the program's default title.
void ReportFileError(int errorNumber, Prompt& prompt);
