// The T-account window's handlers: the build and what starts it, the boxes' keys and focus
// looks, paging, the menu and the print tool.
#include "accounting/files/ProgressHook.h"
#include "accounting/ledgers/ReportDates.h"
#include "accounting/ledgers/VeryQuickSort.h"
#include "accounting/ledgers/windows/LedgerBoxes.h"
#include "accounting/ledgers/windows/LedgerPlace.h"
#include "accounting/ledgers/windows/TAccountRowTexts.h"
#include "controls/BoxText.h"
#include "accounting/ledgers/windows/Report.h"
#include "accounting/ledgers/windows/ReportKeys.h"
#include "accounting/ledgers/windows/ReportPrinting.h"
#include "accounting/ledgers/windows/ReportSurface.h"
#include "accounting/ledgers/windows/ReportToolBar.h"
#include "accounting/ledgers/windows/TAccountPrint.h"
#include "accounting/model/StringTable.h"
#include "controls/CalanderForm.h"
#include "controls/KeyCodes.h"
#include "controls/QelVerticalScroll.h"
#include "controls/RefusedInput.h"
#include "controls/DisabledWhile.h"
#include "accounting/ledgers/windows/LedgerBuildJob.h"
#include "platform/MousePointer.h"
#include "platform/DateStyles.h"
#include "platform/PendingEvents.h"
#include <QAction>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <memory>

namespace {
// String table entry handed to the journal's Helper whenever the folio box names no account, both
// on losing focus and on Enter.
constexpr int NoSuchAccount = 291;
// The folio box's look while it has focus.
const QColor Blue(0, 0, 0xFF);
// The folio box's look after it loses focus naming no account, including when it is empty.
const QColor Red(0xFF, 0, 0);
}  // namespace

// Connects every control to its handler, so the scroll bar, both date boxes, the folio and account
// boxes, the menu actions, the print tool and all page images must already exist; place_ is made
// here from the same three boxes that WatchLedgerBoxes watches.
void Report::ConnectHandlers()
{
    connect(vs_, &QelVerticalScroll::Change, this, &Report::VS_Change);
    // keyCode is zeroed whether or not PageByKey paged, so the scroll bar keeps no key for itself;
    // the date boxes below zero only the keys that paged.
    connect(vs_, &QelVerticalScroll::KeyDown, this, [this](int16_t& keyCode, int16_t&) {
        PageByKey(keyCode);
        keyCode = 0;
    });
    // Index 0 is the period's start box and 1 its end, as the build reads them; k is captured by
    // value so each lambda keeps its own box.
    for (int k = 0; k < 2; ++k) {
        CalanderForm* box = dateSearch_[static_cast<size_t>(k)];
        connect(box, &CalanderForm::Click, this, [this, k] { DateBoxClick(k); });
        connect(box, &CalanderForm::KeyDown, this, [this](int16_t& keyCode, int16_t&) {
            if (PageByKey(keyCode))
                keyCode = 0;
        });
        connect(box, &CalanderForm::KeyPress, this, [this, k](int16_t& keyAscii) { DateBoxKeyPress(k, keyAscii); });
    }
    WatchLedgerBoxes(*this, {dateSearch_, folioChoiceTx_, tReportAcc_}, s_.prompt);
    place_ = new LedgerPlace(*this, {dateSearch_, folioChoiceTx_, tReportAcc_}, s_.prompt);
    // Picking a name from the account list builds at once.
    connect(tReportAcc_, &QComboBox::activated, this, [this] { tReportAcc_Click(); });
    connect(bfYes_, &QPushButton::clicked, this, &Report::BFYes_Click);
    connect(subsee_, &QAction::triggered, this, &Report::Subsee_Click);
    connect(sortE_, &QAction::triggered, this, &Report::SortE_Click);
    // The print tool emits Activated when the mouse button comes up on it.
    connect(calcButton0_, &ToolImage::Activated, this, &Report::Print_Account);
    for (PageImage* page : pnPage_)
        connect(page, &PageImage::Paged, this, &Report::PageImageDown);
}

// --- The build ------------------------------------------------------------------------------------

void Report::tReportAcc_Click()
{
    // Reached from Enter in a box or a menu key too: the build runs once the key is handled.
    if (PendingEvents::QueuedWhileHeld(this, [this] { tReportAcc_Click(); }))
        return;
    if (s_.state.AutoCompleteBusy == 1)
        return;
    // Refused dates clear the window and stop the build rather than leave the previous ledger
    // showing.
    const ReportDates dates = ReadReportPeriod(dateSearch_[0]->ReadDay(), dateSearch_[1]->ReadDay());
    if (dates.Refused()) {
        RefuseDates(dates);
        return;
    }
    // The B/F tick and Audit go in through LedgerRequestOf; the sub-account menu tick is added
    // afterwards.
    LedgerRequest request = LedgerRequestOf(dates, *tReportAcc_, bfYes_->isChecked(), Audit);
    request.ShowSubAccounts = subsee_->isChecked();
    // Only a ledger handed back by the job reaches ShowBuilt; when none comes back, the window
    // keeps the ledger and footers it had.
    std::optional<TAccountLedger> built = RunLedgerBuild<TAccountLedger>(
        {*this, building_, s_.project, s_.state, s_.screen, tReportAcc_},
        [&](ProgressHook& progress) { return BuildTAccountLedger(s_.project, s_.state, request, &progress); });
    if (built)
        ShowBuilt(std::move(*built));
}

// Takes the ledger by value and moves it into ledger_. rowAmounts_ is worked out from it before
// LayOut sizes the amount columns from it; footer index 0 holds the totals and index 1 the
// brought-down lines.
void Report::ShowBuilt(TAccountLedger built)
{
    ledger_ = std::move(built);
    rowAmounts_ = RowAmountSpan(ledger_);
    ShowUncut(folioChoiceTx_, ledger_.FolioText, FolioChoiceMaxLength);
    debitFoot_[0]->setText(ledger_.DebitTotalText);
    creditFoot_[0]->setText(ledger_.CreditTotalText);
    debitFoot_[1]->setText(ledger_.DebitBroughtDownText);
    creditFoot_[1]->setText(ledger_.CreditBroughtDownText);
    // The credit side's brought-down line grows to its text, ending against the scroll bar.
    creditFoot_[1]->adjustSize();
    // For example, a surface 800 wide, a scroll bar 17 wide and a label 120 wide give x = 800 −
    // (17 + 120 + 4) = 659, which leaves 4 pixels before the bar.
    creditFoot_[1]->move(surface_->width() - (vs_->width() + creditFoot_[1]->width() + 4), creditFoot_[1]->y());

    // The pointer is set back to Default before the message box, so it does not keep the shape it
    // had during the build.
    if (!ledger_.Message.isEmpty()) {
        MousePointer::Set(PointerShape::Default);
        s_.prompt.Message(ledger_.Message, MessageButtons::Ok);
    }
    // The rows start again from the top of the new ledger.
    vs_->SetValue(0);
    // The amount columns widen or narrow to the new ledger's amounts.
    LayOut();
}

// The emptied ledger keeps the refusal's Outcome, which is what lets Print_Account's NothingToSend
// turn printing down with the matching text.
void Report::RefuseDates(const ReportDates& dates)
{
    // The rows of other dates would read as the ledger of these.
    ledger_ = TAccountLedger{};
    rowAmounts_ = AmountSpan{};
    ledger_.Outcome = dates.Outcome;
    for (QLabel* foot : {debitFoot_[0], debitFoot_[1], creditFoot_[0], creditFoot_[1]})
        foot->clear();
    vs_->SetValue(0);
    LayOut();
    s_.prompt.Message(dates.Refusal, MessageButtons::Ok);
}

// The guard keeps the control disabled, with focus held inside this window, until the build
// returns and the guard is destroyed.
void Report::BuildWith(QWidget* control)
{
    const DisabledWhile disabled(*control, {.keepFocusIn = this});
    tReportAcc_Click();
}

// Every caller treats an empty name as "no account", so a folio that reads as 0 has to come back
// empty.
QString Report::FolioBoxAccount() const
{
    return s_.project.Chart.AccountNameOfFolio(
        FolioOfBoxText(folioChoiceTx_->text(), SeparatorOrPoint(s_.state.DecimalSeparator)));
}

void Report::BFYes_Click()
{
    // With no account chosen there is no ledger to show again: the tick counts from the next
    // build, and the account number box keeps what was typed into it.
    if (!folioChoiceTx_->text().isEmpty() && NamesAccount(*tReportAcc_, s_.project.Chart))
        BuildWith(bfYes_);
}

// The sub-account tick takes effect only through a rebuild, which reads it into the request.
void Report::Subsee_Click()
{
    tReportAcc_Click();
}

// Sorts both sides of the shown ledger in place by date inside a project job. One clock-seeded
// random source serves both sides, and the view then returns to the top row.
void Report::SortE_Click()
{
    // Both sides of a long ledger: a job like the build.
    RunProjectJob(*this, ProcessingCaption(), s_.project, s_.state, s_.screen, [this] {
        SortRandom random = SortRandom::FromClock();
        SortSideByDate(ledger_.Debit, random);
        SortSideByDate(ledger_.Credit, random);
    });
    vs_->SetValue(0);
}

// --- Paging -----------------------------------------------------------------------------------------

bool Report::PageByKey(int keyCode)
{
    // The value may fall outside the bar's range: with value 5 and rowsVisible_ 20, Page Up gives
    // −15. The bar keeps it in range, and the true return tells the date boxes to zero the key.
    const std::optional<int32_t> value = PagedValue(keyCode, vs_->m_Value, rowsVisible_, vs_->ValueMax());
    if (!value)
        return false;
    vs_->SetValue(*value);
    return true;
}

void Report::PageImageDown(int k)
{
    // Page image 1 moves down by one page and any other moves up; with rowsVisible_ 20 and a value
    // of 40, they give 60 and 20.
    vs_->SetValue(vs_->Value() + (k == 1 ? rowsVisible_ : -rowsVisible_));
}

// --- Date boxes -------------------------------------------------------------------------------------

void Report::DateBoxGotFocus(int k)
{
    // The focused date box is shown bold in the colour passed here until DateBoxLostFocus sets it
    // back.
    CalanderForm* box = dateSearch_[static_cast<size_t>(k)];
    box->SetForeColor(0xFF0000);
    box->SetFontBold(true);
}

void Report::DateBoxLostFocus(int k)
{
    CalanderForm* box = dateSearch_[static_cast<size_t>(k)];
    box->SetFontBold(false);
    // The look is reset before the text is rewritten, and JLostFocus runs last.
    box->SetForeColor(0);
    // A text that is no date stays as typed: rewritten as day 0 it would pass for 30 December 1899.
    if (const std::optional<DateSerial> day = DateOfBox(k))
        box->ShowDay(*day);
    box->JLostFocus();
}

// The same condition as BFYes_Click: without a folio text and a named account, a click builds
// nothing.
void Report::DateBoxClick(int k)
{
    if (!folioChoiceTx_->text().isEmpty() && NamesAccount(*tReportAcc_, s_.project.Chart))
        BuildWith(dateSearch_[static_cast<size_t>(k)]);
}

// Returns whether the key is used up. Enter builds only when the folio box names an account, and
// it still returns false; any other key counts as used when RefuseDateKey leaves keyAscii at 0.
bool Report::DateBoxKeyPress(int, int16_t& keyAscii)
{
    if (keyAscii == ReportKeys::Enter) {
        if (!FolioBoxAccount().isEmpty())
            tReportAcc_Click();
        return false;
    }
    RefuseDateKey(keyAscii, s_.locale, s_.prompt);
    return keyAscii == 0;
}

// --- Folio box and account box -----------------------------------------------------------------------

void Report::FolioGotFocus()
{
    SetBoxLook(*folioChoiceTx_, Blue, true);
    const int caret = folioChoiceTx_->cursorPosition();
    // Selects from the caret to the end of the text, so typing replaces the rest of the folio.
    folioChoiceTx_->setSelection(caret, static_cast<int>(folioChoiceTx_->text().size()));
}

void Report::FolioLostFocus()
{
    SetBoxLook(*folioChoiceTx_, palette().color(QPalette::WindowText), false);
    // An empty folio box is marked red and gets the helper text too; only a non-empty one also
    // shows "no account" in the account box.
    if (FolioBoxAccount().isEmpty()) {
        if (!folioChoiceTx_->text().isEmpty())
            ShowNoAccount(*tReportAcc_);
        s_.journal.Helper(LoadResString(NoSuchAccount));
        SetBoxLook(*folioChoiceTx_, Red, false);
    }
}

// True when the key is used up.
bool Report::FolioKeyPress(int keyAscii)
{
    if (keyAscii == ReportKeys::Enter) {
        const QString account = FolioBoxAccount();
        if (account.isEmpty()) {
            ShowNoAccount(*tReportAcc_);
            s_.journal.Helper(LoadResString(NoSuchAccount));
            return false;
        }
        // The name is put into the account box first because the build takes its account from that
        // box.
        tReportAcc_->setEditText(account);
        BuildWith(folioChoiceTx_);
        return true;
    }
    // Other keys are left to RefuseFolioKey, which also decides whether they are used up.
    return RefuseFolioKey(keyAscii, SeparatorOrPoint(s_.state.DecimalSeparator), s_.prompt);
}

// True when the key is used up.
bool Report::AccountKeyPress(int keyAscii)
{
    // Enter builds from whatever the account box holds and still returns false, so the key is not
    // used up.
    if (keyAscii == ReportKeys::Enter) {
        tReportAcc_Click();
        return false;
    }
    // Completing a name is no choice yet: Enter or a click on the list builds.
    return AccountBoxTypeAhead(*tReportAcc_, s_.state, keyAscii, s_.prompt);
}

bool Report::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    // Row labels are known by their "reportColumn" property. Columns 0–2 are the debit side and
    // 3–5 the credit side, matching FirstColumn.
    if (auto* label = qobject_cast<QLabel*>(watched); label && label->property("reportColumn").isValid()) {
        const int column = label->property("reportColumn").toInt();
        const int row = label->property("reportRow").toInt();
        const Side side = column < 3 ? Side::Debit : Side::Credit;
        // The labels take their own mouse: the window surface beneath would reset the highlight.
        if (type == QEvent::MouseMove) {
            RowHover(side, row);
            return true;
        }
        if (type == QEvent::MouseButtonRelease) {
            // A press is swallowed, and the click happens only if the release lands inside the
            // same label, so dragging off a row cancels it.
            if (label->rect().contains(static_cast<QMouseEvent*>(event)->position().toPoint()))
                RowClick(side, row);
            return true;
        }
        return type == QEvent::MouseButtonPress;
    }
    const LedgerBoxWidgets boxes{dateSearch_, folioChoiceTx_, tReportAcc_};
    // The shared ledger-box filter decides first; whenever it gives an answer, that answer is
    // returned.
    if (const std::optional<bool> used = FilterLedgerBoxEvent(boxes, *this, building_, watched, event))
        return *used;
    if (watched == tReportAcc_->lineEdit() && type == QEvent::FocusOut)
        SetBoxLook(*folioChoiceTx_, palette().color(QPalette::WindowText), folioChoiceTx_->font().bold());
    return QMainWindow::eventFilter(watched, event);
}

// --- Print ---------------------------------------------------------------------------------------

void Report::Print_Account()
{
    // The rows of a build that stopped part way are not the account's whole ledger, and refused
    // dates have none.
    if (NothingToSend(ledger_.Outcome)) {
        s_.prompt.Message(NoLedgerToSendText(ledger_.Outcome), MessageButtons::Ok);
        return;
    }
    // The printout holds pointers to ledger_'s two sides, so it is valid only during this call,
    // which is where all the copies are drawn.
    TAccountPrintout printout;
    printout.businessName = TextOf(s_.project.BusinessName);
    printout.accountName = tReportAcc_->currentText();
    printout.folioText = folioChoiceTx_->text();
    printout.startText = dateSearch_[0]->Text();
    printout.endText = dateSearch_[1]->Text();
    printout.debit = &ledger_.Debit;
    printout.credit = &ledger_.Credit;
    printout.totalText = debitFoot_[0]->text();
    printout.debitBroughtDownText = debitFoot_[1]->text();
    printout.creditBroughtDownText = creditFoot_[1]->text();
    // The debit text column's left edge on screen, taken from the first row's label in column 1.
    printout.debitTextLeftPixels = rows_[1][0]->x();
    printout.decimals = s_.project.DecimalsTAccounts;
    printout.style = NumberStyle::Of(s_.state);
    printout.dateText = [this](DateSerial day) { return DateText(day); };
    printout.fontName = TextOf(s_.project.UserFontName);
    if (printout.fontName.isEmpty())
        printout.fontName = QStringLiteral("Arial");
    printout.fontCharset = s_.project.UserFontCharset;
    // A scale of zero or less prints at 1.0.
    printout.printScale = s_.state.PrintScale > 0 ? s_.state.PrintScale : 1.0;

    PrintServices print{s_.printers, s_.prompt, s_.showPrintSetup};
    PrintReportCopies(print, s_.state, s_.screen.TwipsPerPixel(), this,
                      [&printout, this](DrawingSurface& surface) {
                          // The scale is read again for each copy, after the print set-up dialog
                          // has run, so the value in force by then is the one drawn with.
                          printout.printScale = s_.state.PrintScale > 0 ? s_.state.PrintScale : 1.0;
                          DrawTAccount(printout, surface);
                      });
}
