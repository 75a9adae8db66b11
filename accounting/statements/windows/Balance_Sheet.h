#pragma once
// A balance sheet window: the sheet as at the date in its date box, in the working-capital or
// the assets-first layout, with the profit of the period computed with it and the return on
// equity in its menu bar. Each opening from the journal window makes another one.
#include "accounting/statements/BalanceSheetPlan.h"
#include "accounting/statements/windows/StatementWindow.h"
#include <vector>

class CalanderForm;
class QAction;
class QMenu;

class Balance_Sheet : public StatementWindow {
    Q_OBJECT
public:
    explicit Balance_Sheet(StatementWindowServices services, QWidget* owner = nullptr,
                           std::function<void()> closeIncomeStatement = {});

    // Recomputes as at the date box's date and redraws; refused while the window is busy.
    void BalanceMainLOAD();
    void SubAccounts_Click();
    void USA_Click();
    void ISCalander_Click();

    CalanderForm* ISCalander() const { return isCalander_; }
    QMenu* BsheetType() const { return bsheetType_; }
    QAction* USA() const { return usa_; }
    QAction* SubAccounts() const { return subAccounts_; }
    QAction* Ratio() const { return ratio_; }
    const BalanceSheet& Sheet() const { return sheet_; }
    BalanceSheetLayout Layout() const;
    QString Title() const;

protected:
    StatementDrawResult DrawOn(DrawingSurface& target, const StatementDrawContext& ctx) override;
    double ContentPad() const override { return 590; }
    double ScrollAllowance() const override { return 1000; }
    DateSerial DrillDownDate() const override;
    double HoverYAt(QPoint twips) const override;
    bool ShowsBackground() const override { return true; }
    int PrinterLeadLines() const override { return 1; }
    void AfterDraw() override;
    void Mail() override;
    void Copy() override;
    void Export() override;
    void DropFigures() override;

private:
    void DateKeyPress(int16_t& keyAscii);
    const std::vector<SheetLine>& Lines();

    CalanderForm* isCalander_ = nullptr;
    QMenu* bsheetType_ = nullptr;
    QAction* usa_ = nullptr;
    QAction* subAccounts_ = nullptr;
    QAction* ratio_ = nullptr;
    std::function<void()> closeIncomeStatement_;
    BalanceSheet sheet_;
    // The line plan of the last computation in the layout it was made for.
    std::vector<SheetLine> lines_;
    std::optional<BalanceSheetLayout> linesLayout_;
    ColumnWidthCache widths_;
};
