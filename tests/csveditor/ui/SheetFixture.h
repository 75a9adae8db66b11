#pragma once
// A grid control on a test's own settings, prompt, file dialog and recording printer.
#include "csveditor/data/SheetFileFlow.h"
#include "csveditor/ui/cSheet.h"
#include "platform/PrinterRecorder.h"
#include "platform/Printers.h"
#include "platform/ScriptedPrompt.h"
#include "platform/SettingsStore.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <deque>
#include <gtest/gtest.h>
#include <memory>

// Answers the open/save dialog from a list of names and records what it was asked.
class ScriptedFileDialog : public SheetFileDialog {
public:
    std::deque<QString> answers;
    QStringList captions;
    QStringList errors;
    QString folder;
    QString type = QStringLiteral("csv");
    QString delim = QStringLiteral("Comma");

    QString nameText;      // the name box
    QStringList offered;   // the name box at each showing

    QString Ask(const QString& caption, const QString&, const QString& errorMessage, const QString&) override {
        captions << caption;
        errors << errorMessage;
        offered << nameText;
        if (answers.empty()) return {};
        const QString answer = answers.front();
        answers.pop_front();
        return answer;
    }
    QString CurrentFolder() const override { return folder; }
    void SetCurrentFolder(const QString& f) override { folder = f; }
    void SetNameText(const QString& name) override { nameText = name; }
    QString FileTypeExt() const override { return type; }
    QString DelimChoice() const override { return delim; }
};

class SheetFixture : public ::testing::Test {
protected:
    QTemporaryDir dir;
    SettingsStore settings{dir.path()};
    ScriptedPrompt prompt;
    MySpreadGlobal global;
    ScriptedFileDialog dialog;
    PrinterRecorder* recorder = nullptr;
    Printers printers;
    std::unique_ptr<cSheet> sheet;
    LocaleInfo locale;  // the system locale the grid is made with

    void SetUp() override {
        std::vector<std::unique_ptr<PrinterDevice>> devices;
        auto device = std::make_unique<PrinterRecorder>(QStringLiteral("Recorder"));
        recorder = device.get();
        devices.push_back(std::move(device));
        printers = Printers(std::move(devices));
        dialog.folder = dir.path();
    }

    cSheet& Make(QSize size = QSize(800, 400)) {
        SheetServices services{settings, prompt, global};
        services.printers = &printers;
        services.fileDialog = &dialog;
        services.locale = locale;
        sheet = std::make_unique<cSheet>(std::move(services));
        sheet->resize(size);
        sheet->show();
        return *sheet;
    }
    SheetModel& Model() { return sheet->Model(); }

    // The middle of the slot `slotCol` across and `slotRow` down.
    QPoint Slot(int slotCol, int slotRow) const {
        const GridView& v = sheet->View();
        return QPoint(slotCol * v.CellWidth + v.CellWidth / 2, slotRow * v.RowHeight + v.RowHeight / 2);
    }
    void Press(QPoint at) { QTest::mouseClick(sheet.get(), Qt::LeftButton, Qt::NoModifier, at); }
    // Opens the cell editor on a cell of the view as it stands.
    void OpenCell(int col, int row) {
        Press(Slot(col - sheet->View().FirstCol, row - sheet->View().FirstRow));
    }
    QLineEdit* Editor() { return sheet->EditGrid(); }
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(Editor(), key, modifiers);
    }

    QString WriteFile(const QString& name, const QByteArray& bytes) {
        const QString path = QDir(dir.path()).filePath(name);
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
        return path;
    }
    QByteArray ReadFile(const QString& path) {
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        return file.readAll();
    }
    // A comma-separated file's fields, line by line, and one of them ("<none>" past the file).
    using FileFields = QList<QList<QByteArray>>;
    static FileFields FieldsOf(const QByteArray& file) {
        FileFields lines;
        for (const QByteArray& line : file.split('\n'))
            if (!line.isEmpty()) lines << line.chopped(line.endsWith('\r') ? 1 : 0).split(',');
        return lines;
    }
    static QByteArray FieldAt(const FileFields& lines, int line, int field) {
        if (line >= lines.size() || field >= lines[line].size()) return "<none>";
        return lines[line][field];
    }
};
