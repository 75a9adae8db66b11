// The running-balance window's handlers: the build and what starts it, the pointer over the
// grid and a click that brings the journal to a row's entry, the keys, the page images and
// the reverse button.
#include "accounting/files/ProgressHook.h"
#include "accounting/ledgers/ReportDates.h"
#include "accounting/ledgers/windows/LedgerBoxes.h"
#include "accounting/ledgers/windows/LedgerPlace.h"
#include "accounting/ledgers/windows/LedgerBuildJob.h"
#include "controls/BoxText.h"
#include "accounting/ledgers/windows/ReportKeys.h"
#include "accounting/ledgers/windows/ReportToolBar.h"
#include "accounting/ledgers/windows/RunningBalanceRows.h"
#include "accounting/ledgers/windows/Running_Balance.h"
#include "controls/ButtonUd.h"
#include "controls/CalanderForm.h"
#include "controls/DisabledWhile.h"
#include "controls/KeyCodes.h"
#include "controls/QelVerticalScroll.h"
#include "controls/RefusedInput.h"
#include "platform/MousePointer.h"
#include "platform/DateStyles.h"
#include "platform/PendingEvents.h"
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

namespace {
const QString NoSuchAccountText = QStringLiteral("This account does not exists...");
const QColor Blue(0, 0, 0xFF);
constexpr int GridTop = 54;
constexpr int ScrollStripGap = 20;
constexpr int WideRowsBeforeRange = 12;
constexpr int RowsOffRange = 13;
}  // namespace

void Running_Balance::ConnectHandlers()
{
    connect(vs_, &QelVerticalScroll::Change, this, &Running_Balance::DrawGrid);
    connect(vs_, &QelVerticalScroll::KeyDown, this, [this](int16_t& keyCode, int16_t&) {
        // The bar has no keys of its own, so nothing is left to pass the key on to.
        if (ScrollByKey(keyCode))
            keyCode = 0;
    });
    for (int k = 0; k < 2; ++k) {
        CalanderForm* box = dateSearch_[static_cast<size_t>(k)];
        connect(box, &CalanderForm::Click, this, [this, k] { DateBoxClick(k); });
        connect(box, &CalanderForm::KeyDown, this, [this](int16_t& keyCode, int16_t&) {
            if (ScrollByKey(keyCode))
                keyCode = 0;
            // Delete edits the date as a typed key does, though it raises no key press.
            else if (keyCode == ReportKeys::Delete)
                datesEdited_ = true;
        });
        connect(box, &CalanderForm::KeyPress, this, [this](int16_t& keyAscii) { DateBoxKeyPress(keyAscii); });
    }
    WatchLedgerBoxes(*this, {dateSearch_, folioChoiceTx_, tReportAcc_}, s_.ledger.prompt);
    place_ = new LedgerPlace(*this, {dateSearch_, folioChoiceTx_, tReportAcc_}, s_.ledger.prompt);
    connect(tReportAcc_, &QComboBox::activated, this, [this] { tReportAcc_Click(); });
    connect(bfYes_, &QPushButton::clicked, this, &Running_Balance::BFYes_Click);
    connect(command1_, &QPushButton::clicked, this, &Running_Balance::Reverse_Click);
    for (int i = 0; i < 4; ++i)
        connect(calcButton_[static_cast<size_t>(i)], &ToolImage::Activated, this, [this, i] { ToolReleased(i); });
    for (PageImage* page : pnPage_)
        connect(page, &PageImage::Paged, this, &Running_Balance::PageImageDown);
}

// --- The build ------------------------------------------------------------------------------------

void Running_Balance::tReportAcc_Click()
{
    // Reached from Enter in a box or a menu key too: the build runs once the key is handled.
    if (PendingEvents::QueuedWhileHeld(this, [this] { tReportAcc_Click(); }))
        return;
    ProgramState& state = s_.ledger.state;
    if (state.AutoCompleteBusy == 1)
        return;
    command1_->setChecked(false);
    reversed_ = false;
    datesEdited_ = false;
    const ReportDates dates = ReadReportPeriod(dateSearch_[0]->ReadDay(), dateSearch_[1]->ReadDay());
    if (dates.Refused()) {
        RefuseDates(dates);
        return;
    }
    const LedgerRequest request = LedgerRequestOf(dates, *tReportAcc_, bfYes_->isChecked(), Audit);
    Project& p = s_.ledger.project;
    std::optional<RunningBalanceLedger> built = RunLedgerBuild<RunningBalanceLedger>(
        {*this, building_, p, state, s_.ledger.screen, tReportAcc_},
        [&](ProgressHook& progress) { return BuildRunningBalanceLedger(p, state, request, &progress); });
    if (built)
        ShowBuilt(std::move(*built));
}

void Running_Balance::ShowBuilt(RunningBalanceLedger built)
{
    ledger_ = std::move(built);
    spans_ = AmountSpansOf(ledger_);
    built_ = true;
    ShowUncut(folioChoiceTx_, ledger_.FolioText, FolioChoiceMaxLength);
    if (!ledger_.Message.isEmpty()) {
        MousePointer::Set(PointerShape::Default);
        s_.ledger.prompt.Message(ledger_.Message, MessageButtons::Ok);
    }
    // The designed range, reaching further where the window shows too few rows for its last.
    const int32_t designedMax =
        ledger_.RowCount > WideRowsBeforeRange ? ledger_.RowCount - RowsOffRange : vs_->ValueMax();
    vs_->SetValueMax(std::max(designedMax, LastFirstRow()));
    vs_->SetValue(0);
    DrawGrid();
    vs_->Refresh();
}

void Running_Balance::RefuseDates(const ReportDates& dates)
{
    // The rows of other dates would read as the ledger of these.
    ledger_ = RunningBalanceLedger{};
    spans_ = RunningBalanceSpans{};
    ledger_.Outcome = dates.Outcome;
    vs_->SetValue(0);
    DrawGrid();
    s_.ledger.prompt.Message(dates.Refusal, MessageButtons::Ok);
}

void Running_Balance::DrillDown(int endDate, const QString& accountName)
{
    dateSearch_[1]->ShowDay(endDate);
    tReportAcc_->setEditText(accountName);
    tReportAcc_Click();
}

QString Running_Balance::FolioBoxAccount() const
{
    const QChar separator = SeparatorOrPoint(s_.ledger.state.DecimalSeparator);
    return s_.ledger.project.Chart.AccountNameOfFolio(FolioOfBoxText(folioChoiceTx_->text(), separator));
}

void Running_Balance::RebuildWhenDatesEdited()
{
    if (datesEdited_)
        tReportAcc_Click();
}

void Running_Balance::BFYes_Click()
{
    // With no account chosen there is no ledger to show again: the tick counts from the next
    // build, and the account number box keeps what was typed into it.
    if (!NamesAccount(*tReportAcc_, s_.ledger.project.Chart))
        return;
    const DisabledWhile box(*bfYes_);
    tReportAcc_Click();
}

// --- Pointer over the grid ---------------------------------------------------------------------------

void Running_Balance::SurfaceMouseMove(QPoint at)
{
    pnPage_[0]->Rest();
    pnPage_[1]->Rest();
    buttonBorderOver_->hide();
    if (at.y() > GridTop && at.x() < vs_->x() - ScrollStripGap) {
        mouseY_ = at.y();
        DrawGrid();
    } else {
        mouseY_ = pageRows_;
    }
}

void Running_Balance::SurfaceMouseUp()
{
    if (hoverLine_ < 0)
        return;
    Project& p = s_.ledger.project;
    // A line that is gone since the drawing selects nothing, and the rest still goes on.
    if (hoverLine_ <= p.LastLine && hoverLine_ <= p.JournalUpperBound())
        p.NSelEntry(hoverLine_);
    // The keys go on in the account number box from here.
    place_->Name(*folioChoiceTx_);
    folioChoiceTx_->setFocus();
    s_.ledger.journal.ScrollJournalTo(p.EntryFirstLine);
}

// --- Keys and paging ------------------------------------------------------------------------------

bool Running_Balance::ScrollByKey(int keyCode)
{
    const std::optional<int32_t> value = ScrolledValue(keyCode, vs_->m_Value, pageRows_);
    if (!value)
        return false;
    vs_->SetValue(*value);
    return true;
}

void Running_Balance::PageImageDown(int k)
{
    vs_->SetValue(vs_->Value() + (k == 1 ? pageRows_ : -pageRows_));
}

void Running_Balance::Reverse_Click()
{
    // Leaving an edited date box rebuilds here, in journal order with the button released;
    // the click then reverses the new rows.
    tReportAcc_->setFocus();
    if (!built_)
        return;
    // Every row of a long ledger: a job like the build.
    RunProjectJob(*this, ProcessingCaption(), s_.ledger.project, s_.ledger.state, s_.ledger.screen,
                  [this] { ReverseRows(ledger_); });
    reversed_ = !reversed_;
    command1_->setChecked(reversed_);
    DrawGrid();
}

// --- Date boxes -------------------------------------------------------------------------------------

void Running_Balance::DateBoxGotFocus(int k)
{
    CalanderForm* box = dateSearch_[static_cast<size_t>(k)];
    box->SetFontBold(true);
    box->SetForeColor(0xFF0000);
}

void Running_Balance::DateBoxLostFocus(int k)
{
    if (datesEdited_) {
        const DisabledWhile window(*this, {.keepFocusIn = this});
        if (!folioChoiceTx_->text().isEmpty())
            tReportAcc_Click();
    }
    CalanderForm* box = dateSearch_[static_cast<size_t>(k)];
    box->SetFontBold(false);
    box->SetForeColor(0);
    box->JLostFocus();
}

void Running_Balance::DateBoxClick(int k)
{
    CalanderForm* box = dateSearch_[static_cast<size_t>(k)];
    {
        const DisabledWhile disabled(*box);
        if (!FolioBoxAccount().isEmpty())
            tReportAcc_Click();
    }
    activateWindow();
}

void Running_Balance::DateBoxKeyPress(int16_t& keyAscii)
{
    if (keyAscii == ReportKeys::Enter) {
        if (!FolioBoxAccount().isEmpty())
            tReportAcc_Click();
        return;
    }
    if (!RefuseDateKey(keyAscii, s_.ledger.locale, s_.ledger.prompt))
        datesEdited_ = true;
}

// --- Folio box and account box -----------------------------------------------------------------------

void Running_Balance::FolioGotFocus()
{
    SetBoxLook(*folioChoiceTx_, Blue, true);
    const int caret = folioChoiceTx_->cursorPosition();
    folioChoiceTx_->setSelection(caret, static_cast<int>(folioChoiceTx_->text().size()));
}

void Running_Balance::FolioLostFocus()
{
    SetBoxLook(*folioChoiceTx_, Qt::black, false);
}

// True when the key is used up.
bool Running_Balance::FolioKeyPress(int keyAscii)
{
    if (keyAscii == ReportKeys::Enter) {
        const QString account = FolioBoxAccount();
        if (account.isEmpty()) {
            ShowNoAccount(*tReportAcc_);
            s_.ledger.prompt.Message(NoSuchAccountText, MessageButtons::Ok);
            return true;
        }
        tReportAcc_->setEditText(account);
        const DisabledWhile folioBox(*folioChoiceTx_, {.keepFocusIn = this});
        tReportAcc_Click();
        return true;
    }
    return RefuseFolioKey(keyAscii, SeparatorOrPoint(s_.ledger.state.DecimalSeparator), s_.ledger.prompt);
}

// True when the key is used up.
bool Running_Balance::AccountKeyPress(int keyAscii)
{
    if (keyAscii == ReportKeys::Enter) {
        tReportAcc_Click();
        return false;
    }
    return AccountBoxTypeAhead(*tReportAcc_, s_.ledger.state, keyAscii, s_.ledger.prompt);
}

bool Running_Balance::eventFilter(QObject* watched, QEvent* event)
{
    const LedgerBoxWidgets boxes{dateSearch_, folioChoiceTx_, tReportAcc_};
    if (const std::optional<bool> used = FilterLedgerBoxEvent(boxes, *this, building_, watched, event))
        return *used;
    return QMainWindow::eventFilter(watched, event);
}
