#pragma once
// The T-account ledger window: one account between two dates as a T, debit rows left and
// credit rows right of a centre line, totals and the balance brought down underneath. It keeps
// the last build's ledger value and shows a page of it in rows of labels; every handler works
// on that value, and the printout renders it.
#include "accounting/ledgers/ReportDates.h"
#include "accounting/ledgers/ReportTexts.h"
#include "accounting/ledgers/TAccountLedger.h"
#include "accounting/ledgers/windows/LedgerWindowServices.h"
#include "accounting/ledgers/windows/LedgerBoxes.h"
#include <QMainWindow>
#include <array>
#include <optional>
#include <vector>

class CalanderForm;
class QComboBox;
class QLineEdit;
class QPushButton;
class QLabel;
class QMenu;
class QAction;
class QelVerticalScroll;
class ButtonUd;
class ToolImage;
class PageImage;
class DetailBar;
class ReportSurface;
class LedgerPlace;

class Report : public QMainWindow, private LedgerBoxEvents {
    Q_OBJECT
public:
    enum class Side { Debit, Credit };
    // The six label arrays of a screen row, in the order they are made.
    enum class Column { DateR, DebitR, MoneyR, DateR2, CreditR, CMoneyR };

    explicit Report(LedgerWindowServices services, QWidget* owner = nullptr);
    ~Report() override;

    // True: only lines not yet reconciled count. Set by a caller before the first build.
    bool Audit = false;

    // The build: the ledger of the account box's account between the date boxes' dates.
    void tReportAcc_Click();
    // Fills the visible row labels from the ledger, from the scroll bar's row on.
    void VS_Change();
    // The print tool: print set-up dialog, then one printout per copy.
    void Print_Account();
    // "Sort Entries by Date...".
    void SortE_Click();
    void Subsee_Click();

    // Row labels: a click and a hover on screen row i of a side.
    void RowClick(Side side, int i);
    void RowHover(Side side, int i);
    // The pointer over the window's own surface.
    void SurfaceHover();
    // The window's inside has its new size: the rows are laid out again.
    void SurfaceResized();

    // --- Controls and state, for the window's handlers and tests -----------------------
    CalanderForm* DateSearch(int i) const { return dateSearch_[static_cast<size_t>(i)]; }
    QComboBox* tReportAcc() const { return tReportAcc_; }
    QLineEdit* FolioChoiceTx() const { return folioChoiceTx_; }
    QPushButton* BFYes() const { return bfYes_; }
    ToolImage* CalcButton0() const { return calcButton0_; }
    PageImage* PNPage(int k) const { return pnPage_[static_cast<size_t>(k)]; }
    ButtonUd* ButtonBorderOver() const { return buttonBorderOver_; }
    QelVerticalScroll* Vs() const { return vs_; }
    ::DetailBar* DetailBar() const { return detailBar_; }
    QMenu* ShowOther() const { return showOther_; }
    QAction* Subsee() const { return subsee_; }
    QAction* SortE() const { return sortE_; }
    QLabel* Label(Column column, int i) const;
    QWidget* Surface() const;

    const TAccountLedger& Ledger() const { return ledger_; }
    int LastRowLabel() const { return lastRowLabel_; }
    int TotalLabel() const { return lastRowLabel_ + 1; }
    int RowsFit() const { return rowsFit_; }
    int RowsVisible() const { return rowsVisible_; }
    int RowHeight() const { return rowHeight_; }
    int HoverRow() const { return hoverRow_; }
    int32_t LedgerRows() const { return ledger_.LedgerRows; }
    // The labels under the two columns: totals (0) and brought-down balance (1).
    QLabel* DebitFoot(int k) const { return debitFoot_[static_cast<size_t>(k)]; }
    QLabel* CreditFoot(int k) const { return creditFoot_[static_cast<size_t>(k)]; }

    // The folio box's text as an account name; "" when it names none.
    QString FolioBoxAccount() const;
    // Paging keys shared by the scroll bar and the boxes; true when the key was one.
    bool PageByKey(int keyCode);
    void PageImageDown(int k);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Load.
    void CreateToolBar();
    void CreateRows();
    void CreateMenu();
    void FillAccountList();
    void SetDefaultDates();
    void ConnectHandlers();
    // Resize.
    void LayOut();
    void PlaceFootLabels();
    // The amount labels' width: the designed one, or the widest amount the ledger shows.
    int AmountLabelWidth() const;
    void SetScrollRange();
    // Display helpers.
    void ShowSideRow(Side side, int i, int32_t r);
    void SetRowLook(Side side, int i, const QColor& colour, bool bold);
    void ShowEntryDetail(int32_t line);
    // Handlers.
    void DateBoxGotFocus(int k) override;
    void DateBoxLostFocus(int k) override;
    void DateBoxClick(int k);
    bool DateBoxKeyPress(int k, int16_t& keyAscii);
    void FolioGotFocus() override;
    void FolioLostFocus() override;
    bool MoveByKey(int keyCode) override { return PageByKey(keyCode); }
    bool FolioKeyPress(int keyAscii) override;
    bool AccountKeyPress(int keyAscii) override;
    void BFYes_Click();
    // Dates no ledger can be built for: said, and the window drops its rows and totals.
    void RefuseDates(const ReportDates& dates);
    // Enables the window after a build and gives the focus back where it was.
    void ShowBuilt(TAccountLedger built);
    // Runs the build with `control` disabled around it.
    void BuildWith(QWidget* control);
    // The box's date; nothing when its text is no date.
    std::optional<DateSerial> DateOfBox(int k);
    QString DateText(DateSerial day) const;
    const TAccountSide& SideOf(Side side) const;

    LedgerWindowServices s_;
    TAccountLedger ledger_;
    AmountSpan rowAmounts_;  // of ledger_, taken once per build

    ReportSurface* surface_ = nullptr;
    std::array<CalanderForm*, 2> dateSearch_{};
    QLabel* toLable_ = nullptr;
    QComboBox* tReportAcc_ = nullptr;
    QLineEdit* folioChoiceTx_ = nullptr;
    QPushButton* bfYes_ = nullptr;
    ToolImage* calcButton0_ = nullptr;
    std::array<PageImage*, 2> pnPage_{};
    ButtonUd* buttonBorderOver_ = nullptr;
    QelVerticalScroll* vs_ = nullptr;
    ::DetailBar* detailBar_ = nullptr;
    QMenu* showOther_ = nullptr;
    QAction* subsee_ = nullptr;
    QAction* sortE_ = nullptr;
    std::array<std::vector<QLabel*>, 6> rows_;
    std::array<QLabel*, 2> debitFoot_{};
    std::array<QLabel*, 2> creditFoot_{};

    int lastRowLabel_ = 0;
    int rowHeight_ = 14;  // the rows' pitch: the designed 14 pixels, or what the row font needs
    int rowsFit_ = 0;
    int rowsVisible_ = 19;
    int hoverRow_ = 0;
    bool building_ = false;
    LedgerPlace* place_ = nullptr;  // a child of this
};
