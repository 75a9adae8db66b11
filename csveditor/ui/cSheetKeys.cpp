#include "controls/KeyCodes.h"
#include "controls/QelVerticalScroll.h"
#include "csveditor/ui/EditorTyping.h"
#include "csveditor/ui/cSheet.h"
#include "platform/HeldKeys.h"
#include "platform/PendingEvents.h"
#include "platform/Prompt.h"
#include "platform/TypingKey.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScrollBar>
#include <algorithm>
#include <utility>

namespace {
constexpr int16_t ShiftHeld = 1;
constexpr int16_t CtrlShift = 2;
// What the user may type into a cell, and into a title; one that already holds more keeps
// all of it.
constexpr qsizetype TypedLimit = 255;
constexpr qsizetype TitleLimit = 32767;
bool IsPageKey(int16_t code) { return code >= 33 && code <= 36; }
// The keys the vertical bar moves the current row with: the page keys, Up and Down.
bool IsBarKey(int16_t code) { return IsPageKey(code) || code == 38 || code == 40; }
// The keys of the cell editor's commands: Insert, and with Ctrl I, D, P, O and S.
bool IsCommandKey(int16_t code) { return code == 45 || code == 73 || code == 68 || code == 80 || code == 79 || code == 83; }
}  // namespace

// --- Presses -------------------------------------------------------------------------------------

void cSheet::mousePressEvent(QMouseEvent* event) {
    const QPointF at = event->position();
    // The total displays lie over the cell area and choose nothing: the place keeps its caret
    // and selection.
    if (view_.TotalsShown && (view_.BTotal().contains(at.toPoint()) || view_.CTotal().contains(at.toPoint()) ||
                              view_.Gtotal().contains(at.toPoint())))
        return;
    // A press anywhere else on the grid chooses: whatever it opens starts anew.
    keptCaret_.reset();
    // The title strips lie over the cell area and take their own presses.
    if (view_.TitlesShown && view_.TopLabels().contains(at.toPoint())) return ColumnTitlePress(at.x());
    if (view_.TitlesShown && view_.LeftLabels().contains(at.toPoint())) return RowTitlePress(at.y());
    const KeyCodes::MouseArgs a = KeyCodes::MouseArgsOf(*event);
    OpenCellAt(at.x(), at.y(), a.button, a.shift);
}

void cSheet::mouseMoveEvent(QMouseEvent* event) {
    KeyCodes::MouseArgs a = KeyCodes::MouseArgsOf(*event);
    emit MouseMove(a.button, a.shift, a.x, a.y);
}

void cSheet::mouseReleaseEvent(QMouseEvent* event) {
    KeyCodes::MouseArgs a = KeyCodes::MouseArgsOf(*event);
    emit MouseUp(a.button, a.shift, a.x, a.y);
    if (event->button() == Qt::LeftButton) emit Click();
}

void cSheet::mouseDoubleClickEvent(QMouseEvent*) { emit DblClick(); }

// --- The keyboard's place -------------------------------------------------------------------------

// A line box outside the grid (the find box) has the keys: the grid keeps no place meanwhile.
bool cSheet::HasPlace() const {
    const QWidget* focus = window()->focusWidget();
    return !focus || focus == window() || isAncestorOf(focus) || !qobject_cast<const QLineEdit*>(focus);
}

QWidget* cSheet::WidgetShowingPlace() {
    for (QLineEdit* editor : {static_cast<QLineEdit*>(editGrid_), static_cast<QLineEdit*>(colTextEdit_), static_cast<QLineEdit*>(rowTextEdit_)})
        if (editor->isVisible()) return editor;
    return nullptr;
}

// A title is the place where the user opened it, or the cell editor was opened on it (the
// titles hidden, a click on it); the current row moved onto one by a key of the vertical bar
// (Home) is no place to type into.
bool cSheet::PlaceGone() const {
    const int col = model_.CurCol(), row = model_.CurRow();
    if ((col != 0 && row != 0) || titlePlace_ != TitlePlace::None) return false;
    return openedCell_ != QPoint(col, row);
}

void cSheet::FocusPlace(QWidget& widget) {
    const std::optional<KeptCaret> kept = std::exchange(keptCaret_, std::nullopt);
    widget.setFocus(Qt::OtherFocusReason);
    PutBackCaret(kept);
}

void cSheet::FocusLeaving(QWidget& widget) {
    for (SlicedLineEdit* editor : {editGrid_, colTextEdit_, rowTextEdit_})
        if (&widget == editor) NoteCaret(editor);
}

SlicedLineEdit* cSheet::EditorFor(TitlePlace place) const {
    return place == TitlePlace::Column ? colTextEdit_ : place == TitlePlace::Row ? rowTextEdit_ : editGrid_;
}

void cSheet::NoteCaret(SlicedLineEdit* editor) {
    if (!editor->isVisible()) return;
    const TitlePlace which = editor == colTextEdit_ ? TitlePlace::Column : editor == rowTextEdit_ ? TitlePlace::Row : TitlePlace::None;
    keptCaret_ = KeptCaret{which, model_.CurCol(), model_.CurRow(), editor->Whole(), editor->WholeCaret()};
}

void cSheet::NoteFocusedCaret() {
    for (SlicedLineEdit* editor : {editGrid_, colTextEdit_, rowTextEdit_})
        if (window()->focusWidget() == editor) NoteCaret(editor);
}

void cSheet::PutBackCaret(const std::optional<KeptCaret>& kept) {
    if (!kept || kept->editor != titlePlace_ || kept->col != model_.CurCol() || kept->row != model_.CurRow()) return;
    SlicedLineEdit* editor = EditorFor(kept->editor);
    // A cell or title that shows another text now (a command changed it) is typed on at its end.
    if (!editor->isVisible() || editor->Whole() != kept->text) return;
    editor->PlaceWholeCaret(kept->at);
}

// A click on the grid outside its cells (a bar that takes no focus, a total) chooses no cell: the
// keys stay with the current one, and no editor shows a caret they do not reach meanwhile.
void cSheet::PlaceChosen(QWidget& widget) {
    if (&widget == this) keeper_->Restore();
}

// With no place, Ctrl+O and Ctrl+S still act, and the vertical bar's keys still move the
// current row, as they do from the bar.
bool cSheet::ActsWithoutPlace(const QKeyEvent& key) {
    if (FileKey(key)) return true;
    const KeyCodes::KeyArgs k = KeyCodes::KeyArgsOf(key);
    if (k.shift != 0 || !IsBarKey(k.keyCode)) return false;
    PassPageKey(k.keyCode);
    return true;
}

void cSheet::Refuse() { services_.prompt.TellRefused(); }

void cSheet::TakeKeysBack() {
    // Held on the window first, the keys are the grid's place again, and the keeper gives them
    // to the widget that shows it; an editor that has them now keeps its caret and selection.
    NoteFocusedCaret();
    keeper_->Hold();
    keeper_->Restore();
}

// Tab and Shift+Tab typed while the grid itself has the focus belong to the current cell, as
// every other key does (keyPressEvent), rather than take the focus on to the tool bar.
bool cSheet::focusNextPrevChild(bool next) {
    if (hasFocus()) return false;
    return QWidget::focusNextPrevChild(next);
}

// A key typed while the grid itself has the focus (a click outside its cells) is the current
// cell's; Ctrl+O and Ctrl+S act from anywhere. One an editor left, or one on its way to the cell
// already, is no cell's.
void cSheet::keyPressEvent(QKeyEvent* event) {
    if (FileKey(*event)) return;
    if (ChangesNextKeyOnly(event->key()) || handingKey_ || window()->focusWidget() != this) return QWidget::keyPressEvent(event);
    KeyToCurrentCell(*event);
}

void cSheet::OpenCellAt(double x, double y, int16_t button, int16_t shift) {
    // An editor opened anywhere but back over its cell (FocusCurrentCell) starts at the end.
    keptCaret_.reset();
    titlePlace_ = TitlePlace::None;
    float fx = static_cast<float>(x), fy = static_cast<float>(y);
    emit MouseDown(button, shift, fx, fy);
    rowTextEdit_->hide();
    colTextEdit_->hide();
    const std::optional<QPoint> slot = view_.SlotAt(x, y);
    if (!slot) return;
    editGrid_->hide();
    editGrid_->move(slot->x() + 1, slot->y() + 1);
    const int row = slot->y() / view_.RowHeight + view_.FirstRow;
    const int col = slot->x() / view_.CellWidth + view_.FirstCol;
    // A click past the allocated rows gives the table more rows rather than being lost.
    if (row + 1 > model_.RowCapacity())
        model_.GrowRowCapacity(std::max(row + 1, model_.RowCapacity() + SheetModel::NewRowCapacity));
    if (!model_.OpenCell(col, row)) return;
    openedCell_ = QPoint(col, row);
    // A row cut by the edge of the cell area is scrolled whole into view, as a spreadsheet
    // shows the cell it goes to: nothing is typed where it cannot be read. The cell is opened
    // first, so that the bar's range takes in a row the table grows by.
    if (!view_.ShowsRow(row)) BringRowWhole(col, row);
    FillEditGrid(model_.EditorText(col, row));
    const CellKind kind = model_.Kind(col, row);
    editGrid_->setAlignment(kind == CellKind::Number || kind == CellKind::Date ? Qt::AlignRight : Qt::AlignLeft);
    PrintTable();
    editGrid_->show();
    editGrid_->setFocus();
}

void cSheet::BringRowWhole(int col, int row) {
    FollowExtent();
    vScroll_->SetValue(view_.FirstShowing(col, row).y());
    if (const std::optional<QPoint> place = view_.SlotOf(col, row)) editGrid_->move(place->x() + 1, place->y() + 1);
}

void cSheet::FocusCurrentCell() {
    // The editor is opened anew below: where it stands open with the keys, its caret goes with it.
    NoteFocusedCaret();
    if (PlaceGone()) return keeper_->Hold();
    if (titlePlace_ != TitlePlace::None) {
        const std::optional<KeptCaret> kept = std::exchange(keptCaret_, std::nullopt);
        ReopenTitle();
        return PutBackCaret(kept);
    }
    const int col = model_.CurCol(), row = model_.CurRow();
    if (!view_.Shows(col, row)) {
        HideEditors();
        ScrollTo(view_.FirstShowing(col, row));
    }
    const std::optional<QPoint> slot = view_.SlotOf(col, row);
    if (!slot || !view_.Shows(col, row)) return keeper_->Hold();
    const std::optional<KeptCaret> kept = std::exchange(keptCaret_, std::nullopt);
    OpenCellAt(slot->x() + view_.CellWidth / 2.0, slot->y() + view_.RowHeight / 2.0);
    PutBackCaret(kept);
}

void cSheet::ReopenTitle() {
    const int col = model_.CurCol(), row = model_.CurRow();
    if (titlePlace_ == TitlePlace::Column) {
        int x0 = (col - view_.FirstCol) * view_.CellWidth;
        if (col < view_.FirstCol || x0 + view_.CellWidth > view_.GridWidth) {
            ScrollTo(QPoint(view_.FirstShowing(col, view_.FirstRow).x(), view_.FirstRow));
            x0 = (col - view_.FirstCol) * view_.CellWidth;
        }
        ColumnTitlePress(x0 + view_.CellWidth / 2.0);
    } else {
        int y0 = (row - view_.FirstRow) * view_.RowHeight;
        if (row < view_.FirstRow || y0 + view_.RowHeight > view_.GridHeight) {
            ScrollTo(QPoint(view_.FirstCol, view_.FirstShowing(view_.FirstCol, row).y()));
            y0 = (row - view_.FirstRow) * view_.RowHeight;
        }
        RowTitlePress(y0 + view_.RowHeight / 2.0);
    }
}

void cSheet::ColumnTitlePress(double x) {
    const std::optional<int> x0 = view_.ColumnStripSlot(x);
    if (!x0) return;
    titlePlace_ = TitlePlace::Column;
    // A title editor takes the place of an open cell editor, so typing goes to one cell only.
    editGrid_->hide();
    rowTextEdit_->hide();
    colTextEdit_->move(*x0 + 1, 1);
    model_.SetCurrentCell(*x0 / view_.CellWidth + view_.FirstCol, model_.CurRow());
    colTextEdit_->Open(model_.OwnText(model_.CurCol(), 0), TitleLimit);
    colTextEdit_->show();
    colTextEdit_->setFocus();
    PrintTable();
}

void cSheet::RowTitlePress(double y) {
    const std::optional<int> y0 = view_.RowStripSlot(y);
    if (!y0) return;
    titlePlace_ = TitlePlace::Row;
    const int row = *y0 / view_.RowHeight + view_.FirstRow;
    if (row > model_.RowCapacity()) return;
    editGrid_->hide();
    colTextEdit_->hide();
    rowTextEdit_->hide();
    rowTextEdit_->move(0, *y0 + 1);
    model_.SetCurrentCell(0, row);
    rowTextEdit_->Open(model_.OwnText(0, row), TitleLimit);
    rowTextEdit_->show();
    rowTextEdit_->setFocus();
    PrintTable();
}

// --- Keys ------------------------------------------------------------------------------------------

bool cSheet::eventFilter(QObject* watched, QEvent* event) {
    // The editor has the keys again with its caret as the toolkit left it: a note held on would
    // later put back a caret the user has moved since.
    if ((watched == editGrid_ || watched == rowTextEdit_ || watched == colTextEdit_) && event->type() == QEvent::FocusIn)
        keptCaret_.reset();
    // The wheel over the bars and the editors moves the view as over the grid: the toolkit's
    // bar would step a page at most and pass the turn on to the grid at its ends.
    if (event->type() == QEvent::Wheel) {
        TurnWheel(*static_cast<QWheelEvent*>(event), watched == hScroll_);
        return true;
    }
    const bool press = event->type() == QEvent::KeyPress;
    const bool release = event->type() == QEvent::KeyRelease;
    if (!press && !release) return QWidget::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    if (press) {
        const KeyCodes::KeyArgs k = KeyCodes::KeyArgsOf(*key);
        ctrlPressedKey_ = (k.shift & CtrlShift) != 0 ? k.keyCode : 0;
        if (watched == editGrid_ || watched == rowTextEdit_ || watched == colTextEdit_)
            static_cast<SlicedLineEdit*>(watched)->RevealFor(*key);
    }
    if (watched == editGrid_) {
        if (press) return EditGridKeyDown(key);
        if (!HeldKeys::Repeats(*key)) EditGridKeyUp(key);
        return false;
    }
    // A title keeps Tab and Shift+Tab: its strip has no next box to move on to, and the window's
    // chain would take the keys on to the bar or round to a tool that Space then presses.
    const bool title = watched == rowTextEdit_ || watched == colTextEdit_;
    if (press && title && (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab)) return true;
    if (press && watched == rowTextEdit_ && RowTextKeyDown(key)) return true;
    if (press && (watched == colTextEdit_ || watched == vScroll_) && FileKey(*key)) return true;
    // The bar keeps its scroll keys; any other key typed on it goes to the current cell, Enter,
    // Tab and Backspace as much as a character.
    if (press && watched == vScroll_ && !IsBarKey(KeyCodes::KeyArgsOf(*key).keyCode) && !ChangesNextKeyOnly(key->key())) {
        KeyToCurrentCell(*key);
        return true;
    }
    if (release && !HeldKeys::Repeats(*key) && (watched == rowTextEdit_ || watched == colTextEdit_)) PrintTable();
    return QWidget::eventFilter(watched, event);
}

bool cSheet::EditGridKeyDown(QKeyEvent* event) {
    KeyCodes::KeyArgs k = KeyCodes::KeyArgsOf(*event);
    emit KeyDown(k.keyCode, k.shift);
    if (GridCommandKey(k, HeldKeys::Repeats(*event))) return true;
    const QRect editor = editGrid_->geometry();
    switch (k.keyCode) {
    case 13:
        OpenCellAt(editor.left(), editor.top() + editor.height() + 10);
        return true;
    case 9:
        TabRight();
        return true;
    case 39:
        if (editGrid_->cursorPosition() < editGrid_->text().size()) break;
        TabRight();
        return true;
    case 37:
        if (editGrid_->cursorPosition() > 0) break;
        StepLeft();
        return true;
    case 38:
        MoveUp();
        return true;
    case 40:
        if (model_.CurRow() >= model_.LastRow()) break;
        MoveDown();
        return true;
    case 35:
    case 36:
        // With Shift, Home and End select to the start or end of the text.
        if (k.shift & ShiftHeld) break;
        PassPageKey(k.keyCode);
        return true;
    case 33:
    case 34:
        PassPageKey(k.keyCode);
        return true;
    default:
        break;
    }
    int16_t ascii = event->text().isEmpty() ? 0 : static_cast<int16_t>(event->text().at(0).unicode());
    if (ascii != 0) emit KeyPress(ascii);
    // Enter, Tab and Ctrl-D never reach the text.
    return ascii == 13 || ascii == 9 || ascii == 4;
}

void cSheet::TabRight() {
    const QRect editor = editGrid_->geometry();
    const double across = static_cast<double>(view_.GridWidth) / view_.CellWidth;
    // While the table goes on far enough right the view moves under the editor; the editor
    // moves on instead, until the next cell would be out of view.
    const bool tableGoesOn = model_.CurCol() < model_.LastCol() - (across - 2);
    const bool nextShown = view_.Shows(model_.CurCol() + 1, model_.CurRow());
    if ((tableGoesOn || !nextShown) && hScroll_->value() < hScroll_->maximum()) {
        HideEditors();
        ScrollTo(QPoint(view_.FirstCol + 1, view_.FirstRow));
        OpenCellAt(editor.left() + 10, editor.top() + 10);
    } else if (nextShown) {
        OpenCellAt(editor.left() + editor.width() + 10, editor.top() + 10);
    }
}

void cSheet::StepLeft() {
    const QRect editor = editGrid_->geometry();
    if (view_.FirstCol > 0) {
        HideEditors();
        ScrollTo(QPoint(view_.FirstCol - 1, view_.FirstRow));
        OpenCellAt(editor.left() + 10, editor.top() + 10);
    } else {
        OpenCellAt(editor.left() - 10, editor.top() + 10);
    }
}

void cSheet::MoveUp() {
    if (model_.CurRow() > 1) {
        model_.SetCurrentCell(model_.CurCol(), model_.CurRow() - 1);
        if (view_.FirstRow <= 0)
            editGrid_->move(editGrid_->x(), model_.CurRow() * view_.RowHeight + 1);
        else
            ScrollTo(QPoint(view_.FirstCol, view_.FirstRow - 1));
    }
    RefillEditor();
}

void cSheet::MoveDown() {
    model_.SetCurrentCell(model_.CurCol(), model_.CurRow() + 1);
    // The view moves under the editor while the table goes on, and also where the next slot
    // is cut by the edge of the cell area.
    const bool tableGoesOn = view_.FirstRow < model_.LastRow() - view_.GridHeight / std::max(view_.RowHeight, 1);
    if (tableGoesOn || !view_.ShowsRow(model_.CurRow()))
        ScrollTo(QPoint(view_.FirstCol, view_.FirstRow + 1));
    else
        editGrid_->move(editGrid_->x(), editGrid_->y() + view_.RowHeight);
    RefillEditor();
}

void cSheet::RefillEditor() {
    // The editor stays open and moves on with Up and Down: the cell it reaches is opened so.
    openedCell_ = QPoint(model_.CurCol(), model_.CurRow());
    PrintTable();
    FillEditGrid(model_.OwnText(model_.CurCol(), model_.CurRow()));
}

void cSheet::FillEditGrid(const QString& text) { editGrid_->Open(text, TypedLimit); }

QString cSheet::EditorText(const QLineEdit* editor) const { return static_cast<const SlicedLineEdit*>(editor)->Whole(); }

void cSheet::StoreEdit(SlicedLineEdit* editor) {
    if (editor == editGrid_) {
        EditorTyping::TypeCell(model_, model_.CurCol(), model_.CurRow(), editor->Whole(), editor->LastChange());
        AddTotals();
    } else if (editor == rowTextEdit_) {
        EditorTyping::TypeRowTitle(model_, model_.CurRow(), editor->Whole(), editor->LastChange());
    } else {
        EditorTyping::TypeColumnTitle(model_, model_.CurCol(), editor->Whole(), editor->LastChange());
    }
    changes_.Edited();
    PrintTable();
}

void cSheet::ReleaseEdited(const SlicedLineEdit* editor) {
    const int col = editor == rowTextEdit_ ? 0 : model_.CurCol();
    const int row = editor == colTextEdit_ ? 0 : model_.CurRow();
    model_.ReleaseShared(col, row, editor->Whole());
}

void cSheet::PassPageKey(int16_t keyCode) {
    vScroll_->setFocus();
    int16_t shift = 0;
    VScrollTable_KeyDown(keyCode, shift);
}

void cSheet::CtrlFileKey(int16_t keyCode, int16_t shift) {
    if (shift != CtrlShift) return;
    // Loading and saving run once the key has been handled, as from a click, so that their
    // progress window shows and the windows repaint; the key meanwhile ends as any other.
    if (keyCode == 79) PendingEvents::RunUnheld(this, [this] { LoadFile(); });
    if (keyCode == 83) PendingEvents::RunUnheld(this, [this] { SaveFile(0); });
}

KeyCodes::KeyArgs cSheet::ReleasedKey(const QKeyEvent& event) const {
    KeyCodes::KeyArgs k = KeyCodes::KeyArgsOf(event);
    if (ctrlPressedKey_ != 0 && k.keyCode == ctrlPressedKey_) k.shift |= CtrlShift;
    return k;
}

// Commands act as their key goes down, in the cell then open: Ctrl is often let go before the
// letter, and by the letter's release the editor may be on another cell. Each acts once per
// press: a key held a moment too long must not insert, delete or print again.
bool cSheet::GridCommandKey(const KeyCodes::KeyArgs& k, bool repeated) {
    if (k.shift != CtrlShift && k.keyCode != 45) return false;
    if (repeated) return IsCommandKey(k.keyCode);
    const QRect editor = editGrid_->geometry();
    if (k.keyCode == 73 || k.keyCode == 45) {
        InsertRow();
        OpenCellAt(editor.left(), editor.top() + 10);
    } else if (k.keyCode == 68) {
        DelRow();
        OpenCellAt(editor.left(), editor.top() + 10);
    } else if (k.keyCode == 80) {
        PrintPage();
    } else if (k.keyCode == 79 || k.keyCode == 83) {
        CtrlFileKey(k.keyCode, k.shift);
    } else {
        return false;
    }
    return true;
}

void cSheet::EditGridKeyUp(QKeyEvent* event) {
    KeyCodes::KeyArgs k = ReleasedKey(*event);
    emit KeyUp(k.keyCode, k.shift);
    // The cell took its text when it was typed (StoreEdit), so passing through a cell stores
    // nothing, and a release after Enter, Tab or an arrow cannot reach the next cell.
    AddTotals();
    PrintTable();
}

bool cSheet::RowTextKeyDown(QKeyEvent* event) {
    const KeyCodes::KeyArgs k = KeyCodes::KeyArgsOf(*event);
    // With Shift, Home and End select in the title instead.
    if (IsPageKey(k.keyCode) && !(k.shift & ShiftHeld)) {
        PassPageKey(k.keyCode);
        return true;
    }
    return FileKey(*event);
}

bool cSheet::FileKey(const QKeyEvent& event) {
    const KeyCodes::KeyArgs k = KeyCodes::KeyArgsOf(event);
    if (k.shift != CtrlShift || (k.keyCode != 79 && k.keyCode != 83)) return false;
    // A held key opens or saves once.
    if (!HeldKeys::Repeats(event)) CtrlFileKey(k.keyCode, k.shift);
    return true;
}
