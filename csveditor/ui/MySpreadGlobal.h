#pragma once
// The CSV editor's program-wide hand-over values: what its open/save dialog chose and the
// counters of its progress window. One object for the run, handed to the grid and the dialog.
#include "common/FixedText.h"
#include "common/ProgressCounters.h"
#include "controls/LoadSave.h"

#include <QString>

struct MySpreadGlobal {
    QString ChosenFileName;
    FixedText<3> FileTypeExt{QStringLiteral("csv")};
    ProgressCounters Progress;

    FileDialogHandOver HandOver() { return FileDialogHandOver{&ChosenFileName, &FileTypeExt, nullptr}; }
};

// The character substitution that turns the stored caption suffix into its shown form.
QString DecodeText(const QString& text);
// "Varnok V1.0", one blank and the decoded suffix: the main window's caption at start.
QString ProgramCaption();
