/*
 * Joins the grid's file commands to the editor's dialog and progress window. SpreadFileDialog
 * builds its SpreadLoadSave on first use and keeps it for later calls. Ask fills the shared
 * global, shows the dialog modally and returns whatever name the dialog left in
 * global_.ChosenFileName. SpreadProgress makes its WaitScreen only at the first Report, then steps
 * the shared progress counter until it reaches each reported percentage.
 */
#include "csveditor/ui/SpreadFileDialog.h"

#include "common/GreyShades.h"
#include "controls/WaitScreen.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>

SpreadFileDialog::SpreadFileDialog(MySpreadGlobal& global, SettingsStore& settings, Prompt& prompt,
                                   QString application, QWidget* owner)
    : global_(global), settings_(settings), prompt_(prompt), application_(std::move(application)), owner_(owner) {}

SpreadFileDialog::~SpreadFileDialog() = default;

SpreadLoadSave& SpreadFileDialog::Dialog() {
    // Built once, so the stored delimiter is looked up only when the dialog is first made.
    if (!dialog_) {
        dialog_ = std::make_unique<SpreadLoadSave>(global_, settings_, prompt_, application_);
        // A file named on the command line is read with the delimiter chosen last time.
        const QString delim = settings_.Get(application_, QStringLiteral("Settings"), QStringLiteral("Delim"),
                                            QStringLiteral("Comma"));
        const int index = dialog_->Delim()->findText(delim);
        // A stored delimiter that is not in the list leaves the list's current item as it was.
        if (index >= 0) dialog_->Delim()->setCurrentIndex(index);
    }
    return *dialog_;
}

QString SpreadFileDialog::Ask(const QString& caption, const QString& okCaption, const QString& errorMessage,
                              const QString& openFile) {
    SpreadLoadSave& dialog = Dialog();
    // The starting extension; when the dialog is shown it sets this again from the stored or
    // current type.
    global_.FileTypeExt = QStringLiteral("csv");
    dialog.Prepare({QStringLiteral("*.csv"), QStringLiteral("*.txt")}, caption, okCaption);
    dialog.SetOpenFile(openFile);
    dialog.ErrMs()->setText(errorMessage);
    // Cleared first, so a name left over from an earlier Ask is not returned again.
    global_.ChosenFileName.clear();
    dialog.ShowModal(owner_);
    return global_.ChosenFileName;
}

QString SpreadFileDialog::CurrentFolder() const { return QDir::currentPath(); }

void SpreadFileDialog::SetCurrentFolder(const QString& folder) { QDir::setCurrent(folder); }

void SpreadFileDialog::SetNameText(const QString& name) { Dialog().txtSearchSpec()->setText(name); }

QString SpreadFileDialog::FileTypeExt() const { return global_.FileTypeExt.TrimmedText(); }

QString SpreadFileDialog::DelimChoice() const {
    // The const_cast is needed because Dialog() may build the dialog, which is not a const act.
    return const_cast<SpreadFileDialog*>(this)->Dialog().Delim()->currentText();
}

namespace {
// The editor's progress window has no shaded band: every shade is the window's own grey.
GreyShadeTable FlatShades() {
    GreyShadeTable shades;
    // Each entry of the table gets the same grey, so no band shows.
    shades.Bgr.fill(0xF0F0F0);
    return shades;
}
}  // namespace

SpreadProgress::SpreadProgress(QWidget* owner, MySpreadGlobal& global, JobTitle title)
    : owner_(owner), global_(global), title_(std::move(title)) {}

SpreadProgress::~SpreadProgress() = default;

void SpreadProgress::Report(int percent) {
    if (!screen_) {
        // Made at the first report only, so a job that never reports shows no window and Shown
        // stays false.
        screen_ = std::make_unique<WaitScreen>(owner_, title_, global_.Progress, 100, FlatShades());
        global_.Progress.ProgressStep = 1;
        screen_->Start();
    }
    // Steps until the counter reaches the percentage: at 10 with a report of 13, this is up to
    // three calls if each one advances it by one.
    while (global_.Progress.ProgressNext < percent) {
        const int32_t before = global_.Progress.ProgressNext;
        StepProgress(*screen_);
        // A step that leaves the counter where it was ends the loop, so it cannot spin.
        if (global_.Progress.ProgressNext == before) break;  // the bar is full
    }
}
