/*
 * Runs a balance sheet window: it reads the date box, builds the sheet and its line plan for the
 * checked layout, and hands drawing, mail, copy and export to the shared statement code. A
 * computation or DropFigures sets sheet_, lines_, linesLayout_ and widths_ together. Lines()
 * rebuilds the plan and clears the width cache whenever the layout menu has changed since the plan
 * was made. Recomputing also closes the income statement window through the callback and stores
 * the net profit in the shared state.
 */
#include "accounting/statements/windows/Balance_Sheet.h"
#include "controls/HoldingSize.h"

#include "accounting/ledgers/ReportDates.h"
#include "accounting/ledgers/ReportTexts.h"
#include "accounting/ledgers/windows/ReportKeys.h"
#include "accounting/model/StringTable.h"
#include "accounting/statements/outputs/BalanceSheetOutputs.h"
#include "accounting/statements/windows/BalanceSheetDrawing.h"
#include "accounting/statements/windows/StatementRatios.h"
#include "common/RuntimeError.h"
#include "controls/DisabledWhile.h"
#include "controls/CalanderForm.h"
#include "controls/QelVerticalScroll.h"
#include "platform/DateStyles.h"
#include "platform/MousePointer.h"
#include "platform/PendingEvents.h"
#include <QAction>
#include <QMenuBar>
#include <algorithm>

namespace {
constexpr int Caption = 136;
constexpr int AccountsMenu = 156;
constexpr int IncludeSubAccounts = 160;
constexpr int StandardDisplay = 256;
constexpr int ScrollStripTwips = 500;
}  // namespace

Balance_Sheet::Balance_Sheet(StatementWindowServices services, QWidget* owner, std::function<void()> closeIncomeStatement)
    : StatementWindow(std::move(services), owner, QSize(9720, 7320)),
      closeIncomeStatement_(std::move(closeIncomeStatement))
{
    setWindowTitle(LoadResString(Caption));
    bsheetType_ = menuBar()->addMenu(LoadResString(AccountsMenu));
    usa_ = bsheetType_->addAction(LoadResString(StandardDisplay));
    usa_->setCheckable(true);
    subAccounts_ = bsheetType_->addAction(LoadResString(IncludeSubAccounts));
    subAccounts_->setCheckable(true);
    connect(usa_, &QAction::triggered, this, &Balance_Sheet::USA_Click);
    connect(subAccounts_, &QAction::triggered, this, &Balance_Sheet::SubAccounts_Click);
    // The ratio entry stays hidden and disabled until AfterDraw has a caption for it.
    ratio_ = menuBar()->addAction(QString());
    ratio_->setEnabled(false);
    ratio_->setVisible(false);
    ScrollBar()->SetValueLargeChange(100);
    ScrollBar()->SetValueSmallChange(100);

    isCalander_ = new CalanderForm(Surface(), DateFormatting{&s_.project.DateStyleIndex, s_.locale},
                                   ProgramFont{&s_.project.UserFontName, &s_.project.UserFontCharset}, s_.screen);
    isCalander_->SetFontSize(11.25f);
    isCalander_->SetBackColor(0xFFFFFF);
    PlaceAtTwips(isCalander_, 2445, 90);
    isCalander_->resize(Pixels(2010), isCalander_->ClosedSize().height());
    connect(isCalander_, &CalanderForm::Click, this, &Balance_Sheet::ISCalander_Click);
    TakeDateBox(*isCalander_);
    connect(isCalander_, &CalanderForm::KeyPress, this, &Balance_Sheet::DateKeyPress);

    // Until the first computation the box shows the latest date of the counted lines.
    const Project& p = s_.project;
    // end is the last counted line, limited by both LastLine and the journal's bounds; with no
    // lines it is negative, and the date box is left alone.
    const int32_t end = std::min<int32_t>(p.LastLine, p.JournalUpperBound());
    if (end >= 0) {
        // The search starts from line end's date, whatever its ReconcileState, then takes the
        // latest date among the lines whose ReconcileState is below 2.
        DateSerial latest = p.JournalLines[static_cast<size_t>(end)].EntryDate;
        for (int32_t i = 0; i <= end; ++i)
            if (p.JournalLines[static_cast<size_t>(i)].ReconcileState < 2)
                latest = std::max(latest, p.JournalLines[static_cast<size_t>(i)].EntryDate);
        sheet_.SheetDate = latest;
        isCalander_->ShowDay(latest);
    }
    HoldingSize::KeepControlsInside(*this);
}

BalanceSheetLayout Balance_Sheet::Layout() const
{
    // A checked usa_ action selects the assets-first layout; otherwise the layout is working
    // capital.
    return usa_->isChecked() ? BalanceSheetLayout::AssetsFirst : BalanceSheetLayout::WorkingCapital;
}

QString Balance_Sheet::Title() const
{
    if (ComputationFailed())
        return {};
    return QStringLiteral("Financial Position Ending ") + LongDateText(sheet_.SheetDate, s_.language);
}

const std::vector<SheetLine>& Balance_Sheet::Lines()
{
    // The plan is rebuilt only when there is none yet or it was made for the other layout.
    if (!linesLayout_ || *linesLayout_ != Layout()) {
        lines_ = BalanceSheetLines(sheet_, Layout());
        linesLayout_ = Layout();
        widths_.Clear();  // the layouts show different totals
    }
    return lines_;
}

void Balance_Sheet::BalanceMainLOAD()
{
    // Reached from Enter in the date box or a menu key too: it runs once the key is handled.
    if (PendingEvents::QueuedWhileHeld(this, [this] { BalanceMainLOAD(); }))
        return;
    const DisabledWhile busy = HoldBusy();
    // A falsy guard means the window is already busy, so the call does nothing.
    if (!busy)
        return;
    const ReportDates date = ReadReportDay(isCalander_->ReadDay());
    if (date.Refused()) {
        RefuseDates(date.Refusal);
        return;
    }
    // The income statement window shows another period's figures; it closes as it always has.
    if (closeIncomeStatement_)
        closeIncomeStatement_();
    const bool computed = Compute([&](ProgressHook& progress) {
        // The sheet and its plan are built into locals and moved into the members only after both
        // exist.
        BalanceSheet built = BuildBalanceSheet(s_.project, {date.EndDate, subAccounts_->isChecked()}, &progress);
        std::vector<SheetLine> lines = BalanceSheetLines(built, Layout());
        sheet_ = std::move(built);
        lines_ = std::move(lines);
        linesLayout_ = Layout();
        widths_.Clear();
        s_.state.NetProfit = sheet_.NetProfit;
    });
    // A failed computation clears the figures rather than leaving the previous date's sheet on
    // show.
    if (computed)
        LayOut();
    else
        DropFigures();
}

void Balance_Sheet::DropFigures()
{
    sheet_ = {};
    lines_.clear();
    linesLayout_.reset();
    widths_.Clear();
    LayOut();
}

void Balance_Sheet::SubAccounts_Click() { BalanceMainLOAD(); }

void Balance_Sheet::USA_Click()
{
    // The other layout adds other totals, which may lie beyond the largest amount.
    if (Rearrange([this] { Lines(); })) {
        Redraw();
        return;
    }
    DropFigures();
}

void Balance_Sheet::ISCalander_Click()
{
    // The click is ignored while busy. Otherwise the window is disabled during the reload, then
    // scrolled to the top and redrawn for the new date.
    if (Busy())
        return;
    const DisabledWhile window(*this);
    BalanceMainLOAD();
    ScrollBar()->SetValue(0);
    Redraw();
}

void Balance_Sheet::DateKeyPress(int16_t& keyAscii)
{
    if (DateKeyIsEnter(keyAscii))
        BalanceMainLOAD();
}

double Balance_Sheet::HoverYAt(QPoint twips) const
{
    // The scroll bar's strip reads as the window's top edge.
    return twips.x() > Surface()->width() * s_.screen.TwipsPerPixel() - ScrollStripTwips ? 0 : twips.y();
}

DateSerial Balance_Sheet::DrillDownDate() const { return isCalander_->Day(); }

StatementDrawResult Balance_Sheet::DrawOn(DrawingSurface& target, const StatementDrawContext& ctx)
{
    const std::vector<SheetLine>& lines = Lines();
    // The printer gets a fresh width cache, so its measurements never land in the window's cache.
    if (!ctx.onWindow) {
        ColumnWidthCache printerWidths;
        return Print_Balance_Sheet(target, BalanceSheetDrawing{sheet_, lines, s_.project, Numbers(), Title(), printerWidths},
                                   ctx);
    }
    return Print_Balance_Sheet(target, BalanceSheetDrawing{sheet_, lines, s_.project, Numbers(), Title(), widths_}, ctx);
}

void Balance_Sheet::AfterDraw()
{
    const std::optional<QString> caption = ReturnOnEquityCaption(sheet_, Numbers());
    // The entry is hidden whenever ReturnOnEquityCaption gives no value.
    ratio_->setVisible(caption.has_value());
    if (caption)
        ratio_->setText(*caption);
}

void Balance_Sheet::Mail()
{
    const OutputLocale locale = OutputLocaleOf();
    // Mail, copy and export all use the current layout and the last computed sheet, not a fresh
    // computation.
    MailDraft(BalanceSheetMailBase, BalanceSheetHtml(sheet_, Layout(), s_.project, locale),
              BalanceSheetMailSubject(sheet_, s_.project, locale));
}

void Balance_Sheet::Copy()
{
    const OutputLocale locale = OutputLocaleOf();
    CopyTexts(BalanceSheetTabText(sheet_, Layout(), s_.project, locale),
              BalanceSheetRtf(sheet_, Layout(), s_.project, locale));
}

void Balance_Sheet::Export()
{
    // These are the offered types; BalanceSheetExportFile picks the output from the chosen
    // extension.
    const QStringList types{QStringLiteral("*.xls"), QStringLiteral("*.htm"), QStringLiteral("*.rtf")};
    const OutputLocale locale = OutputLocaleOf();
    ExportStatement(types, [&](const QString& ext) {
        return BalanceSheetExportFile(ext, sheet_, Layout(), s_.project, locale);
    });
}
