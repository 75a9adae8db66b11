#pragma once
// Opening the project named on the command line while the journal window loads: always a
// binary project file, read into a fresh copy that replaces the empty project only when
// the read succeeded, so a failure leaves the empty journal of the start-up.
#include "core/files/ProjectOpenHost.h"
#include "core/model/ProgramState.h"
#include "core/model/Project.h"
#include "platform/Prompt.h"
#include <QString>

struct StartupOpenResult {
    bool replaced = false;  // the project now holds the file's contents
    int errorNumber = 0;    // the run-time error reported, 0 when none
};

// The command line with every double quote removed.
QString CommandLinePath(const QString& commandLine);

// Empties the journal, reads `path` and swaps the read project in; a run-time error is
// reported with its file-error message, and the empty project stays. Leaves ProjectPath set
// to the path after a successful read. Ends with the common end of an open: SelectedLine =
// LastLine, ChosenFileName cleared.
StartupOpenResult OpenProjectAtStartup(const QString& path, Project& project, ProgramState& state,
                                       ProjectOpenHost& host, Prompt& prompt, const QString& windowFontName);
