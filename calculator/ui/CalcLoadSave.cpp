#include "calculator/ui/CalcLoadSave.h"

#include "common/TypedFileName.h"
#include "controls/SuperButton.h"

#include <QComboBox>
#include <QLineEdit>

QString CalculationFileName(const QString& name) {
    return NameOfType(name, CalculationExtension, TypedNameUse::Save);
}

namespace {
// The box holds a name with its extension, or nothing: an extension alone is no name.
QString NameBoxText(const QString& name) { return name.isEmpty() ? name : CalculationFileName(name); }
}  // namespace

CalcLoadSave::CalcLoadSave(MainsVars& vars, Prompt& prompt, ScreenMetrics metrics, DriveSources sources)
    : LoadSave(FileDialogHandOver{&vars.ChosenFileName, nullptr, nullptr}, prompt, {}, metrics, std::move(sources)),
      vars_(vars) {
    Borderture()->hide();
    // Runs after the shared dialog's own OK, which has taken the box's text.
    connect(Command1(1), &SuperButton::Click, this, &CalcLoadSave::EndWithCalculationName);
    FollowDriveList();
}

void CalcLoadSave::Prepare(const QString& caption, const QString& okCaption) {
    LoadSave::Prepare({QStringLiteral("*.Clc")}, caption, okCaption);
}

// The shared dialog makes a fresh list when it is closed by its close box.
void CalcLoadSave::FollowDriveList() {
    DriveControl* list = DriveList();
    if (followedList_ == list) return;
    followedList_ = list;
    list->UseCalculatorStyle();
    // The list raises a double click on every entry; only a file's ends the dialog here.
    disconnect(list, &DriveControl::DblClick, this, nullptr);
    connect(list, &DriveControl::MouseUp, this, [this](int16_t&, int16_t&, float&, float&) { TakePickedName(); });
    connect(list, &DriveControl::DblClick, this, &CalcLoadSave::ListDoubleClicked);
}

void CalcLoadSave::ListDoubleClicked() {
    TakePickedName();
    const int32_t kind = DriveList()->ClickedKind();
    if (kind != DriveEntryKinds::EntryFile && kind != DriveEntryKinds::EntryReadOnlyFile) return;
    Command1_Click(1);
    EndWithCalculationName();
}

void CalcLoadSave::showEvent(QShowEvent* event) {
    LoadSave::showEvent(event);
    FollowDriveList();
    txtSearchSpec()->setText(NameBoxText(txtSearchSpec()->text()));
}

void CalcLoadSave::TakePickedName() {
    txtSearchSpec()->setText(NameBoxText(DriveList()->FileName()));
}

void CalcLoadSave::EndWithCalculationName() {
    if (!isVisible() && !vars_.ChosenFileName.isEmpty())
        vars_.ChosenFileName = CalculationFileName(vars_.ChosenFileName);
}
