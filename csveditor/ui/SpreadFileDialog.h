#pragma once
// The grid's open and save commands meet the editor's dialog and progress window here: the
// dialog asks for names, the progress window appears once a file is being read or written.
#include "csveditor/data/SheetFileFlow.h"
#include "csveditor/ui/SpreadLoadSave.h"
#include "controls/WaitScreen.h"

#include <memory>

class Prompt;

class SpreadFileDialog : public SheetFileDialog {
public:
    SpreadFileDialog(MySpreadGlobal& global, SettingsStore& settings, Prompt& prompt, QString application,
                     QWidget* owner);
    ~SpreadFileDialog() override;

    QString Ask(const QString& caption, const QString& okCaption, const QString& errorMessage,
                const QString& openFile) override;
    QString CurrentFolder() const override;
    void SetCurrentFolder(const QString& folder) override;
    void SetNameText(const QString& name) override;
    QString FileTypeExt() const override;
    QString DelimChoice() const override;

    SpreadLoadSave& Dialog();

private:
    MySpreadGlobal& global_;
    SettingsStore& settings_;
    Prompt& prompt_;
    QString application_;
    QWidget* owner_;
    std::unique_ptr<SpreadLoadSave> dialog_;
};

// The progress window of one load or save: shown at the first progress report, it steps with
// the percentage and goes when the job ends.
class SpreadProgress {
public:
    SpreadProgress(QWidget* owner, MySpreadGlobal& global, JobTitle title);
    ~SpreadProgress();
    void Report(int percent);
    DelimitedReader::Progress Callback() {
        return [this](int percent) { Report(percent); };
    }
    bool Shown() const { return screen_ != nullptr; }

private:
    QWidget* owner_;
    MySpreadGlobal& global_;
    JobTitle title_;
    std::unique_ptr<WaitScreen> screen_;
};
