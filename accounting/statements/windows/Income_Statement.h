#pragma once
// The income statement window: revenue, cost of goods sold and expense accounts of the period
// between its two date boxes, with the section totals, the gross and the net result, and the
// two ratio captions in its menu bar.
#include "accounting/statements/IncomeStatement.h"
#include "accounting/statements/windows/StatementWindow.h"

class CalanderForm;
class QAction;
class QLabel;
class QMenu;

class Income_Statement : public StatementWindow {
    Q_OBJECT
public:
    explicit Income_Statement(StatementWindowServices services, QWidget* owner = nullptr);

    // Recomputes the period of the date boxes and redraws; refused while the window is busy.
    void Form_Activate2();
    void SubAccounts_Click();
    // A day picked in date box k: recompute from the top, then the ratio captions.
    void DateSearch_Click(int k);

    CalanderForm* DateSearch(int k) const { return dateSearch_[static_cast<size_t>(k)]; }
    QMenu* DetailsAcc() const { return detailsAcc_; }
    QAction* SubAccounts() const { return subAccounts_; }
    QAction* Ratio(int k) const { return ratio_[static_cast<size_t>(k)]; }
    const IncomeStatement& Statement() const { return is_; }
    QString PeriodText() const;

protected:
    StatementDrawResult DrawOn(DrawingSurface& target, const StatementDrawContext& ctx) override;
    double ContentPad() const override { return 590; }
    double ScrollAllowance() const override { return 1000; }
    DateSerial DrillDownDate() const override;
    bool ShowsBackground() const override { return true; }
    void AfterDraw() override;
    void Mail() override;
    void Copy() override;
    void Export() override;
    void DropFigures() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void SetLoadDates();
    void UpdateRatios();
    void DateKeyPress(int16_t& keyAscii);

    std::array<CalanderForm*, 2> dateSearch_{};
    QLabel* toLable_ = nullptr;
    QMenu* detailsAcc_ = nullptr;
    QAction* subAccounts_ = nullptr;
    std::array<QAction*, 2> ratio_{};
    IncomeStatement is_;
    ColumnWidthCache widths_;
};
