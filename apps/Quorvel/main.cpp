// The calculator program: its window is the start-up object; closing it ends the program.
#include "calculator/engine/CalculatorSettingsFile.h"
#include "calculator/ui/CalculatorLayout.h"
#include "calculator/ui/Rolling_Caculator.h"
#include "platform/Clipboard.h"
#include "platform/CommandLineFile.h"
#include "platform/GuardedApplication.h"
#include "platform/ProgramPrompt.h"
#include "platform/LocaleInfo.h"
#include "platform/Printers.h"
#include "platform/Prompt.h"
#include "platform/ScreenMetrics.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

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
    MainsVars vars;
    SystemClipboard clipboard;
    Printers printers = Printers::Installed();
    const LocaleInfo locale = LocaleInfo::System();
    const QString commandLine = CommandLineFile::Resolved(QCoreApplication::arguments().mid(1), startFolder);
    const QString settingsPath = CalculatorSettingsFile::PathFor(
        QCoreApplication::applicationDirPath(), QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName(),
        QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation));
    CalculatorServices services{vars,
                                clipboard,
                                prompt,
                                ScreenMetrics::Primary(),
                                CalculatorLayout::SeparatorSampleOf(locale.Separators()),
                                locale.Separators(),
                                commandLine,
                                settingsPath,
                                &printers,
                                {},
                                {},
                                EngineVariant::Full};
    Rolling_Caculator window(std::move(services));
    window.show();
    return app.exec();
}
