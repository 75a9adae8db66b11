// The chart editor's copy, print, help and close.
#include "accounting/dialogs/ConfigAccounts.h"

#include "common/RuntimeError.h"
#include "accounting/dialogs/ChartCloseChecks.h"
#include "accounting/dialogs/ChartHelpPage.h"
#include "accounting/dialogs/ChartText.h"
#include "accounting/dialogs/FolioText.h"
#include "accounting/model/AccountType.h"
#include "accounting/model/StringTable.h"
#include "platform/MousePointer.h"
#include "platform/PdfWriteError.h"

#include <QCloseEvent>
#include <QLineEdit>

#include <exception>

namespace {

constexpr double NameColumn = 1100;
constexpr double TypeColumnX = 6200;
const QString TenBlanks(10, u' ');

}  // namespace

void ConfigAccounts::Copy_All_Click()
{
    // Offered as plain text only: the same text under the RTF format is no RTF at all.
    s_.clipboard.Clear();
    s_.clipboard.SetText(ChartClipboardText(chart_, Separator()));
}

void ConfigAccounts::PrintAccounts_Click()
{
    try {
        if (s_.showPrintSetup)
            s_.showPrintSetup(this);
    } catch (...) {
        // The set-up dialog reports its own trouble; a cancelled print shows no more.
    }
    if (s_.state.PrintCopies == 0)
        return;
    MousePointer::Set(PointerShape::Hourglass);
    try {
        PrintChart();
    } catch (const std::exception& failure) {
        try {
            s_.printers.Current().KillDoc();
        } catch (const std::exception&) {
        }
        MousePointer::Set(PointerShape::Default);
        s_.prompt.Message(PrintFailureMessage(failure, LoadResString(292)));
        return;
    }
    MousePointer::Set(PointerShape::Default);
}

void ConfigAccounts::PrintChart()
{
    PrinterDevice& printer = s_.printers.Current();
    printer.SetFontName(TextOf(project_.UserFontName));
    printer.SetFontCharset(project_.UserFontCharset);
    printer.SetFontSize(9.0 * s_.state.PrintScale);
    printer.SetFontBold(true);
    printer.Print(TextOf(project_.BusinessName));
    printer.Print();
    printer.Print(TenBlanks + QStringLiteral("Folio"), false);
    printer.SetCurrentX(NameColumn);
    printer.Print(QStringLiteral("Account Name"), false);
    printer.SetCurrentX(TypeColumnX);
    printer.Print(QStringLiteral("Account Type"));
    printer.SetFontBold(false);
    printer.Print();
    const int last = std::min<int>(chart_.AccountLast(), chart_.UpperBound());
    for (int k = 0; k <= last; ++k) {
        printer.Print(TenBlanks + PrintedFolio(chart_.AccountFolio(k), Separator()), false);
        printer.SetCurrentX(NameColumn);
        printer.Print(ShownAccountName(chart_, k), false);
        printer.SetCurrentX(TypeColumnX);
        printer.Print(AccountTypeCaption(chart_.AccountType(k)));
    }
    printer.EndDoc();
}

void ConfigAccounts::HelpOnline_Click()
{
    const QString page = WriteChartHelpPage(s_.helpFolder);
    if (!page.isEmpty())
        s_.shell.Open(page);
}

// Escape (EscapeCancels) closes the editor as the close box does, through the checks.
void ConfigAccounts::reject() { close(); }

void ConfigAccounts::closeEvent(QCloseEvent* event)
{
    event->ignore();
    if (!CloseChecksPass())
        return;
    event->accept();
    emit ChartChanged();
    done(QDialog::Rejected);
}

bool ConfigAccounts::CloseChecksPass()
{
    // The account being typed into gets its own checks before the chart as a whole.
    if (QWidget* focused = focusWidget()) {
        for (int r = 0; r < Rows; ++r)
            if (focused == static_cast<QWidget*>(Folio(r)))
                FolioLostFocus(r);
    }
    emit CloseStarted();
    selectedRow_ = 0;
    flaggedAccount_ = -1;
    // Names are tidied of the blanks typed around them; a chart nobody edited here keeps its
    // names as they came, so that looking at the chart is no change to the project.
    PrepareChartForClose(chart_, chart_.Revision() != chartRevisionAtOpen_);
    const auto failure = CheckChartOnClose(chart_, Separator());
    if (!failure)
        return true;
    s_.prompt.Message(failure->message, MessageButtons::Ok, failure->icon, failure->title);
    flaggedAccount_ = static_cast<int16_t>(failure->flagged);
    DrawRows();
    return false;
}
