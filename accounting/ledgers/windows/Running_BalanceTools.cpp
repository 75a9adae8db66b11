// The running-balance window's four tools: print, e-mail draft, clipboard copy and export.
// Each renders the rows as they stand; the e-mail and the export refuse to start while a build
// or another output of this window runs. None sends the rows of a build that stopped part way,
// nor anything after refused dates, and a failure of any is shown through the file-error message.
#include "accounting/files/ExportSave.h"
#include "accounting/files/MailDraft.h"
#include "accounting/ledgers/outputs/RunningBalanceOutputs.h"
#include "accounting/ledgers/windows/ExportChoice.h"
#include "accounting/ledgers/windows/ReportKeys.h"
#include "accounting/ledgers/windows/ReportPrinting.h"
#include "accounting/ledgers/windows/ReportToolBar.h"
#include "accounting/ledgers/windows/RunningBalancePrint.h"
#include "accounting/ledgers/windows/Running_Balance.h"
#include "accounting/print/PrintHeader.h"
#include "controls/ButtonUd.h"
#include "controls/CalanderForm.h"
#include "controls/PrinterSurface.h"
#include "accounting/print/ProjectJob.h"
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace {
const QStringList ExportTypes{QStringLiteral("*.xls"), QStringLiteral("*.csv"), QStringLiteral("*.htm")};
const QString CrLf = QStringLiteral("\r\n");
}  // namespace

void Running_Balance::ToolReleased(int i)
{
    switch (i) {
    case PrintTool: PrintAccount(); break;
    case MailTool: MailDraft(); break;
    case CopyTool: CopyToClipboard(); break;
    case ExportTool: ExportAccount(); break;
    default: break;
    }
    buttonBorderOver_->hide();
    calcButton_[static_cast<size_t>(i)]->Rest();
}

bool Running_Balance::RunOutput(const std::function<void()>& work)
{
    // An event pumped by a dialog or a build may ask for an output again; one at a time.
    if (building_)
        return false;
    const DisabledWhile busy({.keepFocusIn = this, .busyFlag = &outputting_});
    if (!busy)
        return false;
    RunReportingFileErrors(s_.ledger.prompt, work);
    return true;
}

template <class Work>
auto Running_Balance::InJob(const QString& caption, Work work)
{
    // Rendering every row of a long ledger takes a while: a long job like the build.
    // The window's outputs leave the ledger as it was shown: keys typed meanwhile still count.
    return RunProjectJob(*this, KeepingTypeAhead(caption), s_.ledger.project, s_.ledger.state, s_.ledger.screen, work);
}

bool Running_Balance::LedgerToSend()
{
    if (!NothingToSend(ledger_.Outcome))
        return true;
    s_.ledger.prompt.Message(NoLedgerToSendText(ledger_.Outcome), MessageButtons::Ok);
    return false;
}

void Running_Balance::PrintAccount()
{
    RunOutput([this] {
        RebuildWhenDatesEdited();
        if (!LedgerToSend())
            return;
        ProgramState& state = s_.ledger.state;
        PrintServices print{s_.ledger.printers, s_.ledger.prompt, s_.ledger.showPrintSetup};
        if (folioChoiceTx_->text().isEmpty()) {
            s_.ledger.showPrintSetup(this);
            return;
        }
        const Project& project = s_.ledger.project;
        RunningBalancePrintout printout;
        printout.ledger = built_ ? &ledger_ : nullptr;
        printout.project = &project;
        printout.accountName = tReportAcc_->currentText();
        printout.folioText = folioChoiceTx_->text();
        printout.startText = dateSearch_[0]->Text();
        printout.endText = dateSearch_[1]->Text();
        const QChar separator = SeparatorOrPoint(state.DecimalSeparator);
        const int k = project.Chart.AccountIndexOfFolio(FolioOfBoxText(printout.folioText, separator)).toInt();
        const auto& details = project.Chart.AccountDetails();
        if (k >= 0 && k < static_cast<int>(details.size()) && !details[static_cast<size_t>(k)].isEmpty())
            printout.holderDetails = details[static_cast<size_t>(k)].split(CrLf);
        printout.decimals = project.DecimalsTAccounts;
        printout.style = NumberStyle::Of(state);
        printout.dateText = [this](DateSerial day) { return DateText(day); };
        printout.printHeader = [&project](DrawingSurface& surface) {
            if (auto* printer = dynamic_cast<PrinterSurface*>(&surface))
                PrintHeader(project, printer->Printer());
        };
        RunningBalancePrintRun run;
        PrintReportCopies(print, state, s_.ledger.screen.TwipsPerPixel(), this,
                          [&printout, &run, &state](DrawingSurface& surface) {
                              printout.printScale = state.PrintScale > 0 ? state.PrintScale : 1.0;
                              if (auto* printer = dynamic_cast<PrinterSurface*>(&surface))
                                  printout.paperWidth = printer->Printer().Width();
                              DrawRunningBalanceCopy(printout, run, surface);
                          });
    });
}

void Running_Balance::MailDraft()
{
    RunOutput([this] {
        if (!LedgerToSend())
            return;
        const ReportMail mail =
            InJob(ProcessingCaption(), [this] { return RunningBalanceMail(ledger_, Boxes(), s_.ledger.project, Outputs()); });
        ComposeMailDraft(mail.baseName, mail.body, mail.subject, MailDraftTarget{s_.mailFolder, s_.producer, s_.shell});
    });
}

void Running_Balance::CopyToClipboard()
{
    if (!LedgerToSend())
        return;
    RunReportingFileErrors(s_.ledger.prompt, [this] {
        const QString text = InJob(ProcessingCaption(), [this] {
            return RunningBalanceClipboardText(ledger_, Boxes(), s_.ledger.project, Outputs());
        });
        s_.clipboard.Clear();
        s_.clipboard.SetText(text);
    });
}

void Running_Balance::ExportAccount()
{
    RunOutput([this] {
        RebuildWhenDatesEdited();
        if (!LedgerToSend())
            return;
        const std::optional<ExportChoice> choice = ChooseExportFile(s_.ledger.state, [this] {
            if (s_.showSaveDialog)
                s_.showSaveDialog(this, ExportTypes, QStringLiteral("Save As..."), QStringLiteral("Save"));
        });
        if (!choice)
            return;
        SaveAskingBeforeLoss(s_.ledger.prompt, ExportTypes, [&](CharacterLoss loss) {
            InJob(QStringLiteral("Saving"), [&] {
                SaveExportFile(choice->path,
                               RunningBalanceExportFile(choice->type, ledger_, Boxes(), s_.ledger.project, Outputs()),
                               loss);
            });
        });
    });
}
