// The calculator window's event handlers: each hands the event to the tape and shows the
// state that comes back.
#include "calculator/ui/Rolling_Caculator.h"

#include "calculator/ui/RowDisplay.h"
#include "calculator/ui/TapeJob.h"
#include "controls/BoxText.h"
#include "platform/ButtonKeys.h"
#include "platform/TypingKey.h"
#include "controls/KeyCodes.h"
#include "controls/QelVerticalScroll.h"
#include "controls/RefusedInput.h"
#include "controls/SuperButton.h"
#include "platform/Clipboard.h"
#include "platform/HeldKeys.h"
#include "platform/PendingEvents.h"
#include "platform/Prompt.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <algorithm>

namespace {

const QColor NegativeInk(192, 0, 0);

// A selection goes back with the caret at the end it was at.
void PlaceCaret(QLineEdit& box, int caret, int selectionStart, int selectionLength) {
    if (selectionLength > 0) {
        if (caret == selectionStart) box.setSelection(selectionStart + selectionLength, -selectionLength);
        else box.setSelection(selectionStart, selectionLength);
    } else if (caret >= 0) {
        box.setCursorPosition(caret);
    }
}

QColor RowBack(TapeRowView::Back back) {
    switch (back) {
    case TapeRowView::Back::Focused: return QColor(249, 249, 249);
    case TapeRowView::Back::Memory: return QColor(255, 224, 192);
    default: return QColor(255, 255, 255);
    }
}

void SetBaseAndText(QWidget* box, const QColor& base, const QColor& text) {
    QPalette palette = box->palette();
    palette.setColor(QPalette::Base, base);
    palette.setColor(QPalette::Text, text);
    box->setPalette(palette);
}

constexpr char16_t Del = 127;

// The character a key press types, as a row's key filter sees it: Enter, Backspace and the
// copy and paste keys included; nothing for keys that type nothing. Delete carries the DEL
// character as its text, yet it is an editing key like the arrows, left to the box. It hands the
// tape its commands with its characters, so it is the row's own, wider than a typed character.
QChar TypedCharacter(const QKeyEvent& event) {
    switch (event.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return u'\r';
    case Qt::Key_Backspace: return u'\b';
    default: break;
    }
    if (event.modifiers() & Qt::ControlModifier) {
        if (event.key() == Qt::Key_C) return QChar(3);
        if (event.key() == Qt::Key_V) return QChar(22);
        if (event.key() >= Qt::Key_A && event.key() <= Qt::Key_Z) return QChar(event.key() - Qt::Key_A + 1);
        return {};
    }
    const QString text = event.text();
    return text.isEmpty() || text.front() == Del ? QChar() : text.front();
}


// A key typed on the scroll bar that belongs to the rows: all but the keys that move the focus
// on and those that only combine.
bool KeyForTheRows(const QKeyEvent& key) {
    return !ChangesNextKeyOnly(key.key()) && key.key() != Qt::Key_Tab && key.key() != Qt::Key_Backtab;
}

}  // namespace

int Rolling_Caculator::RowOf(QObject* watched) const {
    for (size_t i = 0; i < calAmount_.size(); ++i)
        if (calAmount_[i] == watched) return static_cast<int>(i);
    return -1;
}

bool Rolling_Caculator::eventFilter(QObject* watched, QEvent* event) {
    if (inputPaused_ && DropsInput(watched, event)) return true;
    if (event->type() == QEvent::KeyPress) NoteKeyPress(watched, *static_cast<QKeyEvent*>(event));
    const int row = RowOf(watched);
    if (row >= 0) return RowEvent(row, event);
    if (event->type() == QEvent::KeyPress && IsKeypadKey(watched) &&
        ButtonKeys::Of(*static_cast<QKeyEvent*>(event)) == ButtonKeys::Meaning::Refuse)
        return TypeInCaretRow(static_cast<QKeyEvent*>(event));
    // The bar takes the focus when clicked; what is typed next goes on in the caret's row.
    if (watched == scrollNum_ && event->type() == QEvent::KeyPress && KeyForTheRows(*static_cast<QKeyEvent*>(event)))
        return TypeInCaretRow(static_cast<QKeyEvent*>(event));
    if (watched == totalAmount_ && Reduced()) {
        // The reduced total is read only and copied from; a character typed there is told.
        if (event->type() == QEvent::KeyPress && TypesCharacter(*static_cast<QKeyEvent*>(event)))
            services_.prompt.TellRefused();
        return false;
    }
    if (watched == totalAmount_) {
        if (event->type() == QEvent::FocusIn) controller_->TotalGotFocus();
        if (event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            KeyCodes::KeyArgs k = KeyCodes::KeyArgsOf(*key);
            emit TotalAmountKeyDown(k.keyCode, k.shift);
            // The total box takes no characters; during a game its keys shoot.
            if (!game_.Running() && TypesCharacter(*key)) services_.prompt.TellRefused();
            return true;
        }
        return false;
    }
    if (event->type() == QEvent::FocusOut) {
        for (SuperButton* key : memoryRc_) {
            if (watched == key) {
                controller_->MemoryKeyLostFocus();
                ShowTape();
            }
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

// A fresh press starts anew; a keypad key that takes the press (Space, Return) has answered
// for the whole of it.
void Rolling_Caculator::NoteKeyPress(QObject* watched, const QKeyEvent& key) {
    if (HeldKeys::Repeats(key)) return;
    heldKeyTold_ = IsKeypadKey(watched) && ButtonKeys::Of(key) == ButtonKeys::Meaning::Press ? key.key() : 0;
}

// A held key that the row refuses rings once, on its press or on the first repeat refused, not
// on each repeat.
void Rolling_Caculator::TellRowRefusal(const QKeyEvent& key) {
    const std::optional<QString> refusal = controller_->TakeRefusal();
    if (!refusal) return;
    if (HeldKeys::Repeats(key) && key.key() == heldKeyTold_) return;
    heldKeyTold_ = key.key();
    services_.prompt.TellRefused(*refusal);
}

// The keys that act on the caret's element: the keypad, Pi, the memory keys and the function
// buttons. A key typed while one of them holds the focus, other than those that press it, is
// the caret's element's.
bool Rolling_Caculator::IsKeypadKey(QObject* watched) const {
    const auto among = [watched](const std::vector<SuperButton*>& keys) {
        return std::find(keys.begin(), keys.end(), watched) != keys.end();
    };
    return watched == pieValue_ || among(calCButton_) || among(memoryRc_) || among(stific_);
}

// The keeper holds the keys and hands this one on as it does every key typed while it holds:
// to the row showing the caret's element, brought back into view first; where the element is
// gone, the key is refused.
bool Rolling_Caculator::TypeInCaretRow(QKeyEvent* key) {
    keeper_->Hold();
    QCoreApplication::sendEvent(this, key);
    return true;
}

bool Rolling_Caculator::HasPlace() const { return !controller_->TotalFocused() && !game_.Running(); }

bool Rolling_Caculator::PlaceGone() const {
    return controller_->CaretElement() < 0 || controller_->CaretElement() >= controller_->TapeData().Length();
}

QWidget* Rolling_Caculator::WidgetShowingPlace() {
    return controller_->CaretShown() ? CalAmount(controller_->CaretElement() - controller_->ScrollValue()) : nullptr;
}

void Rolling_Caculator::FocusPlace(QWidget&) {
    controller_->FocusCaretRow();
    ShowTape();
}

void Rolling_Caculator::BringPlaceIntoView() {
    controller_->BringCaretBack();
    ShowTape();
}

void Rolling_Caculator::Refuse() { services_.prompt.TellRefused(); }

// The toolkit drops a box's selection as the focus leaves it: the caret's place keeps both as
// the user left them, for the focus to bring back after a click on the bar or a button.
void Rolling_Caculator::FocusLeaving(QWidget& widget) {
    const int row = RowOf(&widget);
    if (row < 0 || row != controller_->CurTapeRow() || !controller_->CaretIn(row)) return;
    const QLineEdit* box = CalAmount(row);
    controller_->RowCaretMoved(row, box->cursorPosition());
    controller_->RowSelectionChanged(row, box->selectionStart(), box->selectionLength());
}

bool Rolling_Caculator::RowEvent(int row, QEvent* event) {
    QLineEdit* box = CalAmount(row);
    switch (event->type()) {
    case QEvent::FocusIn:
        controller_->RowFocused(row, box->cursorPosition());
        // Back from a menu or another window, the box still shows the selection it had.
        if (box->hasSelectedText()) controller_->RowSelectionChanged(row, box->selectionStart(), box->selectionLength());
        ShowTape();
        return false;
    case QEvent::MouseButtonPress:
        // A click chooses the element the row shows now, even in the box that had the caret.
        box->event(event);
        controller_->RowFocused(row, box->cursorPosition());
        ShowTape();
        return true;
    case QEvent::KeyPress: {
        auto* key = static_cast<QKeyEvent*>(event);
        // A box is a slot: after a scroll it may show another element than the caret's.
        if (!ChangesNextKeyOnly(key->key()) && !controller_->CaretIn(row)) return TypeInCaretRow(key);
        keysDown_[key->key()] = row;
        const int16_t code = KeyCodes::FromQtKey(key->key());
        if (controller_->RowKeyDown(row, code)) {
            ShowTape();
            return true;
        }
        const QChar typed = TypedCharacter(*key);
        const int caret = controller_->CaretPos();
        if (typed.isNull()) {
            if (key->key() == Qt::Key_Delete) controller_->RowEditing(row, RowEdit::DeletesForward);
            PutCaretWhereTheKeyActs(*box, caret);
            return false;
        }
        if (HeldKeys::Repeats(*key) && RowKeyActsOnce(typed)) return true;
        const bool take = controller_->RowKeyPress(row, typed);
        if (take) {
            PutCaretWhereTheKeyActs(*box, caret);
            box->event(event);
        }
        TellRowRefusal(*key);
        ShowTape();
        return true;
    }
    case QEvent::KeyRelease: {
        // A key pressed in another row (Enter, an arrow or an operator moved on before the key
        // was let go) has nothing to store here: the row it was typed in holds its text already.
        // A key pressed here may have scrolled another element into the box: the tape stores
        // only what was typed into the row since its element was shown.
        const int qtKey = static_cast<QKeyEvent*>(event)->key();
        const auto pressed = keysDown_.find(qtKey);
        const bool pressedHere = pressed != keysDown_.end() && pressed->second == row;
        if (pressed != keysDown_.end()) keysDown_.erase(pressed);
        const int16_t code = KeyCodes::FromQtKey(qtKey);
        if (code > 0 && pressedHere) {
            controller_->RowKeyUp(row, box->cursorPosition());
            ShowTape();
        }
        return false;
    }
    default: return false;
    }
}

void Rolling_Caculator::PutCaretWhereTheKeyActs(QLineEdit& box, int caretBefore) {
    const int at = controller_->CaretPos();
    if (at != caretBefore && !box.hasSelectedText()) box.setCursorPosition(at);
}

void Rolling_Caculator::ApplyRow(int i) {
    const TapeRowView& view = controller_->Row(i);
    TapeRowView& shown = shownRows_[static_cast<size_t>(i)];
    QLineEdit* box = CalAmount(i);
    if (box->text() != view.text) ShowUncut(box, view.text, RowBoxMaxLength);
    if (shown.negativeInk != view.negativeInk || shown.back != view.back || !box->property("drawn").toBool()) {
        const QColor ink = Reduced() ? QColor(255, 0, 0) : NegativeInk;
        SetBaseAndText(box, RowBack(view.back), view.negativeInk ? ink : QColor(Qt::black));
        box->setProperty("drawn", true);
    }
    SuperButton* op = Op(i);
    const QString caption = view.op.isNull() ? QString() : QString(view.op);
    if (op->Caption() != caption) op->SetCaption(caption);
    if (op->RenderColor() != OperatorColour(view.op)) op->SetRenderColor(OperatorColour(view.op));
    shown = view;
}

void Rolling_Caculator::ShowTape() {
    if (showing_) return;
    showing_ = true;
    for (int i = 0; i < controller_->RowControls(); ++i) ApplyRow(i);
    if (totalOverride_ && controller_->TotalRuns() != overrideRun_) totalOverride_.reset();
    const QString total = totalOverride_.value_or(controller_->TotalText());
    if (totalAmount_->text() != total) totalAmount_->setText(total);
    SetBaseAndText(totalAmount_, controller_->TotalMemoryBack() ? QColor(255, 224, 192) : QColor(Qt::white),
                   controller_->TotalInk() == TotalBox::Ink::NegativeRed ? NegativeInk : QColor(Qt::black));
    if (mBuff_) mBuff_->setText(controller_->MemoryCaption());
    if (scrollNum_->ValueMax() != controller_->ScrollMax()) scrollNum_->SetValueMax(controller_->ScrollMax());
    if (scrollNum_->Value() != controller_->ScrollValue()) scrollNum_->SetValue(controller_->ScrollValue());
    showing_ = false;
    ApplyFocus();
    if (const std::optional<QString> refusal = controller_->TakeRefusal()) services_.prompt.TellRefused(*refusal);
}

void Rolling_Caculator::ApplyFocus() {
    const std::optional<FocusRequest> request = controller_->TakeFocusRequest();
    if (!request || request->row < 0 || request->row >= controller_->RowControls()) return;
    QLineEdit* box = CalAmount(request->row);
    box->setFocus(Qt::OtherFocusReason);
    PlaceCaret(*box, request->caret, request->selectionStart, request->selectionLength);
}

// The bar, the wheel or a click on the bar moved the tape: the focus goes with the caret's
// element, to the row showing it, or, where none does, the keeper holds the keys for it.
// The wheel's turn reaches the bar, not the keeper, so the keeper is asked here.
void Rolling_Caculator::ScrollNum_Change() {
    controller_->ScrollChanged(scrollNum_->Value());
    ShowTape();
    if (keeper_) keeper_->Restore();
}

void Rolling_Caculator::Op_Click(int index) {
    controller_->OpClicked(index);
    ShowTape();
}

void Rolling_Caculator::CalC_Button_Click(int index) {
    if (game_.Running()) {
        // During a game the keypad only shoots.
        if (game_.ShootKeypad(index)) ShowGameDigits();
        return;
    }
    controller_->Keypad(static_cast<KeypadKey>(index));
    ShowTape();
}

void Rolling_Caculator::PieValue_Click() {
    controller_->Pi();
    ShowTape();
}

void Rolling_Caculator::MemoryRc_Click(int index) {
    switch (index) {
    case 0: controller_->MemoryPlus(); break;
    case 1: controller_->MemoryRecall(); break;
    default: controller_->MemoryEquals(); break;
    }
    // The keys go on in the caret's row, as after a keypad key; while the total box had the
    // focus, the memory key keeps it, and the total its memory look until it loses it.
    if (!controller_->TotalFocused()) controller_->FocusCaretRow();
    ShowTape();
}

void Rolling_Caculator::Clear_Total_Click() {
    controller_->SetWindowVisible(isVisible());
    controller_->ClearAll();
    ShowTape();
}

void Rolling_Caculator::C_m_Click() {
    services_.clipboard.Clear();
    services_.clipboard.SetText(controller_->CopyNumbers());
}

// The tape's jobs may be chosen from the menu by key: they run once the key has been handled,
// so that their progress windows paint.
void Rolling_Caculator::P_m_Click() {
    if (PendingEvents::QueuedWhileHeld(this, [this] { P_m_Click(); })) return;
    controller_->SetWindowVisible(isVisible());
    const QString text = services_.clipboard.Text();
    {
        TapeJob job(this, QStringLiteral("Pasting numbers..."), services_.screen);
        controller_->PasteNumbers(text, job.Progress());
    }
    ShowTape();
}

void Rolling_Caculator::SortNm_Click() {
    if (PendingEvents::QueuedWhileHeld(this, [this] { SortNm_Click(); })) return;
    {
        TapeJob job(this, QStringLiteral("Sorting numbers..."), services_.screen);
        controller_->SortNumbers(job.Progress());
    }
    ShowTape();
}

void Rolling_Caculator::dp1_Click(int index) {
    dp1(index)->setChecked(true);
    controller_->SetDecimals(index);
    ShowTape();
}

void Rolling_Caculator::CalcFuntions_Click(int index) {
    calcFuntions_[index]->setChecked(true);
    const auto mode = static_cast<TotalMode>(index);
    if (mode == TotalMode::Mean || mode == TotalMode::Mode) {
        if (PendingEvents::QueuedWhileHeld(this, [this, index] { CalcFuntions_Click(index); })) return;
        // Both sort a copy of the whole tape.
        TapeJob job(this, QStringLiteral("Sorting numbers..."), services_.screen);
        controller_->SetTotalMode(mode, job.Progress());
    } else {
        controller_->SetTotalMode(mode);
    }
    ShowTape();
}
