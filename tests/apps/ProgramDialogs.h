#pragma once
// What the tests that walk the three programs' windows and dialogs share: the calculator's
// window as its program starts it, and printers that print nowhere.
#include "calculator/ui/Rolling_Caculator.h"
#include "platform/Clipboard.h"
#include "platform/PrinterRecorder.h"
#include "platform/Printers.h"

#include <memory>
#include <vector>

// The calculator's window over `vars`, with a clipboard of its own.
struct QuorvelWindow {
    explicit QuorvelWindow(Prompt& prompt)
        : window(CalculatorServices{.vars = vars,
                                    .clipboard = clipboard,
                                    .prompt = prompt,
                                    .screen = ScreenMetrics(QSize(1280, 1024), 15),
                                    .separatorSample = QStringLiteral("1,000.10"),
                                    .fallbackSeparators = NumberSeparators{u'.', u','},
                                    .commandLine = {},
                                    .settingsPath = {},
                                    .printers = nullptr,
                                    .random = {},
                                    .showFileDialog = {},
                                    .variant = EngineVariant::Full})
    {
    }
    MainsVars vars;
    MemoryClipboard clipboard;
    Rolling_Caculator window;
};

// Two printers that record what they are given.
inline std::unique_ptr<Printers> TwoRecorders()
{
    std::vector<std::unique_ptr<PrinterDevice>> devices;
    devices.push_back(std::make_unique<PrinterRecorder>(QStringLiteral("Office")));
    devices.push_back(std::make_unique<PrinterRecorder>(QStringLiteral("Hall")));
    return std::make_unique<Printers>(std::move(devices));
}
