#pragma once
// The CSV editor's file dialog for window benchmarks: the file is named as the command line
// names it, so no dialog is shown.
#include "csveditor/data/SheetFileFlow.h"

#include <QDir>

class CommandLineFile : public SheetFileDialog {
public:
    QString Ask(const QString&, const QString&, const QString&, const QString&) override { return {}; }
    QString CurrentFolder() const override { return folder_; }
    void SetCurrentFolder(const QString& folder) override { folder_ = folder; }
    void SetNameText(const QString&) override {}
    QString FileTypeExt() const override { return QStringLiteral("csv"); }
    QString DelimChoice() const override { return QStringLiteral("Comma"); }

private:
    QString folder_ = QDir::currentPath();
};
