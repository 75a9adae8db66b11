#pragma once
// The CSV editor's window for window benchmarks, with its file dialog: the file is named as
// the command line names it, so no dialog is shown.
#include "bench/generators/BenchProcess.h"
#include "csveditor/data/SheetFileFlow.h"
#include "csveditor/ui/cSheet.h"
#include "platform/ScriptedPrompt.h"
#include "platform/SettingsStore.h"

#include <QDir>

class CommandLineFile : public SheetFileDialog {
public:
    // What the dialog answers when it is asked after all: none, or the name a save is to take.
    QString answer;

    QString Ask(const QString&, const QString&, const QString&, const QString&) override { return answer; }
    QString CurrentFolder() const override { return folder_; }
    void SetCurrentFolder(const QString& folder) override { folder_ = folder; }
    void SetNameText(const QString&) override {}
    QString FileTypeExt() const override { return QStringLiteral("csv"); }
    QString DelimChoice() const override { return QStringLiteral("Comma"); }

private:
    QString folder_ = QDir::currentPath();
};

// A window of its own, with nothing loaded yet. The application must exist before it.
struct CommandLineWindow {
    SettingsStore settings{BenchProcess::Folder().filePath(QStringLiteral("settings"))};
    ScriptedPrompt prompt;
    MySpreadGlobal global;
    CommandLineFile file;
    cSheet sheet{Services()};

    CommandLineWindow() { sheet.resize(1024, 700); }
    SheetServices Services() {
        SheetServices services{settings, prompt, global, QStringLiteral("Varnok"), LocaleInfo::MonthFirst()};
        services.fileDialog = &file;
        return services;
    }
};
