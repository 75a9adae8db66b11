// The row controls: every edit or focus change writes straight into the journal.
#include "accounting/ui/EntryEditing.h"

#include "controls/CalanderForm.h"
#include "controls/KeyCodes.h"
#include "controls/QelVerticalScroll.h"
#include "accounting/model/ComboAutoComplete.h"
#include "platform/DateStyles.h"
#include "platform/HeldKeys.h"
#include "platform/PendingEvents.h"
#include "platform/TypingKey.h"
#include "accounting/model/RowEdits.h"
#include "accounting/model/RowValueParsing.h"
#include "accounting/model/StringTable.h"
#include "accounting/ui/EntryHelpTexts.h"
#include "accounting/ui/TAcount.h"
#include "accounting/ui/TypingSpot.h"
#include "accounting/ui/RowBoxLimits.h"
#include "controls/BoxText.h"
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>

namespace {

bool IsPagingKey(int key)
{
    return key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_PageUp || key == Qt::Key_PageDown;
}

// The character a row's box would enter for the key, which its check must see first: the box
// enters a character held with Alt too, so a typed character alone (TypesCharacter) would let
// Alt and a letter into a folio unchecked.
std::optional<QChar> TypedCharacter(const QKeyEvent* key)
{
    if (!LineBoxEnters(*key)) return std::nullopt;
    return key->text().at(0);
}

}  // namespace

// Setting the text drops the selection, so a box whose text is upper case already is left as
// it is: otherwise an edit that changes no letter would undo a selection just made.
void KeepUpperCase(QLineEdit* box)
{
    const QString upper = TypedEntryId(box->text());
    if (upper == box->text()) return;
    const int caret = box->cursorPosition();
    box->setText(upper);
    box->setCursorPosition(caret);
}

namespace {

bool IsCtrlShortcut(const QKeyEvent* key)
{
    return key->modifiers() == Qt::ControlModifier &&
           (key->key() == Qt::Key_D || key->key() == Qt::Key_S || key->key() == Qt::Key_O);
}

// Focus that comes and goes with the whole window (a message box, another program) is no
// move between the window's own controls.
bool IsWindowFocusChange(const QEvent* event)
{
    const auto reason = static_cast<const QFocusEvent*>(event)->reason();
    return reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason;
}

}  // namespace

EntryEditing::EntryEditing(TAcount& window, EntryEditingServices services)
    : w_(window), s_(std::move(services))
{
}

QChar EntryEditing::DecimalSeparator() const
{
    return s_.state.DecimalSeparator.isNull() ? s_.locale.decimalSeparator : s_.state.DecimalSeparator;
}

QChar EntryEditing::ThousandSeparator() const
{
    return s_.state.ThousandSeparator.isNull() ? s_.locale.groupSeparator : s_.state.ThousandSeparator;
}

bool EntryEditing::eventFilter(QObject* watched, QEvent* event)
{
    if (const auto it = controls_.constFind(watched); it != controls_.constEnd()) {
        if (RowEvent(static_cast<QWidget*>(watched), *it, event)) return true;
    } else if (CalanderForm* date = w_.Datetext(); date && watched == date->DateX()) {
        if (DateBoxEvent(event)) return true;
    } else if (const auto list = accountLists_.constFind(watched); list != accountLists_.constEnd()) {
        if (AccountListEvent(*list, event)) return true;
    } else if (watched == w_.Text1(1) || watched == w_.Text1(0)) {
        if (IdBoxEvent(watched == w_.Text1(1) ? 1 : 0, event)) return true;
    } else if (watched == w_.ScrollAcc() && event->type() == QEvent::KeyPress) {
        if (ScrollBarKey(static_cast<QKeyEvent*>(event))) return true;
    }
    return QObject::eventFilter(watched, event);
}

bool EntryEditing::RowEvent(QWidget* widget, const RowControl& control, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
        return KeyPress(control, static_cast<QKeyEvent*>(event));
    case QEvent::FocusIn:
        // A click into an inactive window reaches its box only when the window is activated,
        // so focus that comes with the window may well land on another row than the selected
        // one; that row must select its line before anything typed is written.
        if (!IsWindowFocusChange(event) || !w_.RowHoldsSelection(control.row)) FocusIn(control);
        return false;
    case QEvent::FocusOut:
        if (!IsWindowFocusChange(event)) FocusOut(control);
        return false;
    case QEvent::MouseButtonRelease: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        const bool click = mouse->button() == Qt::LeftButton && widget->rect().contains(mouse->position().toPoint());
        if (click && control.kind == Kind::DateLabel) DateLabel_Click(control.row);
        if (click && control.kind == Kind::Reconcile) Reconcile_Click(control.row);
        return false;
    }
    case QEvent::MouseMove:
        RowMouseMove(control);
        return false;
    default:
        return false;
    }
}

void EntryEditing::RowMouseMove(const RowControl& control)
{
    if (control.kind == Kind::Amount) {
        w_.CompShadow()->hide();
        w_.CalcShadow()->hide();
    }
    if (!w_.HelpMode()) return;
    switch (control.kind) {
    case Kind::JournalId:
        w_.Helper(EntryHelpTexts::JournalID());
        break;
    case Kind::Folio:
        w_.Helper(EntryHelpTexts::DebitFolio());
        break;
    case Kind::Amount:
        w_.Helper(EntryHelpTexts::DebitAmountText());
        break;
    case Kind::Note:
        w_.Helper(EntryHelpTexts::AccNote());
        break;
    default:
        break;
    }
}

bool EntryEditing::KeyPress(const RowControl& control, QKeyEvent* key)
{
    if (control.kind == Kind::DateLabel || control.kind == Kind::Reconcile) return false;
    if (control.kind == Kind::AccountName && (key->key() == Qt::Key_Left || key->key() == Qt::Key_Right)) return true;
    // The scroll bar takes the page keys from here on; the press that hands them over pages
    // too, once the box has been left and has written its line.
    if (IsPagingKey(key->key()) || key->key() == Qt::Key_End) {
        typing_->NoteBoxLeftForBar();
        w_.ScrollAcc()->setFocus(Qt::OtherFocusReason);
        w_.ScrollAcc_KeyDown(KeyCodes::FromQtKey(key->key()));
        return true;
    }
    if (CommandKey(key)) return true;
    const std::optional<QChar> typed = TypedCharacter(key);
    if (!typed) return false;
    switch (control.kind) {
    case Kind::Folio:
        return RefusedUnless(FolioBoxAccepts(*typed, DecimalSeparator()));
    case Kind::Amount:
        return RefusedUnless(AmountBoxAccepts(*typed, DecimalSeparator(), ThousandSeparator()));
    case Kind::Note:
        return RefusedUnless(NoteBoxAccepts(*typed), NoteSeparatorRefusedNotice);
    case Kind::AccountName:
        return DebitAccName_TypeAhead(control.row, key);
    default:
        return false;
    }
}

bool EntryEditing::RefusedUnless(bool accepted, const QString& reason)
{
    if (!accepted) s_.prompt.TellRefused(reason);
    return !accepted;
}

// The boxes write their lines as their texts change (TextEdited), so that a line holds what its
// box shows whatever the order in which keys come up: a key is often let go only after Tab,
// Enter or an arrow has moved the focus on, and its release then reaches another box.
void EntryEditing::TextEdited(const RowControl& control)
{
    switch (control.kind) {
    case Kind::JournalId: {
        QLineEdit* box = w_.JournalID(control.row);
        KeepUpperCase(box);
        WriteEntryId(s_.project, box->text());
        break;
    }
    case Kind::Folio:
        DebitFolio_Write(control.row);
        break;
    case Kind::Amount:
        DebitAmountText_Write(control.row);
        break;
    case Kind::Note:
        AccNote_Write(control.row);
        break;
    default:
        break;
    }
}

namespace {

// Keys that edit or leave a box, besides the characters it takes.
bool IsEditingKey(int key)
{
    return key == Qt::Key_Backspace || key == Qt::Key_Delete || key == Qt::Key_Return || key == Qt::Key_Enter;
}

}  // namespace

// The page keys leave the focus on the scroll bar, which types nothing: what the user types
// there goes to the caret's line, brought back into view, as after a wheel turn. Its own keys
// (the page and arrow keys) and Tab stay with the bar.
bool EntryEditing::ScrollBarKey(QKeyEvent* key)
{
    if (CommandKey(key)) return true;
    if (!TypesCharacter(*key) && !IsEditingKey(key->key())) return false;
    if (typing_->TypeFromBar(*key)) return true;
    if (TypesCharacter(*key)) s_.prompt.TellRefused();
    return false;
}

// A command key acts as its letter goes down, on the entry selected then: Ctrl is often let go
// before the letter, and by the letter's release the focus may be in another entry. A held
// letter repeats its press; a second delete would take the entry that moved into its place.
// Every box of the window takes the same keys, so that none of them swallows a save.
bool EntryEditing::CommandKey(QKeyEvent* key)
{
    if (!IsCtrlShortcut(key)) return false;
    if (!HeldKeys::Repeats(*key)) ShortcutKeys(key);
    return true;
}

void EntryEditing::ShortcutKeys(QKeyEvent* key)
{
    if (!IsCtrlShortcut(key)) return;
    // Saving and opening run once the key has been handled, as from the toolbar: their progress
    // windows paint, and the open dialog waits without keeping the key's handler running.
    if (key->key() == Qt::Key_D)
        DelEntry();
    else if (key->key() == Qt::Key_S && s_.saveProject)
        PendingEvents::RunUnheld(this, s_.saveProject);
    else if (key->key() == Qt::Key_O && s_.openProject)
        PendingEvents::RunUnheld(this, s_.openProject);
}

void EntryEditing::FocusIn(const RowControl& control)
{
    switch (control.kind) {
    case Kind::JournalId:
        JournalID_GotFocus(control.row);
        break;
    case Kind::Folio:
    case Kind::Amount:
        w_.EntryIsSel(control.row);
        break;
    case Kind::AccountName:
        w_.EntryIsSel(control.row);
        if (w_.HelpMode())
            w_.Helper(EntryHelpTexts::DebitAccName());
        break;
    case Kind::Note:
        AccNote_GotFocus(control.row);
        break;
    default:
        break;
    }
}

void EntryEditing::FocusOut(const RowControl& control)
{
    switch (control.kind) {
    case Kind::JournalId: {
        // Moving on into the date box keeps it shown.
        const QWidget* next = QApplication::focusWidget();
        if (!(next && w_.Datetext()->isAncestorOf(next))) w_.Datetext()->hide();
        break;
    }
    case Kind::Folio:
        DebitFolio_LostFocus(control.row);
        break;
    case Kind::Amount:
        DebitAmountText_LostFocus(control.row);
        break;
    case Kind::AccountName:
        DebitAccName_NameStep(control.row);
        break;
    case Kind::Note:
        w_.ExtraNotes(0)->hide();
        w_.ExtraNotes(1)->hide();
        break;
    default:
        break;
    }
}

void EntryEditing::ShowDateBoxOver(int row)
{
    CalanderForm* date = w_.Datetext();
    date->move(date->x(), w_.DateLabel(row)->y());
    const Project& p = s_.project;
    if (p.SelectedLine >= 0 && p.SelectedLine <= p.LastLine)
        date->ShowDay(p.JournalLines[static_cast<size_t>(p.SelectedLine)].EntryDate);
    date->show();
    date->raise();
}

void EntryEditing::JournalID_GotFocus(int row)
{
    w_.EntryIsSel(row);
    ShowDateBoxOver(row);
}

void EntryEditing::DateLabel_Click(int row)
{
    // The control that had the focus (another entry's date box, say) writes its line first.
    w_.Text1(1)->setFocus();
    w_.EntryIsSel(row);
    ShowDateBoxOver(row);
    w_.Datetext()->DateX()->setFocus();
}

QWidget* EntryEditing::OpenDateBoxOver(int row)
{
    if (row < 0 || row >= w_.ShownRowCount() || !w_.DateLabel(row)->isVisible()) return nullptr;
    w_.EntryIsSel(row);
    ShowDateBoxOver(row);
    return w_.Datetext()->DateX();
}

bool EntryEditing::DateBoxEvent(QEvent* event)
{
    if (event->type() == QEvent::KeyPress &&
        (CommandKey(static_cast<QKeyEvent*>(event)) || DateBoxTab(*static_cast<QKeyEvent*>(event))))
        return true;
    if (event->type() == QEvent::FocusIn && !IsWindowFocusChange(event)) {
        w_.Datetext()->SetFontBold(true);
    } else if (event->type() == QEvent::FocusOut && !IsWindowFocusChange(event)) {
        const QWidget* next = QApplication::focusWidget();
        if (!(next && w_.Datetext()->isAncestorOf(next))) DateLeave();
    }
    return false;
}

// The date box stands in the tab order where the date label it covers would, between its
// row's entry ID and account number boxes. The toolkit's own order would take Tab from it to
// whatever was made after the box and Shift+Tab to a button of the window's foot, where no
// command key acts.
bool EntryEditing::DateBoxTab(const QKeyEvent& key)
{
    if (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
    const bool back =
        key.key() == Qt::Key_Backtab || (key.key() == Qt::Key_Tab && (key.modifiers() & Qt::ShiftModifier));
    if (!back && key.key() != Qt::Key_Tab) return false;
    const int row = w_.CurrentRow();
    if (row < 0 || row >= w_.ShownRowCount() || w_.DateLabel(row)->y() != w_.Datetext()->y()) return false;
    QWidget* next = back ? static_cast<QWidget*>(w_.JournalID(row)) : static_cast<QWidget*>(w_.DebitFolio(row));
    if (!next->isVisible() || !next->isEnabled()) return false;
    next->setFocus(back ? Qt::BacktabFocusReason : Qt::TabFocusReason);
    return true;
}

void EntryEditing::DateBoxUpDown(int keyCode)
{
    CalanderForm* date = w_.Datetext();
    WriteSelectedLineDate(s_.project, date->Day());
    QelVerticalScroll* scroll = w_.ScrollAcc();
    // The scroll bar takes the keys from here on, as from the row boxes.
    typing_->NoteBoxLeftForBar();
    scroll->setFocus(Qt::OtherFocusReason);
    scroll->SetValue(scroll->Value() + (keyCode == 38 ? -1 : 1));
    DateLeave();
}

void EntryEditing::DateLeave()
{
    CalanderForm* date = w_.Datetext();
    if (!date->isVisible()) return;  // hiding the box below moves the focus away once more
    date->SetFontBold(false);
    date->SetForeColor(0);
    StoreBoxDate();
    date->JLostFocus();
    date->hide();
}

void EntryEditing::DatePicked()
{
    // A day picked in the grid dates the entry at once, as a typed one does when the box is
    // left; the box stays over the entry with the focus in its text.
    if (w_.Datetext()->isVisible()) StoreBoxDate();
}

void EntryEditing::StoreTypedBox()
{
    // The window's own focus child: a window in the back, or closed by the window manager
    // while another program is active, still knows which box the user was typing in.
    const QWidget* focus = w_.focusWidget();
    if (!focus) return;
    CalanderForm* date = w_.Datetext();
    if (date->isVisible() && date->isAncestorOf(focus)) {
        StoreBoxDate();
        return;
    }
    // The ID, account number, amount and note boxes wrote their lines as they were typed in;
    // a name typed into the account box takes its account as the box is left.
    const RowControl* control = RowControlOf(focus);
    if (control && control->kind == Kind::AccountName) DebitAccName_NameStep(control->row);
}

void EntryEditing::DropDateBox()
{
    // Hidden without its leave step, whose store would write into the new project's lines.
    w_.Datetext()->hide();
}

const EntryEditing::RowControl* EntryEditing::RowControlOf(const QWidget* widget) const
{
    for (; widget && widget != &w_; widget = widget->parentWidget())
        if (const auto it = controls_.constFind(const_cast<QWidget*>(widget)); it != controls_.constEnd()) return &*it;
    return nullptr;
}

void EntryEditing::StoreBoxDate()
{
    CalanderForm* date = w_.Datetext();
    const DateBoxLeave leave = LeaveDateBox(s_.project, date->Day());
    if (leave.invalid) w_.Helper(QStringLiteral("Invalid Date"));
    date->ShowDay(leave.date);
    w_.DateLabel(w_.CurrentRow())->setText(date->Text());
}

// A text that is no account number (one pasted in) is no account: the line takes none rather
// than the number its text starts with.
void EntryEditing::DebitFolio_Write(int row)
{
    const Currency folio = FolioOfTypedText(w_.DebitFolio(row)->text(), DecimalSeparator()).value_or(Currency());
    WriteFolio(s_.project, folio);
    w_.DebitAccName(row)->setEditText(s_.project.Chart.AccountNameOfFolio(folio));
}

void EntryEditing::DebitFolio_LostFocus(int row)
{
    QLineEdit* box = w_.DebitFolio(row);
    const QString text = box->text();
    const std::optional<Currency> folio = FolioOfTypedText(text, DecimalSeparator());
    if (!folio) s_.prompt.TellRefused();
    if (!folio || (!folio->IsZero() && s_.project.Chart.AccountNameOfFolio(*folio).isEmpty()))
        w_.Helper(text + QStringLiteral(" - ") + LoadResString(291));
    // The line took no account for a text that is none: the box shows so, as an amount box does.
    if (!folio) box->clear();
}

void EntryEditing::DebitAccName_NameStep(int row)
{
    s_.project.EditingEntry = 0;
    const Currency folio = s_.project.Chart.FolioOfAccountName(w_.DebitAccName(row)->currentText());
    if (folio.IsZero()) return;
    WriteFolio(s_.project, folio);
    ShowUncut(w_.DebitFolio(row), FolioBoxText(folio, DecimalSeparator(), s_.project.DashFolios != 0), RowBoxLimit::Folio);
}

bool EntryEditing::DebitAccName_TypeAhead(int row, QKeyEvent* key)
{
    QComboBox* combo = w_.DebitAccName(row);
    QLineEdit* edit = combo->lineEdit();
    QStringList items;
    for (int i = 0; i < combo->count(); ++i) items << combo->itemText(i);
    const int start = edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition();
    const int length = static_cast<int>(edit->selectedText().size());
    const AutoCompleteOutcome outcome = ComboAutoComplete(edit->text(), start, length, key->text().at(0).unicode(), items);
    if (outcome.keyPassesThrough) return false;
    if (outcome.itemFound) {
        s_.state.AutoCompleteBusy = 1;
        combo->setCurrentIndex(outcome.itemIndex);
        if (!combo->view()->isVisible()) combo->showPopup();
        combo->view()->setCurrentIndex(combo->model()->index(outcome.itemIndex, 0));
        edit->setText(outcome.text);
        edit->setSelection(outcome.selectionStart, outcome.selectionLength);
        s_.state.AutoCompleteBusy = 0;
        // Picking an item by typing is a click on it.
        DebitAccName_NameStep(row);
    } else {
        // No account's name goes on so: the list shows the names there are.
        s_.prompt.TellRefused();
    }
    return true;
}

// While the list is dropped down it has the keyboard: typing goes on completing in the box.
bool EntryEditing::AccountListEvent(int row, QEvent* event)
{
    if (event->type() != QEvent::KeyPress) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Backspace) {
        QApplication::sendEvent(w_.DebitAccName(row)->lineEdit(), key);
        return true;
    }
    if (!TypedCharacter(key)) return false;
    return DebitAccName_TypeAhead(row, key);
}

void EntryEditing::DebitAmountText_Write(int row)
{
    QLineEdit* box = w_.DebitAmountText(row);
    // A stored amount may be shown longer than the keys may type; an edit of it that no amount
    // can hold is undone, which writes the amount before it back.
    if (AmountOutOfRange(box->text(), DecimalSeparator(), ThousandSeparator())) {
        box->undo();
        return;
    }
    // A text that is no amount by the locale's rules, "12.50" where "." groups thousands or a
    // figure still being typed, holds none: never the figures before the separator.
    WriteAmount(s_.project, AmountOfTypedText(box->text(), DecimalSeparator(), ThousandSeparator()).value_or(Currency()));
}

// A figure left unfinished ("12.50" where "." groups thousands and "," is the decimal
// separator) is refused as the box is left: the sound, the figure named as typed, and the box
// shows what the line holds, no amount.
void EntryEditing::DebitAmountText_LostFocus(int row)
{
    QLineEdit* box = w_.DebitAmountText(row);
    const QString text = box->text();
    if (AmountOfTypedText(text, DecimalSeparator(), ThousandSeparator())) return;
    s_.prompt.TellRefused();
    w_.Helper(text + QStringLiteral(" - ") + UnreadAmountNotice(DecimalSeparator(), ThousandSeparator()));
    box->clear();
}

void EntryEditing::AccNote_GotFocus(int row)
{
    s_.state.NoteRow = static_cast<int16_t>(row);
    w_.EntryIsSel(row);
    const Project& p = s_.project;
    s_.state.ExtendedNote = p.EntryLastLine >= 0 && p.EntryLastLine <= p.LastLine
                                ? ExtendedNoteOf(p.JournalLines[static_cast<size_t>(p.EntryLastLine)].Notes)
                                : QString();
    w_.CompoundEntry(1)->hide();
    w_.CompoundEntry(2)->hide();
    w_.CalcCompound()->hide();
    const QLineEdit* note = w_.AccNote(row);
    for (int k = 0; k < 2; ++k) {
        QWidget* image = w_.ExtraNotes(k);
        image->move(note->geometry().right() - image->width(), note->y() + (note->height() - image->height()) / 2);
        image->show();
        image->raise();
    }
}

void EntryEditing::AccNote_Write(int row)
{
    // A "_" pasted into the box would be taken for the start of the extended note.
    QLineEdit* box = w_.AccNote(row);
    if (box->text().contains(u'_')) {
        const int caret = box->cursorPosition();
        box->setText(box->text().remove(u'_'));
        box->setCursorPosition(caret);
        s_.prompt.TellRefused(NoteSeparatorRefusedNotice);
    }
    WriteEntryNotes(s_.project, box->text(), s_.state.ExtendedNote);
}
