#pragma once
// The trial balance window: the balance of every account as at the date in its date box,
// debit balances in one column and credit balances in the other, with both column totals.
#include "accounting/statements/TrialBalance.h"
#include "accounting/statements/windows/StatementWindow.h"
#include "accounting/statements/windows/TrialBalancePage.h"

class CalanderForm;
class QAction;
class QMenu;

class Trial_Balance : public StatementWindow {
    Q_OBJECT
public:
    explicit Trial_Balance(StatementWindowServices services, QWidget* owner = nullptr);

    // Recomputes as at the date box's date and redraws; refused while the window is busy.
    void mainLOAD();
    void DisplaySubAcc_Click();

    CalanderForm* ISCalander() const { return isCalander_; }
    QMenu* SelectAccount() const { return selectAccount_; }
    QAction* DisplaySubAcc() const { return displaySubAcc_; }
    const TrialBalance& Lists() const { return tb_; }
    const TrialBalancePage& Page() const { return page_; }
    QString Title() const;

protected:
    StatementDrawResult DrawOn(DrawingSurface& target, const StatementDrawContext& ctx) override;
    double ContentPad() const override { return 400; }
    double ScrollAllowance() const override;
    DateSerial DrillDownDate() const override;
    void Mail() override;
    void Copy() override;
    void Export() override;
    void DropFigures() override;

private:
    void DateKeyPress(int16_t& keyAscii);
    void DateKeyDown(int16_t& keyCode);

    CalanderForm* isCalander_ = nullptr;
    QMenu* selectAccount_ = nullptr;
    QAction* displaySubAcc_ = nullptr;
    TrialBalance tb_;
    TrialBalancePage page_;
    ColumnWidthCache widths_;
};
