// The accounting program: the project and the program-wide state are made once, the journal
// window loads, completes the start-up and is shown; closing it ends the program.
#include "accounting/dialogs/ControlHandOvers.h"
#include "accounting/model/ProgramState.h"
#include "accounting/model/Project.h"
#include "accounting/model/StartupDefaults.h"
#include "accounting/ui/TAcount.h"
#include "controls/Printformer.h"
#include "platform/CommandLineFile.h"
#include "platform/GuardedApplication.h"
#include "platform/ProgramPrompt.h"
#include "platform/Printers.h"
#include "platform/ProgramExit.h"
#include "platform/Prompt.h"
#include "platform/ScreenMetrics.h"
#include "platform/SettingsStore.h"
#include "platform/ShellOpen.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>

int main(int argc, char** argv)
{
    // Before anything can change the current folder: a relative name means the folder the
    // program was started in.
    const QString startFolder = QDir::currentPath();
    // Made first: the application shows through it any error a window lets through, to its end.
    QtPrompt prompt;
    GuardedApplication app(argc, argv);
    app.ReportEscapesThrough(&prompt);
    ProgramPrompt::Set(&prompt);
    Project project;
    ProgramState state;
    SettingsStore settings;
    ProcessExit exit;
    ApplyStartupDefaults(project, state, settings);
    // One set of printers and one print set-up dialog for the run: a printer chosen there
    // stays the current one for every later print.
    Printers printers = Printers::Installed();
    Printformer printformer(printers, PrintSetupHandOverOf(state), prompt);
    DesktopShellOpen shell;

    const QFileInfo program(QCoreApplication::applicationFilePath());
    const QString commandLine = CommandLineFile::Resolved(QCoreApplication::arguments().mid(1), startFolder);
    JournalServices services{project,
                             state,
                             prompt,
                             exit,
                             settings,
                             LocaleInfo::System(),
                             QLocale::system(),
                             ScreenMetrics::Primary(),
                             program.absolutePath(),
                             program.fileName(),
                             commandLine,
                             {},
                             {}};
    services.printers = &printers;
    services.showPrintSetup = [&printformer](QWidget* owner) { printformer.ShowModal(owner); };
    services.shell = &shell;
    TAcount window(std::move(services));
    if (!window.Load()) return 0;
    window.CompleteStartup();
    window.show();
    return app.exec();
}
