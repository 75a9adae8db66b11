// The CSV editor: its main window is the program; a file named on the command line opens at
// the window's first activation, and closing the window ends the program.
#include "csveditor/ui/mySpread.h"
#include "platform/CommandLineFile.h"
#include "platform/GuardedApplication.h"
#include "platform/ProgramPrompt.h"
#include "platform/LocaleInfo.h"
#include "platform/Printers.h"
#include "platform/Prompt.h"
#include "platform/ScreenMetrics.h"
#include "platform/SettingsStore.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QTimer>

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
    SettingsStore settings;
    MySpreadGlobal global;
    Printers printers = Printers::Installed();

    const QString commandLine = CommandLineFile::Resolved(QCoreApplication::arguments().mid(1), startFolder);
    SheetServices services{settings, prompt, global};
    services.application = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
    services.locale = LocaleInfo::System();
    services.printers = &printers;
    services.twipsPerPixel = ScreenMetrics::Primary().TwipsPerPixel();

    mySpread window(std::move(services), commandLine);
    window.show();
    // Where no window manager activates the window, the first turn of the event loop does.
    QTimer::singleShot(0, &window, &mySpread::Form_Activate);
    return app.exec();
}
