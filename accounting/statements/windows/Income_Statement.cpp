/*
 * The income statement window, built on StatementWindow. The constructor adds a sub-accounts check
 * item and two disabled ratio captions to the menu bar, places two date boxes and a "To" label,
 * and preloads the boxes with the journal's date range. Form_Activate2 reads the boxes, validates
 * the period and builds the statement inside Compute; it then lays out the result or drops it.
 * DrawOn passes the statement to Print_Income_Sheet, using the window's width cache or, for the
 * printer, a fresh one. AfterDraw publishes the net profit to shared state, and Mail, Copy and
 * Export build their texts from the same statement.
 */
#include "accounting/statements/windows/Income_Statement.h"
#include "controls/HoldingSize.h"

#include "accounting/ledgers/ReportDates.h"
#include "accounting/ledgers/ReportTexts.h"
#include "accounting/ledgers/windows/ReportKeys.h"
#include "accounting/model/StringTable.h"
#include "accounting/statements/outputs/IncomeStatementOutputs.h"
#include "accounting/statements/windows/IncomeStatementDrawing.h"
#include "accounting/statements/windows/StatementRatios.h"
#include "common/RuntimeError.h"
#include "controls/ArialFont.h"
#include "controls/DisabledWhile.h"
#include "controls/CalanderForm.h"
#include "controls/QelVerticalScroll.h"
#include "platform/DateStyles.h"
#include "platform/MousePointer.h"
#include "platform/PendingEvents.h"
#include <QAction>
#include <QEvent>
#include <QLineEdit>
#include <QLabel>
#include <QMenuBar>
#include <algorithm>

namespace {
constexpr int Caption = 134;
constexpr int AccountsMenu = 156;
constexpr int IncludeSubAccounts = 160;
}  // namespace

Income_Statement::Income_Statement(StatementWindowServices services, QWidget* owner)
    : StatementWindow(std::move(services), owner, QSize(9600, 7065))
{
    setWindowTitle(LoadResString(Caption));
    detailsAcc_ = menuBar()->addMenu(LoadResString(AccountsMenu));
    subAccounts_ = detailsAcc_->addAction(LoadResString(IncludeSubAccounts));
    subAccounts_->setCheckable(true);
    connect(subAccounts_, &QAction::triggered, this, &Income_Statement::SubAccounts_Click);
    // The ratio actions act as captions only: they stay disabled and start empty until
    // UpdateRatios fills them.
    for (auto& ratio : ratio_) {
        ratio = menuBar()->addAction(QString());
        ratio->setEnabled(false);
    }

    const std::array<QString, 2> tips{QStringLiteral("Select Start Date..."), QStringLiteral("Select End Date...")};
    const std::array<int, 2> left{2385, 4680};
    const std::array<int, 2> width{2055, 2025};
    for (int k = 0; k < 2; ++k) {
        auto* box = new CalanderForm(Surface(), DateFormatting{&s_.project.DateStyleIndex, s_.locale},
                                     ProgramFont{&s_.project.UserFontName, &s_.project.UserFontCharset}, s_.screen);
        box->SetDateToolTipText(tips[static_cast<size_t>(k)]);
        box->SetFontSize(11.25f);
        box->SetBackColor(0xFFFFFF);
        PlaceAtTwips(box, left[static_cast<size_t>(k)], 90);
        box->resize(Pixels(width[static_cast<size_t>(k)]), box->ClosedSize().height());
        // k is captured by value, so each box reports its own index to DateSearch_Click.
        connect(box, &CalanderForm::Click, this, [this, k] { DateSearch_Click(k); });
        connect(box, &CalanderForm::KeyPress, this, &Income_Statement::DateKeyPress);
        dateSearch_[static_cast<size_t>(k)] = box;
        TakeDateBox(*box);
    }
    toLable_ = new QLabel(QStringLiteral("To"), Surface());
    // Falls back to Arial when the project has no user font name.
    const QFont labelFont = ScaledFont(
        TextOf(s_.project.UserFontName).isEmpty() ? QStringLiteral("Arial") : TextOf(s_.project.UserFontName), 9, true);
    toLable_->setFont(labelFont);
    toLable_->setStyleSheet(QStringLiteral("color: #404040; background: transparent;"));
    toLable_->adjustSize();
    PlaceAtTwips(toLable_, 4410, 180);
    // This must come after the loop, because SetLoadDates writes into both date boxes.
    SetLoadDates();
    // Called last, once every child control has been placed.
    HoldingSize::KeepControlsInside(*this);
}

void Income_Statement::SetLoadDates()
{
    // The journal's earliest and latest dates, whatever the lines' state.
    const Project& p = s_.project;
    // The end is clamped to both LastLine and the last stored line. For example, LastLine 50 with
    // 40 lines gives 39. An empty journal gives -1 and leaves the boxes as they were.
    const int32_t end = std::min<int32_t>(p.LastLine, static_cast<int32_t>(p.JournalLines.size()) - 1);
    if (end < 0)
        return;
    // Seeded from the first and last lines and then scanned in full, because the lines need not be
    // in date order.
    DateSerial earliest = p.JournalLines[0].EntryDate;
    DateSerial latest = p.JournalLines[static_cast<size_t>(end)].EntryDate;
    for (int32_t i = 0; i <= end; ++i) {
        earliest = std::min(earliest, p.JournalLines[static_cast<size_t>(i)].EntryDate);
        latest = std::max(latest, p.JournalLines[static_cast<size_t>(i)].EntryDate);
    }
    dateSearch_[0]->ShowDay(earliest);
    dateSearch_[1]->ShowDay(latest);
}

QString Income_Statement::PeriodText() const
{
    if (ComputationFailed())
        return {};
    return LongDateTextShortDay(is_.Period.StartDate, s_.language) + QStringLiteral(" to ") +
           LongDateText(is_.Period.EndDate, s_.language);
}

void Income_Statement::Form_Activate2()
{
    // Reached from Enter in a date box or a menu key too: it runs once the key is handled.
    if (PendingEvents::QueuedWhileHeld(this, [this] { Form_Activate2(); }))
        return;
    // A false guard means the window is already busy, so this call does nothing.
    const DisabledWhile busy = HoldBusy();
    if (!busy)
        return;
    const ReportDates dates = ReadReportPeriod(dateSearch_[0]->ReadDay(), dateSearch_[1]->ReadDay());
    // Refused dates leave the previously computed figures in place.
    if (dates.Refused()) {
        RefuseDates(dates.Refusal);
        return;
    }
    StatementPeriod period;
    period.StartDate = dates.StartDate;
    period.EndDate = dates.EndDate;
    period.SubAccounts = subAccounts_->isChecked();
    // The width cache is cleared together with the new statement, because new amounts can be wider
    // or narrower.
    const bool computed = Compute([&](ProgressHook& progress) {
        is_ = BuildIncomeStatement(s_.project, period, &progress);
        widths_.Clear();
    });
    if (!computed) {
        // On failure the old statement is discarded, so stale figures are never drawn.
        DropFigures();
        return;
    }
    LayOut();
}

void Income_Statement::DropFigures()
{
    is_ = IncomeStatement{};
    widths_.Clear();
    // The ratios of the last good period would stand beside no figures.
    ratio_[0]->setVisible(false);
    // The net caption stays visible but is emptied, while the gross caption is hidden.
    ratio_[1]->setText(QString());
    LayOut();
}

// Toggling sub-accounts recomputes the same period with the new setting.
void Income_Statement::SubAccounts_Click() { Form_Activate2(); }

// The box index is unused, because either box triggers the same recompute.
void Income_Statement::DateSearch_Click(int)
{
    if (Busy())
        return;
    {
        // The window stays disabled through the recompute, the scroll reset and the redraw. The
        // guard's scope closes first, so the ratios are updated with the window enabled again.
        const DisabledWhile window(*this);
        Form_Activate2();
        ScrollBar()->SetValue(0);
        Redraw();
    }
    UpdateRatios();
}

void Income_Statement::DateKeyPress(int16_t& keyAscii)
{
    // Only Enter recomputes; other keys are left to the date box.
    if (DateKeyIsEnter(keyAscii))
        Form_Activate2();
}

bool Income_Statement::eventFilter(QObject* watched, QEvent* event)
{
    // A date box being typed into shows its date in blue; leaving it closes its month grid.
    for (CalanderForm* box : dateSearch_) {
        // Only the text editor of each date box is watched. Every event, matched or not, still
        // goes to the base filter.
        if (!box || watched != box->DateX())
            continue;
        if (event->type() == QEvent::FocusIn)
            box->SetForeColor(0xFF0000);
        else if (event->type() == QEvent::FocusOut && !box->DropDownOpen()) {
            box->JLostFocus();
            box->SetForeColor(0);
        }
        break;
    }
    return StatementWindow::eventFilter(watched, event);
}

void Income_Statement::UpdateRatios()
{
    if (ComputationFailed())
        return;
    // Each ratio is optional. A missing gross ratio hides its caption, while a missing net ratio
    // leaves the earlier net text in place.
    const IncomeRatios ratios = IncomeStatementRatios(is_, Numbers());
    ratio_[0]->setVisible(ratios.gross.has_value());
    if (ratios.gross)
        ratio_[0]->setText(*ratios.gross);
    if (ratios.net)
        ratio_[1]->setText(*ratios.net);
}

// Drill-downs open ledgers up to the end date box's day.
DateSerial Income_Statement::DrillDownDate() const { return dateSearch_[1]->Day(); }

StatementDrawResult Income_Statement::DrawOn(DrawingSurface& target, const StatementDrawContext& ctx)
{
    // The printer gets its own cache, so that printer measurements never mix with the window's
    // entries.
    if (!ctx.onWindow) {
        // The printer measures its own names and amounts.
        ColumnWidthCache printerWidths;
        return Print_Income_Sheet(target, IncomeStatementDrawing{is_, s_.project, Numbers(), PeriodText(), printerWidths},
                                  ctx);
    }
    return Print_Income_Sheet(target, IncomeStatementDrawing{is_, s_.project, Numbers(), PeriodText(), widths_}, ctx);
}

void Income_Statement::AfterDraw()
{
    // The balance sheets of the program read the profit of the last statement drawn.
    s_.state.NetProfit = is_.NetProfit;
}

void Income_Statement::Mail()
{
    // The locale is read once, so the body and the subject are formatted alike.
    const OutputLocale locale = OutputLocaleOf();
    MailDraft(IncomeStatementMailBase, IncomeStatementHtml(is_, s_.project, locale),
              IncomeStatementMailSubject(is_, s_.project, locale));
}

void Income_Statement::Copy()
{
    const OutputLocale locale = OutputLocaleOf();
    CopyTexts(IncomeStatementTabText(is_, s_.project, locale), IncomeStatementRtf(is_, s_.project, locale));
}

void Income_Statement::Export()
{
    const QStringList types{QStringLiteral("*.xls"), QStringLiteral("*.rtf"), QStringLiteral("*.htm")};
    const OutputLocale locale = OutputLocaleOf();
    // ExportStatement chooses the extension among the xls, rtf and htm types, and the builder
    // makes the file for that extension.
    ExportStatement(types,
                    [&](const QString& ext) { return IncomeStatementExportFile(ext, is_, s_.project, locale); });
}
