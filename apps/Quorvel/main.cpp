// The calculator program: its window is the start-up object; closing it ends the program.
#include "calculator/engine/CalculatorSettingsFile.h"
#include "calculator/ui/Rolling_Caculator.h"
#include "platform/Clipboard.h"
#include "platform/GuardedApplication.h"
#include "platform/LocaleInfo.h"
#include "platform/Printers.h"
#include "platform/Prompt.h"
#include "platform/ScreenMetrics.h"

#include <QApplication>
#include <QFileInfo>
#include <QLocale>
#include <QStandardPaths>

int main(int argc, char** argv)
{
    // Made first: the application shows through it any error a window lets through, to its end.
    QtPrompt prompt;
    GuardedApplication app(argc, argv);
    app.ReportEscapesThrough(&prompt);
    MainsVars vars;
    SystemClipboard clipboard;
    Printers printers = Printers::Installed();
    const LocaleInfo locale = LocaleInfo::System();
    QStringList arguments = QCoreApplication::arguments();
    arguments.removeFirst();
    const QString settingsPath = CalculatorSettingsFile::PathFor(
        QCoreApplication::applicationDirPath(), QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName(),
        QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation));
    CalculatorServices services{vars,
                                clipboard,
                                prompt,
                                ScreenMetrics::Primary(),
                                QLocale::system().toString(1000.1, 'f', 2),
                                NumberSeparators{locale.decimalSeparator, locale.groupSeparator},
                                arguments.join(u' '),
                                settingsPath,
                                &printers,
                                {},
                                {},
                                EngineVariant::Full};
    Rolling_Caculator window(std::move(services));
    window.show();
    return app.exec();
}
