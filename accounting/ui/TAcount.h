#pragma once
// The accounting program's main window: the journal page with one set of entry controls per
// row, the tool bar, the scroll bar, the panel of window buttons and the New Entry and
// Settings buttons. Creating it builds the designed controls; Load and CompleteStartup finish
// the program's start-up.
//
// The window makes rows for the whole screen's height, but shows only those that the page's
// shown height holds (JournalPage): the others are hidden, so they take no focus, no click and
// no place in the tab order. The selection is kept on the rows shown, so every command that
// acts on the selected entry acts on one the user sees framed. Tab from the last box shown
// goes on to the New Entry button, as from the last row of a page that shows all of its rows;
// the page keys and the scroll bar move the page.
#include "accounting/ui/AccountNameModel.h"
#include "accounting/ui/JournalPage.h"
#include "accounting/ui/JournalServices.h"
#include "accounting/ui/PageTrail.h"
#include "accounting/ui/ProjectCommandsWindow.h"
#include "controls/SaveChangesQuestion.h"
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPointer>
#include <QWidget>
#include <array>
#include <memory>
#include <vector>

class QelVerticalScroll;
class SuperButton;
class HelpPopup;
class JournalPageSurface;
class PaintedStrip;
class ImageButton;
class PanelCloser;
class CalanderForm;
class EntryEditing;
struct JournalCommandTools;
class LedgerOpeners;
class StatementOpeners;

class TAcount : public QWidget, public ProjectWindow {
    Q_OBJECT
public:
    // The window buttons of the panel, top to bottom.
    enum class Panel { JESelection, TAcountSelection, RunningBselect, Trial_Button, Income_Button, Balance_Button, RA1, EditAccounts };
    // The project panel's buttons.
    enum class ProjectButton { NewJEntries, OpenPrject, Saveit, SaAsAccount };

    explicit TAcount(JournalServices services);
    ~TAcount() override;

    // The Load steps: false when the program was ended (screen too narrow).
    bool Load();
    // Selects the last entry, fills the account lists, restores the size, enables the window.
    void CompleteStartup();

    // --- Page display and navigation --------------------------------------------------------
    void ScrollAcc_Change();
    void EntryIsSel(int index);
    void ScrollAcc_KeyDown(int keyCode);
    void PageImageClick(int k);
    void PageImageHover(int k);

    // --- Help -------------------------------------------------------------------------------
    void Helper(const QString& helpText) override;
    void Help_Button_Click(int index);
    bool HelpMode() const override;
    HelpPopup* HelpWindow() const { return hc_.get(); }
    bool HelpShown() const;

    // --- What the project commands use of the window ------------------------------------
    QWidget* Window() override { return this; }
    void HideProjectPanel() override;
    void ShowInvoiceButton(bool visible) override;
    void EmptyAccountLists() override;
    void FillAccountLists(const ChartOfAccounts& chart) override;
    void ApplyFont(const QString& fontName, int16_t charset) override;
    QString WindowFontName() const override;
    void SetJournalScrollMax(int32_t valueMax) override;
    void SetJournalScrollValue(int32_t value) override;
    int32_t JournalScrollValue() const override;
    void CloseChartEditor() override;
    void CloseIncomeStatement() override;
    void CloseSingleLedgersAndStatements() override;
    void ProjectReplaced() override;
    void StoreTypedBox() override;

    // --- Project, print and settings commands -----------------------------------------------
    // 0 = ask through the open dialog; 1 = the binary project file named by ChosenFileName.
    void LoadDATA(int32_t Ld);
    // 0 = Save (asks for a name only when the project has none), 1 = Save As.
    void SaveFile(int16_t Index);
    void NewJEntries_Click();
    // Unsaved changes. True when the project may be left: unchanged, saved, or the user said No
    // to saving it (the question is asked when it has changed).
    bool MayLeaveProject();
    // The session is ending: the question, when the session lets the program ask. True when
    // the program may end as it is.
    bool SessionEnding(const SaveChangesQuestion::SessionEnd& session);
    // Whether the project differs from what its file holds; takes a look.
    bool ProjectChanged() const;
    // The project as it stands is what its file holds: the start-up's baseline.
    void ResetProjectChanges();
    // The caption without the mark of unsaved changes, as the program writes it into files.
    QString PlainCaption() const;
    // Tool image 1: the selected entry as an invoice.
    void PrintInvoice();
    // The chart-of-accounts editor, modal; returns once it has closed.
    void EditAccounts_Click();
    // The settings window beside the mouse pointer, modeless.
    void UserOps_Click();

    // --- Read access for the entry commands and tests ------------------------------------
    int LastJournalRow() const { return lastJournalRow_; }
    int RowCount() const { return static_cast<int>(rows_.size()); }
    // The rows the page shows, from row 0; the rows after them show nothing.
    int ShownRowCount() const { return page_.shownRows; }
    // The rows the page would show with the given line on its first row.
    int ShownRowsFrom(int top) const;
    QelVerticalScroll* ScrollAcc() const { return scrollAcc_; }
    const JournalPage& CurrentPage() const { return page_; }
    const JournalPageMetrics& PageMetrics() const { return metrics_; }
    int CurrentRow() const { return currentRow_; }
    // The journal line on the page's first row, as last drawn.
    int ShownTop() const { return shownTop_; }
    int PreviousRow() const { return previousRow_; }

    QLineEdit* JournalID(int row) const { return rows_[static_cast<size_t>(row)].journalId; }
    QLabel* DateLabel(int row) const { return rows_[static_cast<size_t>(row)].dateLabel; }
    QLabel* Reconcile(int row) const { return rows_[static_cast<size_t>(row)].reconcile; }
    QLabel* LReC(int row) const { return rows_[static_cast<size_t>(row)].lrec; }
    QLineEdit* DebitFolio(int row) const { return rows_[static_cast<size_t>(row)].folio; }
    QComboBox* DebitAccName(int row) const { return rows_[static_cast<size_t>(row)].accountName; }
    QLineEdit* DebitAmountText(int row) const { return rows_[static_cast<size_t>(row)].amount; }
    QLineEdit* AccNote(int row) const { return rows_[static_cast<size_t>(row)].note; }
    QLineEdit* Text1(int k) const { return text1_[static_cast<size_t>(k)]; }
    QWidget* CompoundEntry(int side) const;
    SuperButton* PanelButton(Panel button) const { return panelButtons_[static_cast<size_t>(button)]; }
    SuperButton* ProjectPanelButton(ProjectButton button) const { return projectButtons_[static_cast<size_t>(button)]; }
    SuperButton* Command1() const { return command1_; }
    SuperButton* UserOps() const { return userOps_; }
    SuperButton* Search_Notes(int k) const { return searchNotes_[static_cast<size_t>(k)]; }
    QWidget* NewEMain() const { return newEMain_; }
    QWidget* CalcButton(int i) const;
    // The calculator image and the hover picture laid over it.
    QWidget* CalcButtons() const;
    QWidget* CalcGr() const;
    QWidget* CalcCompound() const;
    // Caption labels in use on the page, in the order they were taken.
    QStringList VisibleCaptions() const;
    AccountNameModel& AccountNames() { return accountNames_; }
    CalanderForm* Datetext() const;
    QWidget* ExtraNotes(int k) const;
    QWidget* CompShadow() const;
    QWidget* CalcShadow() const;
    // The next row that takes the focus selects its line afresh, even the row selected last.
    void ForgetRowSelection();
    // The row was the last one selected and still shows the line it selected.
    bool RowHoldsSelection(int index) const;

    // --- Entry commands (copy, paste and delete of the selected entry) ----------------------
    void CopyTheEntry();
    void PasteEntry();
    void DelEntry();
    EntryEditing* Entries() const { return entries_.get(); }
    QWidget* AccBackGround() const;
    bool HasBackgroundPicture() const { return !backgroundPicture_.isNull(); }
    const QImage& BackgroundPicture() const { return backgroundPicture_; }
    // The tool bar's shaded background, which the ledger windows take as theirs.
    const QPixmap& ButtonBarPicture() const;
    // The openers of the ledger windows and their drill-down windows.
    LedgerOpeners& Ledgers() const;
    StatementOpeners& Statements() const;
    // The general journal listing that serves searches; made once that window exists.
    QPointer<QWidget> SearchJournal;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Row {
        QLineEdit* journalId = nullptr;
        QLabel* dateLabel = nullptr;
        QLabel* reconcile = nullptr;
        QLabel* lrec = nullptr;
        QLineEdit* folio = nullptr;
        QComboBox* accountName = nullptr;
        QLineEdit* amount = nullptr;
        QLineEdit* note = nullptr;
        PageLineLayout layout{875, 2190, 9775, false};  // the last debit or credit layout used
    };

    // Building the designed window.
    void CreateToolBar();
    void CreatePage();
    void CreatePanel();
    void CreateBottom();
    Row CreateRow();
    void SetCaptions();
    SuperButton* MakeButton(QWidget* parent, int left, int top, int width, int height, uint32_t backColour,
                            uint32_t renderColour, double fontSize);
    ImageButton* MakeImage(QWidget* parent, int left, int top, int size, const QPixmap& picture, const QString& tip);

    // Load steps.
    void RegisterFileTypeIfMoved();
    void DrawToolBarPicture(double f);
    void LoadBackgroundPicture();
    void CreateRows();
    void AttachEntryEditing();
    void AttachCommands();
    void AttachStatementOpeners();
    void WatchProjectEdits();
    void ToolImagePressed(int i);
    void ToolImageMoved(int i, QPoint at);
    void ToolImageReleased(int i, QPoint at);
    void ShowToolImage(int i);
    void ApplySettingsFont(const QString& fontName);
    void RestoreSize();
    void LayOut();
    void ApplyRowFont(const QString& family);

    // Page drawing.
    JournalPageInput PageInput() const;
    void ApplyPage();
    void ApplyRow(int r, const PageRow& pageRow);
    QLabel* CaptionLabel(int n);
    bool KeepSelectionOnPage(const JournalPage& next);
    // A page key or a page image: back where the last page step the other way came from, or on
    // by the rows the page shows.
    void PageStep(PageTrail::Size size, bool down);
    // The go-to-ID box shows the selected entry's ID, unless the user is typing in it.
    void ShowSelectedEntryId();
    void PlaceCompoundImages(int index);

    // Geometry helpers: twips of the designed window to pixels of this screen.
    int Px(double twips) const;
    QRect PxRect(int left, int top, int width, int height) const;
    void Place(QWidget* w, int left, int top, int width, int height) const;
    void Move(QWidget* w, int left, int top) const;
    void HideMomentaryLooks();

    JournalServices s_;
    AccountNameModel accountNames_;
    std::unique_ptr<HelpPopup> hc_;

    PaintedStrip* buttonBar_ = nullptr;
    JournalPageSurface* xFrame1_ = nullptr;
    QelVerticalScroll* scrollAcc_ = nullptr;
    QWidget* allButtons_ = nullptr;
    PaintedStrip* bottomHelp_ = nullptr;
    QWidget* newEMain_ = nullptr;
    PanelCloser* projectPanelCloser_ = nullptr;  // owned by the panel
    QLabel* accBackGround_ = nullptr;
    SuperButton* command1_ = nullptr;
    SuperButton* userOps_ = nullptr;
    std::array<SuperButton*, 4> projectButtons_{};  // NewJEntries, OpenPrject, Saveit, SaAsAccount
    std::array<ImageButton*, 8> calcButton_{};       // 1..7
    std::array<QLabel*, 8> greyButton_{};            // 1..7
    std::array<QLineEdit*, 2> text1_{};
    std::array<SuperButton*, 2> searchNotes_{};
    std::array<ImageButton*, 2> helpButton_{};
    QLabel* label1_ = nullptr;
    QLabel* label2_ = nullptr;
    QWidget* buttonBorderOver_ = nullptr;
    std::vector<SuperButton*> panelButtons_;  // JESelection .. EditAccounts
    ImageButton* calcButtons0_ = nullptr;
    QLabel* calcGr0_ = nullptr;
    std::array<ImageButton*, 2> pnPage_{};
    std::array<ImageButton*, 2> pnPagGrey_{};
    CalanderForm* datetext_ = nullptr;
    std::array<ImageButton*, 3> compoundEntry_{};  // 1, 2
    ImageButton* calcCompound_ = nullptr;
    QLabel* compShadow_ = nullptr;
    QLabel* calcShadow_ = nullptr;
    std::array<ImageButton*, 2> extraNotes_{};
    std::array<QPixmap, 3> recImage_{};

    std::vector<Row> rows_;
    std::vector<QLabel*> entryLabels_;
    int captionsInUse_ = 0;
    QImage backgroundPicture_;

    JournalPageMetrics metrics_;
    JournalPage page_;
    int lastJournalRow_ = 0;
    PageTrail pageTrail_;
    int currentRow_ = 0;
    int shownTop_ = 0;
    int previousRow_ = -1;
    int previousLine_ = -1;  // the line the previous row showed when it was selected
    QString selectedIdShown_;  // what the selection last put into the go-to-ID box
    bool loaded_ = false;
    // Owned by the window and gone before its controls are, so that no event of a control
    // being destroyed reaches it.
    struct EntryEditingDeleter {
        void operator()(EntryEditing* entries) const;
    };
    std::unique_ptr<EntryEditing, EntryEditingDeleter> entries_;
    // The open/save dialog, the project commands and the dialogs' services; gone before the
    // window's controls are.
    struct JournalCommandToolsDeleter {
        void operator()(JournalCommandTools* tools) const;
    };
    std::unique_ptr<JournalCommandTools, JournalCommandToolsDeleter> tools_;
    int toolPointerX_ = -1;  // the pointer's last x over a tool image, in twips
    int toolFrameAt_ = 0;    // the tool image the hover frame was last put over
};
