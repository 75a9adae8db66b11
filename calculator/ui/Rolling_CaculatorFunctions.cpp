// The calculator window's function buttons, their editor, the calculation files and the
// tape's printout.
#include "calculator/ui/Rolling_Caculator.h"

#include "calculator/engine/CalculationFile.h"
#include "calculator/ui/ButtonDesign.h"
#include "calculator/ui/CalcLoadSave.h"
#include "calculator/ui/EFbutton.h"
#include "calculator/ui/TapePrintout.h"
#include "controls/PrinterSurface.h"
#include "controls/SuperButton.h"
#include "common/RuntimeError.h"
#include "platform/FileErrors.h"
#include "platform/FileOfType.h"
#include "platform/Printers.h"
#include "platform/Prompt.h"
#include "platform/PdfWriteError.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>

namespace {
const QString FileFailure = QStringLiteral("Cannot write to read only file or drive...");
const QString PrintFailure = QStringLiteral("Printer Error");
// Said after the path looked for, as the suite's other programs say it.
const QString NotFound = QStringLiteral(" file not found");
// Index of the function button that opens the button editor instead of running a function; every
// other index goes to the controller.
constexpr int EditButton = 23;
}  // namespace

// Gives the engine the buttons built from the settings, then copies each editable button's caption
// and tooltip onto its Stific control, setting the caption only when it differs from the one
// shown.
void Rolling_Caculator::ApplyFunctionButtons() {
    controller_->Buttons() = EngineButtons(settings_.buttons);
    for (int k = 0; k < EditableFunctionButtons; ++k) {
        const FunctionButtonTexts& texts = settings_.buttons[static_cast<size_t>(k)];
        if (Stific(k)->Caption() != texts.caption) Stific(k)->SetCaption(texts.caption);
        Stific(k)->setToolTip(texts.toolTip);
    }
}

void Rolling_Caculator::Stific_Click(int index) {
    if (index != EditButton) {
        controller_->Stific_Click(index);
        ShowTape();
        return;
    }
    // The editor is built on first use, and its Used signal carries the edited set back to
    // UseFunctionButtons.
    if (!editor_) {
        editor_ = new EFbutton(services_.screen, this, services_.prompt);
        editor_->setAttribute(Qt::WA_DeleteOnClose);
        connect(editor_, &EFbutton::Used, this, &Rolling_Caculator::UseFunctionButtons);
    }
    // Refilled on every showing, so the editor starts from the current settings rather than from
    // edits left over from an earlier showing.
    editor_->Fill(settings_.buttons);
    editor_->show();
    editor_->raise();
}

// Stores the edited set, reapplies it to the engine and to the buttons, and calls MailCalc before
// the tape is redrawn.
void Rolling_Caculator::UseFunctionButtons(const FunctionButtonSet& buttons) {
    settings_.buttons = buttons;
    ApplyFunctionButtons();
    controller_->MailCalc();
    ShowTape();
}

// Index 0 opens a tape and index 1 saves one; any other index, such as the 5 that Form_Activate
// passes, opens the name already in ChosenFileName without a dialog. The reduced window keeps no
// file, so it does nothing here.
void Rolling_Caculator::LD_Click(int index) {
    if (Reduced()) return;
    // Another tape is asked for only once the open one may go.
    if (index == 0 && !MayLeaveTape()) return;
    QString& chosen = services_.vars.ChosenFileName;
    if ((index == 0 || index == 1) && !ChooseCalculationFile(index)) return;
    const QFileInfo file(chosen);
    const bool exists = file.isFile() && !file.isHidden();
    // Index 1 saves whether or not the file exists. Index 0 with a missing or hidden file reports
    // the path. Any other index with a missing file says nothing.
    if (exists && index != 1) OpenCalculation(chosen);
    else if (index == 1) SaveCalculation(chosen);
    else if (index == 0) services_.prompt.Message(QDir::toNativeSeparators(file.absoluteFilePath()) + NotFound);
}

// Returns false when the dialog leaves ChosenFileName empty. The OK caption is the LD button's
// text without " Calculation...", and services_.showFileDialog, when set, is used in place of the
// modal dialog.
bool Rolling_Caculator::ChooseCalculationFile(int index) {
    if (!fileDialog_) fileDialog_ = std::make_unique<CalcLoadSave>(services_.vars, services_.prompt, services_.screen);
    const QString caption = LD(index)->text();
    QString okCaption = caption;
    okCaption.remove(QStringLiteral(" Calculation..."));
    fileDialog_->Prepare(caption, okCaption);
    fileDialog_->SetOpenFile(openCalculation_);
    if (services_.showFileDialog) services_.showFileDialog(*fileDialog_, this);
    else fileDialog_->ShowModal(this);
    QString& chosen = services_.vars.ChosenFileName;
    if (chosen.isEmpty()) return false;
    chosen = SpelledOnDisk(chosen);
    return true;
}

// openCalculation_ and the change record are updated only after Load succeeds. A failure keeps the
// old tape and shows FileFailure, and the tape is redrawn either way.
void Rolling_Caculator::OpenCalculation(const QString& name) {
    try {
        controller_->ReplaceTape(CalculationFile::Load(name, controller_->Separators()));
        openCalculation_ = QFileInfo(name).absoluteFilePath();
        changes_.Reset();
    } catch (const std::exception&) {
        services_.prompt.Message(FileFailure, MessageButtons::Ok);
    }
    ShowTape();
}

// Returns whether the write succeeded; SaveOnWayOut passes false on so that the tape is not left.
// The file name and change record move only on success.
bool Rolling_Caculator::SaveCalculation(const QString& name) {
    try {
        CalculationFile::Save(name, controller_->TapeData(), controller_->Separators());
        openCalculation_ = QFileInfo(name).absoluteFilePath();
        changes_.Reset();
        return true;
    } catch (const RuntimeError& error) {
        // The drive that filled is named, as the suite's other programs name it; every other
        // failure keeps the calculator's own words.
        services_.prompt.Message(
            error.Number() == RuntimeErrorNumber::DiskFull ? FileErrors::DiskFullMessage : FileFailure,
            MessageButtons::Ok);
        return false;
    } catch (const std::exception&) {
        services_.prompt.Message(FileFailure, MessageButtons::Ok);
        return false;
    }
}

// With no printer service nothing prints. printer stays null until Current() returns, so KillDoc
// runs only when a device was obtained before the failure.
void Rolling_Caculator::PrintCalc_Click() {
    if (!services_.printers) return;
    PrinterDevice* printer = nullptr;
    try {
        printer = &services_.printers->Current();
        PrinterSurface surface(*printer, services_.screen.TwipsPerPixel());
        ::PrintCalc(surface, controller_->TapeData(), controller_->Decimals(), totalAmount_->text(),
                  controller_->Separators());
    } catch (const std::exception& failure) {
        if (printer) printer->KillDoc();
        services_.prompt.Message(PrintFailureMessage(failure, PrintFailure), MessageButtons::Ok);
    }
}

EFbutton* Rolling_Caculator::Editor() const { return editor_; }
