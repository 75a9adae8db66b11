/*
 * Opens the journal window's statement windows: the trial balance, the income statement and the
 * balance sheet. Each button handler refuses an empty journal and keeps the journal window
 * waiting. It then builds the window from Services(), shows today's date, loads the window, places
 * it beside the journal and shows it. The trial balance and the income statement are kept one at a
 * time in trial_ and income_, and any earlier one is removed first. Balance sheets accumulate in
 * the program state's BalanceWindows.
 */
#include "accounting/ui/StatementOpeners.h"

#include "accounting/ledgers/windows/DefaultWindows.h"
#include "accounting/statements/windows/Balance_Sheet.h"
#include "accounting/statements/windows/Income_Statement.h"
#include "accounting/statements/windows/StatementDrillDown.h"
#include "accounting/statements/windows/Trial_Balance.h"
#include "accounting/ui/RunningOpeners.h"
#include "accounting/ui/TAcount.h"
#include "accounting/ui/WindowWaits.h"
#include "controls/CalanderForm.h"
#include "platform/DateStyles.h"
#include <QScreen>
#include <algorithm>

StatementOpeners::StatementOpeners(TAcount& window, JournalServices& services, StatementOpenerTools tools)
    : window_(window), s_(services), tools_(std::move(tools))
{
}

StatementWindowServices StatementOpeners::Services()
{
    // Statements get an empty image when the journal window has no background picture.
    QImage background = window_.HasBackgroundPicture() ? window_.BackgroundPicture() : QImage();
    return StatementWindowServices{s_.project,
                                   s_.state,
                                   s_.prompt,
                                   s_.locale,
                                   s_.screen,
                                   tools_.printers,
                                   tools_.showPrintSetup,
                                   tools_.showSaveDialog,
                                   tools_.clipboard,
                                   &tools_.shell,
                                   QString(),
                                   window_.PlainCaption(),
                                   QLocale::system(),
                                   window_.ButtonBarPicture(),
                                   std::move(background),
                                   AnotherCalvornRunning(),
                                   DrillDownThrough(tools_.defaults),
                                   [] { return DateSerials::Today(); }};
}

void StatementOpeners::PlaceBesideJournal(QWidget& statement) const
{
    // Without a screen, a 1024 by 768 area is used for the clamping.
    const QRect screen = window_.screen() ? window_.screen()->availableGeometry() : QRect(0, 0, 1024, 768);
    // Every statement starts at the same offset from the journal's corner. It is then clamped so
    // it sits on the screen, with 40 kept free at the bottom.
    QPoint at = window_.geometry().topLeft() + QPoint(60, 60);
    at.setX(std::clamp(at.x(), screen.left(), std::max(screen.left(), screen.right() - statement.width())));
    at.setY(std::clamp(at.y(), screen.top(), std::max(screen.top(), screen.bottom() - statement.height() - 40)));
    statement.move(at);
}

Trial_Balance* StatementOpeners::Trial_Button_Click()
{
    // Nothing opens while LastLine is below 1; the caller gets null.
    if (s_.project.LastLine < 1)
        return nullptr;
    WindowWaits waits(window_);
    // An earlier trial balance is deleted first, so trial_ never holds more than one window.
    if (trial_)
        delete trial_.data();
    trial_ = new Trial_Balance(Services(), &window_);
    trial_->ISCalander()->ShowDay(DateSerials::Today());
    trial_->mainLOAD();
    PlaceBesideJournal(*trial_);
    trial_->show();
    return trial_;
}

Income_Statement* StatementOpeners::Income_Button_Click()
{
    if (s_.project.LastLine < 1)
        return nullptr;
    WindowWaits waits(window_);
    // The income statement follows the same one-at-a-time rule, through the shared close routine.
    CloseIncomeStatement();
    income_ = new Income_Statement(Services(), &window_);
    income_->DateSearch(1)->ShowDay(DateSerials::Today());
    income_->Form_Activate2();
    PlaceBesideJournal(*income_);
    income_->show();
    return income_;
}

Balance_Sheet* StatementOpeners::Balance_Button_Click()
{
    if (s_.project.LastLine < 1)
        return nullptr;
    WindowWaits waits(window_);
    ProgramState& state = s_.state;
    // The callback lets a sheet close the current income statement.
    auto* sheet = new Balance_Sheet(Services(), &window_, [this] { CloseIncomeStatement(); });
    state.BalanceWindows.append(sheet);
    sheet->ISCalander()->ShowDay(DateSerials::Today());
    sheet->BalanceMainLOAD();
    PlaceBesideJournal(*sheet);
    sheet->show();
    // The count stops at INT16_MAX instead of wrapping.
    if (state.BalanceWindowCount < INT16_MAX)
        ++state.BalanceWindowCount;
    return sheet;
}

void StatementOpeners::CloseIncomeStatement()
{
    if (income_)
        delete income_.data();
}

void StatementOpeners::CloseTrialBalance()
{
    // Closed rather than deleted: it may be the window whose event is running.
    if (trial_)
        trial_->close();
}
