#pragma once
// The CSV editor's grid control: the table of cells (the data core's model), drawn slot by
// slot over the visible part only, with its title strips, total displays, scroll bars, font
// button and the three in-place editors. Every tool of the main window calls one public
// operation here; the keyboard shortcuts live in the cell editor.
#include "common/DocumentChanges.h"
#include "controls/KeyCodes.h"
#include "csveditor/data/SheetModel.h"
#include "csveditor/ui/GridView.h"
#include "csveditor/ui/SlicedLineEdit.h"
#include "controls/WheelSteps.h"
#include "csveditor/ui/MySpreadGlobal.h"
#include "platform/LocaleInfo.h"
#include "platform/PlaceKeeper.h"

#include <QFont>
#include <QWidget>
#include <cstdint>
#include <memory>
#include <optional>

class Printers;
class Prompt;
class QKeyEvent;
class QLineEdit;
class QScrollBar;
class QToolButton;
class QWheelEvent;
class QelVerticalScroll;
class SettingsStore;
class SheetFileDialog;
class SpreadFileDialog;

struct SheetServices {
    SettingsStore& settings;
    Prompt& prompt;
    MySpreadGlobal& global;
    QString application = QStringLiteral("Varnok");  // the settings' application name
    LocaleInfo locale = {};
    Printers* printers = nullptr;
    int twipsPerPixel = 15;
    SheetFileDialog* fileDialog = nullptr;  // nullptr: the editor's own open/save dialog
};

// The keyboard's place is the current cell (or the title being edited), kept by the window's
// PlaceKeeper: the editors are only the slots that show it while it is in view.
class cSheet : public QWidget, private KeyboardPlace {
    Q_OBJECT
public:
    explicit cSheet(SheetServices services, QWidget* parent = nullptr);
    ~cSheet() override;

    SheetModel& Model() { return model_; }
    const SheetModel& Model() const { return model_; }
    const GridView& View() const { return view_; }
    int FontSize() const { return fontSize_; }
    bool TitlesShown() const { return view_.TitlesShown; }

    // --- Display -------------------------------------------------------------------------
    void Refresh() { update(); }
    // The view at the bars' values after they moved by themselves (their arrows, track, thumb
    // or the wheel): the editors close, the cell editor leaving its keys with the grid.
    void SelectCu();
    // Moves the view, as far as the bars reach, to the first column and row given.
    void XYScroll(int32_t col, int32_t row);
    void PrintTable();
    void Layout();
    void FontZ_Click();
    void VScrollTable_KeyDown(int16_t& KeyCode, int16_t& Shift);

    // --- Editing ---------------------------------------------------------------------------
    // A press on the cell area at (x, y): opens the cell editor on the slot hit.
    void OpenCellAt(double x, double y, int16_t button = 1, int16_t shift = 0);
    // After a command of the main window: the view scrolls to the current cell where the
    // command left it out of view, and the cell editor opens on it, so that typing and the
    // editor's keys reach it as after a command's own key. A cell no scroll can show (past the
    // table's last column) leaves the focus with the grid, which still takes Ctrl+O and Ctrl+S.
    void FocusCurrentCell();
    // A box of the window's own (the find box) is done with the keys: they go back to the
    // current cell, or the title being edited, with the caret and selection it had there.
    void TakeKeysBack();
    void InsertRow();
    void DelRow();
    void InsertCol();
    void DelCol();
    void SetCellSz();
    void TitleOffs();
    // The first showing: the strips and displays as the settings last left them.
    void FirstShow();
    // The end of the control: the cell width is kept for the next run.
    void End();

    // --- Totals, sorting, find ---------------------------------------------------------------
    void AddTotals();
    void TotalOff();
    void SortRows(int16_t AZ);
    void FindCon(const QString& findText);

    // --- Files and printing --------------------------------------------------------------------
    // True when a file has replaced the table. Opening another file asks first about unsaved
    // changes of the table.
    bool LoadFile(const QString& SaveFileName = {});
    // True when the table was written.
    bool SaveFile(int16_t SaveNm = 0);
    // Unsaved changes: true when the table may be left (unchanged, saved at Yes, or No).
    bool MayLeave();
    DocumentChanges& Changes() { return changes_; }
    void PrintPage();

    // Children, for the main window and tests.
    QLineEdit* EditGrid() const { return editGrid_; }
    QLineEdit* RowTextEdit() const { return rowTextEdit_; }
    QLineEdit* ColTextEdit() const { return colTextEdit_; }
    QelVerticalScroll* VScrollTable() const { return vScroll_; }
    QScrollBar* HScrollTable() const { return hScroll_; }
    QToolButton* FontZ() const { return fontZ_; }
    // The whole text an editor edits: a long one shows only a part of it at a time.
    QString EditorText(const QLineEdit* editor) const;

signals:
    void Click();
    void DblClick();
    void KeyDown(int16_t& KeyCode, int16_t& Shift);
    void KeyPress(int16_t& KeyAscii);
    void KeyUp(int16_t& KeyCode, int16_t& Shift);
    void MouseDown(int16_t& Button, int16_t& Shift, float& X, float& Y);
    void MouseMove(int16_t& Button, int16_t& Shift, float& X, float& Y);
    void MouseUp(int16_t& Button, int16_t& Shift, float& X, float& Y);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    // The wheel over the grid, its editors and its scroll bars moves the view.
    void wheelEvent(QWheelEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CreateChildren();
    void ApplyFonts();
    void HideEditors();
    // The scroll bars' ranges and the vertical page from the table's extent and the view's size.
    void FollowExtent();
    // Moves the view to the first column and row given, as far as the bars reach, leaving the
    // editors where they stand: each caller moves or opens them itself.
    void ScrollTo(QPoint first);
    // The view at the bars' values, redrawn.
    void ShowFromBars();
    // A key meant for the current cell: the keeper hands it on, the cell brought into view and
    // its editor opened first.
    void KeyToCurrentCell(QKeyEvent& event);
    // The keeper's questions about the current cell.
    bool HasPlace() const override;
    bool PlaceGone() const override;
    bool ShowsPlace(const QWidget& widget) const override {
        return &widget == this || &widget == editGrid_ || &widget == rowTextEdit_ || &widget == colTextEdit_;
    }
    QWidget* WidgetShowingPlace() override;
    void FocusPlace(QWidget& widget) override;
    void BringPlaceIntoView() override { FocusCurrentCell(); }
    void FocusLeaving(QWidget& widget) override;
    void PlaceChosen(QWidget& widget) override;
    bool ActsWithoutPlace(const QKeyEvent& key) override;
    void Refuse() override;
    // A wheel turn; `overHorizontalBar`: a turn up or down over that bar moves the columns.
    void TurnWheel(const QWheelEvent& event, bool overHorizontalBar);
    QFont SurfaceFont(bool bold) const;

    // Drawing, one part each.
    // The start of a cell's text that its slot can show.
    QString SlotText(int col, int row) const;
    void DrawCells(class QPainter& p) const;
    void DrawColumnTitles(QPainter& p) const;
    void DrawRowTitles(QPainter& p) const;
    void DrawColumnTotals(QPainter& p) const;
    void DrawRowTotals(QPainter& p) const;
    void DrawGrandTotal(QPainter& p) const;

    // Editor keys.
    bool EditGridKeyDown(class QKeyEvent* event);
    void EditGridKeyUp(QKeyEvent* event);
    // `repeated`: the key's auto-repeat, which a command ignores.
    bool GridCommandKey(const KeyCodes::KeyArgs& k, bool repeated);
    bool RowTextKeyDown(QKeyEvent* event);
    // Ctrl+O and Ctrl+S in a title editor, on the vertical bar or on the grid itself, as in
    // the cell editor; true when handled.
    bool FileKey(const QKeyEvent& event);
    void ColumnTitlePress(double x);
    void RowTitlePress(double y);
    // The title being edited is the place: its editor opened again, the title scrolled into view.
    void ReopenTitle();
    // Scrolls the view the least that shows the row in a whole slot, and the cell editor with it.
    void BringRowWhole(int col, int row);
    void MoveUp();
    void MoveDown();
    void TabRight();
    void StepLeft();
    void RefillEditor();
    // A title editor opened by the user makes the current column's or row's title the place.
    enum class TitlePlace { None, Column, Row };
    // The caret and selection of the editor that has the keys (the cell's, or a title's), noted
    // with its cell and text before the editor loses them to a move (the toolkit drops a
    // selection as the focus leaves; a hidden editor is opened anew), so that it opens again
    // over the same cell or title as it was.
    struct KeptCaret {
        TitlePlace editor = TitlePlace::None;  // None: the cell editor
        int col = 0;
        int row = 0;
        QString text;
        SlicedLineEdit::Selection at;
    };
    SlicedLineEdit* EditorFor(TitlePlace place) const;
    // Notes the caret of `editor`, one of the three, where it is open.
    void NoteCaret(SlicedLineEdit* editor);
    // The same for whichever of the three has the window's focus, if any.
    void NoteFocusedCaret();
    // Puts `kept` back in its editor where it is open over the same cell or title and text.
    void PutBackCaret(const std::optional<KeptCaret>& kept);
    void FillEditGrid(const QString& text);
    // The user changed what an editor shows: its cell or title takes it at once, so that it
    // holds what was shown whichever key is released last, or after the focus has moved on.
    void StoreEdit(SlicedLineEdit* editor);
    // The cell lets go of the text it shares with `editor`, which is about to change it.
    void ReleaseEdited(const SlicedLineEdit* editor);
    void PassPageKey(int16_t keyCode);
    void CtrlFileKey(int16_t keyCode, int16_t shift);
    // The key a release ends, with Ctrl counted as held when it was held at the key's press:
    // the editor's Ctrl keys act on the release, and Ctrl is often let go first.
    KeyCodes::KeyArgs ReleasedKey(const QKeyEvent& event) const;

    SheetFileDialog& FileDialog();
    void ShowLoadedTable();
    // After anything that may have changed what a save writes.
    void NoteEdit() { changes_.Check(); }
    void ShowCaption(const QString& caption);

    SheetServices services_;
    SheetModel model_;
    // The view's first column and row are the bars' values, at every step: every move of the
    // view (keys, the wheel, the bars, commands) goes through the bars (ScrollTo, or their own
    // change into SelectCu), so each move starts from the place the user sees, and an editor
    // reopened at its place on screen opens on the cell the user moved to.
    GridView view_;
    int fontSize_ = 9;
    bool firstShown_ = false;
    int16_t ctrlPressedKey_ = 0;  // the key last pressed with Ctrl held, until its release
    WheelSteps wheelRows_;
    WheelSteps wheelCols_;

    SlicedLineEdit* editGrid_ = nullptr;
    SlicedLineEdit* rowTextEdit_ = nullptr;
    SlicedLineEdit* colTextEdit_ = nullptr;
    QelVerticalScroll* vScroll_ = nullptr;
    QScrollBar* hScroll_ = nullptr;
    QToolButton* fontZ_ = nullptr;
    PlaceKeeper* keeper_ = nullptr;
    bool handingKey_ = false;  // a key goes through the keeper to the current cell
    // Until the editor takes the focus again or opens on a cell chosen anew.
    std::optional<KeptCaret> keptCaret_;
    TitlePlace titlePlace_ = TitlePlace::None;
    // The cell the cell editor was last opened on, by the user or by a command: a title (row 0
    // or column 0) is the place only where it was opened, so, and a key that moved the current
    // row onto one (Home) leaves no place to type into.
    std::optional<QPoint> openedCell_;
    std::unique_ptr<SpreadFileDialog> ownDialog_;
    DocumentChanges changes_;
};
