/*
 * A statement window that recomputes the trial balance when its date box is clicked, when Enter is
 * pressed in it, or when the sub-accounts item is toggled. mainLOAD reads the day, then builds the
 * TrialBalance and its page inside Compute. Only on success does it keep both and clear the cached
 * column widths before laying out; a failed computation drops the figures instead. Drawing on the
 * window reuses widths_, while printing measures into a fresh cache. Mail, Copy and Export build
 * their texts from tb_ and the project rather than from the drawn page.
 */
#include "accounting/statements/windows/Trial_Balance.h"
#include "controls/HoldingSize.h"

#include "accounting/ledgers/ReportDates.h"
#include "accounting/ledgers/ReportTexts.h"
#include "accounting/ledgers/windows/ReportKeys.h"
#include "accounting/model/StringTable.h"
#include "accounting/statements/outputs/TrialBalanceOutputs.h"
#include "accounting/statements/windows/TrialBalanceDrawing.h"
#include "common/RuntimeError.h"
#include "controls/CalanderForm.h"
#include "controls/QelVerticalScroll.h"
#include "platform/DateStyles.h"
#include "platform/MousePointer.h"
#include "platform/PendingEvents.h"
#include <QAction>
#include <QMenuBar>

namespace {
// The first four constants are string ids passed to LoadResString below.
constexpr int Caption = 154;
constexpr int AccountsMenu = 156;
constexpr int IncludeSubAccounts = 160;
constexpr int TitleText = 167;
constexpr int ScrollTopTwips = 540;
}  // namespace

Trial_Balance::Trial_Balance(StatementWindowServices services, QWidget* owner)
    : StatementWindow(std::move(services), owner, QSize(12000, 7200))
{
    setWindowTitle(LoadResString(Caption));
    selectAccount_ = menuBar()->addMenu(LoadResString(AccountsMenu));
    displaySubAcc_ = selectAccount_->addAction(LoadResString(IncludeSubAccounts));
    displaySubAcc_->setCheckable(true);
    connect(displaySubAcc_, &QAction::triggered, this, &Trial_Balance::DisplaySubAcc_Click);

    isCalander_ = new CalanderForm(Surface(), DateFormatting{&s_.project.DateStyleIndex, s_.locale},
                                   ProgramFont{&s_.project.UserFontName, &s_.project.UserFontCharset}, s_.screen);
    isCalander_->SetFontSize(11.25f);
    isCalander_->SetBackColor(0xFFFFFF);
    PlaceAtTwips(isCalander_, 2205, 90);
    isCalander_->resize(Pixels(2025), isCalander_->ClosedSize().height());
    connect(isCalander_, &CalanderForm::Click, this, &Trial_Balance::mainLOAD);
    TakeDateBox(*isCalander_);
    connect(isCalander_, &CalanderForm::KeyPress, this, &Trial_Balance::DateKeyPress);
    // Only the key code is needed; the second argument is ignored.
    connect(isCalander_, &CalanderForm::KeyDown, this, [this](int16_t& keyCode, int16_t&) { DateKeyDown(keyCode); });
    HoldingSize::KeepControlsInside(*this);
}

QString Trial_Balance::Title() const
{
    if (ComputationFailed())
        return {};
    return LoadResString(TitleText) + u' ' + LongDateText(tb_.AsAtDate, s_.language);
}

void Trial_Balance::mainLOAD()
{
    // Reached from Enter in the date box or a menu key too: it runs once the key is handled.
    if (PendingEvents::QueuedWhileHeld(this, [this] { mainLOAD(); }))
        return;
    const DisabledWhile busy = HoldBusy();
    if (!busy)
        return;
    const ReportDates asAt = ReadReportDay(isCalander_->ReadDay());
    // A refused date shows its refusal and returns before anything is computed, so the figures
    // already shown stay as they were.
    if (asAt.Refused()) {
        RefuseDates(asAt.Refusal);
        return;
    }
    const bool computed = Compute([&](ProgressHook& progress) {
        // Both are built into locals and moved into the members only after MakeTrialBalancePage
        // returns, so a throw from either build leaves tb_ and page_ from the same earlier
        // computation.
        TrialBalance built = BuildTrialBalance(s_.project, {asAt.EndDate, displaySubAcc_->isChecked()}, &progress);
        TrialBalancePage page = MakeTrialBalancePage(built, s_.project, Numbers());
        tb_ = std::move(built);
        page_ = std::move(page);
    });
    if (computed) {
        // The cached widths were measured for the old amounts, so they are emptied before the new
        // page is laid out.
        widths_.Clear();
        LayOut();
    } else {
        DropFigures();
    }
}

// Leaves an empty page, so the window draws no rows, with the width cache cleared to match.
void Trial_Balance::DropFigures()
{
    tb_ = {};
    page_ = {};
    widths_.Clear();
    LayOut();
}

void Trial_Balance::DisplaySubAcc_Click() { mainLOAD(); }

void Trial_Balance::DateKeyPress(int16_t& keyAscii)
{
    if (DateKeyIsEnter(keyAscii))
        mainLOAD();
}

void Trial_Balance::DateKeyDown(int16_t& keyCode)
{
    if (keyCode != ReportKeys::Up && keyCode != ReportKeys::Down)
        return;
    QelVerticalScroll* bar = ScrollBar();
    // Up and Down move the bar by 10, clamped to 0..ValueMax, so the value never leaves the bar's
    // range. Setting keyCode to 0 consumes the key.
    const int32_t step = keyCode == ReportKeys::Up ? -10 : 10;
    bar->SetValue(std::clamp<int32_t>(bar->Value() + step, 0, bar->ValueMax()));
    keyCode = 0;
}

// The allowance scales with the screen: at 15 twips per pixel it is 540 * 15 / 15 = 540, and at 12
// it is 540 * 12 / 15 = 432.
double Trial_Balance::ScrollAllowance() const { return ScrollTopTwips * s_.screen.TwipsPerPixel() / 15.0; }

DateSerial Trial_Balance::DrillDownDate() const { return isCalander_->Day(); }

StatementDrawResult Trial_Balance::DrawOn(DrawingSurface& target, const StatementDrawContext& ctx)
{
    // A local cache keeps the printer's measurements out of widths_, which holds only the
    // window's.
    if (!ctx.onWindow) {
        // The printer measures its own amounts.
        ColumnWidthCache printerWidths;
        return PrintTrialBalance(target, TrialBalanceDrawing{page_, TextOf(s_.project.BusinessName), Title(), printerWidths},
                                 ctx);
    }
    return PrintTrialBalance(target, TrialBalanceDrawing{page_, TextOf(s_.project.BusinessName), Title(), widths_}, ctx);
}

void Trial_Balance::Mail()
{
    const OutputLocale locale = OutputLocaleOf();
    // The mail body and subject are formatted from tb_ in the output locale, not from the page's
    // drawn texts.
    MailDraft(TrialBalanceMailBase, TrialBalanceHtml(tb_, s_.project, locale),
              TrialBalanceMailSubject(tb_, s_.project, locale));
}

void Trial_Balance::Copy()
{
    const OutputLocale locale = OutputLocaleOf();
    CopyTexts(TrialBalanceTabText(tb_, s_.project, locale), TrialBalanceRtf(tb_, s_.project, locale));
}

void Trial_Balance::Export()
{
    // These four patterns are offered; the extension chosen decides the format
    // TrialBalanceExportFile writes.
    const QStringList types{QStringLiteral("*.xls"), QStringLiteral("*.csv"), QStringLiteral("*.rtf"),
                            QStringLiteral("*.htm")};
    const OutputLocale locale = OutputLocaleOf();
    ExportStatement(types, [&](const QString& ext) { return TrialBalanceExportFile(ext, tb_, s_.project, locale); });
}
