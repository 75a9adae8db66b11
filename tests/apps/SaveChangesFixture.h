#pragma once
// The two document programs' real main windows over files in a temporary folder made current
// for the test: the accounting program's journal window on a project file, the CSV editor's
// window on a table, each with scripted message boxes and file dialogs.
#include "controls/LoadSave.h"
#include "csveditor/ui/mySpread.h"
#include "tests/accounting/ui/JournalWindowFixture.h"
#include "tests/controls/opensave/ModalDriver.h"
#include "tests/csveditor/ui/SheetFixture.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>

class SaveChangesFixture : public JournalWindowTest {
protected:
    void SetUp() override
    {
        JournalWindowTest::SetUp();
        previous_ = QDir::currentPath();
        ASSERT_TRUE(QDir::setCurrent(dir.path()));
    }
    void TearDown() override
    {
        QDir::setCurrent(previous_);
        JournalWindowTest::TearDown();
    }

    QString Path(const QString& name) const { return QDir(QDir::currentPath()).filePath(name); }
    static QByteArray Bytes(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    static void Write(const QString& path, const QByteArray& bytes)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    // --- The accounting program ---------------------------------------------------------------

    // A project file of `entries` entries; then the start-up defaults again.
    QString WriteProject(const QString& name, int entries)
    {
        FillJournal(entries);
        return SaveAndStartAfresh(name);
    }

    // The journal window started as the program starts it, on `commandLine`, afresh.
    std::unique_ptr<TAcount> StartCalvorn(const QString& commandLine = {})
    {
        project = Project();
        state = ProgramState();
        ApplyStartupDefaults(project, state, *settings);
        return Start({1024, 768}, commandLine);
    }

    // The user's answer in the open/save dialog: a name of the first type, or Cancel.
    static std::unique_ptr<ModalDriver<LoadSave>> AnswerFileDialog(const QString& name)
    {
        return WhenModal<LoadSave>([name](LoadSave& d) {
            if (name.isEmpty()) {
                d.Command1_Click(2);
                return;
            }
            d.Combo1()->setCurrentIndex(0);
            d.Combo1_Click();
            d.txtSearchSpec()->setText(name);
            d.Command1_Click(1);
        });
    }

    // --- The CSV editor ----------------------------------------------------------------------------

    std::unique_ptr<mySpread> StartVarnok(const QString& commandLine = {})
    {
        sheetDialog = ScriptedFileDialog();
        sheetDialog.folder = QDir::currentPath();
        SheetServices services{*settings, prompt, global};
        services.fileDialog = &sheetDialog;
        auto window = std::make_unique<mySpread>(std::move(services), commandLine);
        window->show();
        window->Form_Activate();
        return window;
    }

    MySpreadGlobal global;
    ScriptedFileDialog sheetDialog;

private:
    QString previous_;
};
