// The calculator program: its window is the start-up object; closing it ends the program.
#include "calculator/ui/Rolling_Caculator.h"
#include "platform/Clipboard.h"
#include "platform/LocaleInfo.h"
#include "platform/Prompt.h"
#include "platform/ScreenMetrics.h"

#include <QApplication>
#include <QLocale>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    MainsVars vars;
    SystemClipboard clipboard;
    QtPrompt prompt;
    const LocaleInfo locale = LocaleInfo::System();
    QStringList arguments = QCoreApplication::arguments();
    arguments.removeFirst();
    CalculatorServices services{vars,
                                clipboard,
                                prompt,
                                ScreenMetrics::Primary(),
                                QLocale::system().toString(1000.1, 'f', 2),
                                NumberSeparators{locale.decimalSeparator, locale.groupSeparator},
                                arguments.join(u' '),
                                {},
                                {},
                                {}};
    Rolling_Caculator window(std::move(services));
    window.show();
    return app.exec();
}
