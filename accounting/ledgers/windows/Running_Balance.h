#pragma once
// The running-balance ledger window: one account between two dates like a bank statement, the
// rows drawn as a grid on the window's kept image with the balance after every row. It keeps
// the last build's ledger value; the grid, the printout, the e-mail page, the clipboard text
// and the exports all render that value in its current (possibly reversed) order.
#include "accounting/ledgers/ReportDates.h"
#include "accounting/ledgers/RunningBalanceLedger.h"
#include "accounting/ledgers/outputs/RunningBalanceOutputs.h"
#include "accounting/ledgers/windows/RunningBalanceGrid.h"
#include "accounting/ledgers/windows/RunningBalanceServices.h"
#include "accounting/ledgers/windows/LedgerBoxes.h"
#include <QMainWindow>
#include <array>
#include <optional>

class CalanderForm;
class LedgerPlace;
class QComboBox;
class QLineEdit;
class QPushButton;
class QLabel;
class QelVerticalScroll;
class ButtonUd;
class ToolImage;
class PageImage;
class ImageSurface;

class Running_Balance : public QMainWindow, private LedgerBoxEvents {
    Q_OBJECT
public:
    enum Tool { PrintTool = 0, MailTool = 1, CopyTool = 2, ExportTool = 3 };

    explicit Running_Balance(RunningBalanceServices services, QWidget* owner = nullptr);
    ~Running_Balance() override;

    // True: only lines not yet reconciled count. Set by a caller before the first build.
    bool Audit = false;

    // The build: the ledger of the account box's account between the date boxes' dates.
    void tReportAcc_Click();
    // A statement's drill-down: the ledger of `accountName` up to the statement's date, from
    // the start date the window already holds.
    Q_INVOKABLE void DrillDown(int endDate, const QString& accountName);
    // Draws the grid from the scroll bar's row on.
    void DrawGrid();
    // The four tools.
    void PrintAccount();
    void MailDraft();
    void CopyToClipboard();
    void ExportAccount();
    // The reverse button came up.
    void Reverse_Click();

    // The pointer over, and a button released over, the window's own surface (pixels).
    void SurfaceMouseMove(QPoint at);
    void SurfaceMouseUp();
    // The paging keys of the date boxes, the folio box and the scroll bar; true when used.
    bool ScrollByKey(int keyCode);
    void PageImageDown(int k);

    // --- Controls and state, for the window's handlers and tests -----------------------
    CalanderForm* DateSearch(int i) const { return dateSearch_[static_cast<size_t>(i)]; }
    QComboBox* tReportAcc() const { return tReportAcc_; }
    QLineEdit* FolioChoiceTx() const { return folioChoiceTx_; }
    QPushButton* BFYes() const { return bfYes_; }
    QPushButton* Command1() const { return command1_; }
    ToolImage* CalcButton(int i) const { return calcButton_[static_cast<size_t>(i)]; }
    PageImage* PNPage(int k) const { return pnPage_[static_cast<size_t>(k)]; }
    ButtonUd* ButtonBorderOver() const { return buttonBorderOver_; }
    QelVerticalScroll* VScroll1() const { return vs_; }
    QLabel* ToLable() const { return toLable_; }
    QWidget* Surface() const;
    const ImageSurface& Picture() const;

    const RunningBalanceLedger& Ledger() const { return ledger_; }
    bool HasRows() const { return built_; }
    int32_t HoverLine() const { return hoverLine_; }
    int PageRows() const { return pageRows_; }
    int MouseY() const { return mouseY_; }
    bool DatesEdited() const { return datesEdited_; }
    // True while a build or an output runs; a second output is refused meanwhile.
    bool Busy() const { return building_ || outputting_; }
    // The folio box's text as an account name; "" when it names none.
    QString FolioBoxAccount() const;
    RunningBalanceBoxes Boxes() const;
    OutputLocale Outputs() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    class GridSurface;

    // Load.
    void CreateToolBar();
    void CreateTools();
    void FillAccountList();
    void SetDefaultDates();
    void ConnectHandlers();
    // Resize.
    void SurfaceResized();
    void LayOut();
    // The track's step and the bar's reach follow the rows the grid shows.
    void FollowPageRows();
    // The least scroll value that shows the last row whole.
    int32_t LastFirstRow() const;
    // Handlers.
    void DateBoxGotFocus(int k) override;
    void DateBoxLostFocus(int k) override;
    void DateBoxClick(int k);
    void DateBoxKeyPress(int16_t& keyAscii);
    void FolioGotFocus() override;
    void FolioLostFocus() override;
    bool MoveByKey(int keyCode) override { return ScrollByKey(keyCode); }
    bool FolioKeyPress(int keyAscii) override;
    bool AccountKeyPress(int keyAscii) override;
    void ShowBuilt(RunningBalanceLedger built);
    void BFYes_Click();
    void ToolReleased(int i);
    // Runs `work` unless a build or another output runs; true when it ran. A failure in it is
    // shown through the file-error message.
    bool RunOutput(const std::function<void()>& work);
    // `work`'s result, made inside a job with its progress window shown.
    template <class Work>
    auto InJob(const QString& caption, Work work);
    // False, after saying so, when the last build stopped part way or refused its dates.
    bool LedgerToSend();
    void RebuildWhenDatesEdited();
    // Dates no ledger can be built for: said, and the window drops its rows.
    void RefuseDates(const ReportDates& dates);
    QString DateText(DateSerial day) const;

    RunningBalanceServices s_;
    RunningBalanceLedger ledger_;
    RunningBalanceSpans spans_;  // of ledger_, taken once per build
    bool built_ = false;
    // The rows stand upside down; the reverse button shows it pressed.
    bool reversed_ = false;

    GridSurface* surface_ = nullptr;
    std::array<CalanderForm*, 2> dateSearch_{};
    QLabel* toLable_ = nullptr;
    QComboBox* tReportAcc_ = nullptr;
    QLineEdit* folioChoiceTx_ = nullptr;
    QPushButton* command1_ = nullptr;
    QPushButton* bfYes_ = nullptr;
    std::array<ToolImage*, 4> calcButton_{};
    std::array<PageImage*, 2> pnPage_{};
    ButtonUd* buttonBorderOver_ = nullptr;
    QelVerticalScroll* vs_ = nullptr;

    int pageRows_ = 0;
    int mouseY_ = 0;
    int32_t hoverLine_ = -1;
    bool datesEdited_ = false;
    bool building_ = false;
    LedgerPlace* place_ = nullptr;  // a child of this
    bool outputting_ = false;
};
