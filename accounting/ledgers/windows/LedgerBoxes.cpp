/*
 * Implements the shared behaviour of the ledger windows' date, folio and account boxes, and also
 * gives the journal's date range and a box's focus look. WatchLedgerBoxes makes the window the
 * event filter of those boxes. The window's filter then hands each event to FilterLedgerBoxEvent,
 * which turns focus changes and key presses into calls on the window's LedgerBoxEvents answers.
 * AccountBoxTypeAhead and RefuseFolioKey serve those key answers, telling refused keys through the
 * Prompt.
 */
#include "accounting/ledgers/windows/LedgerBoxes.h"

#include "accounting/ledgers/windows/ReportKeys.h"
#include "accounting/model/ComboAutoComplete.h"
#include "accounting/model/ProgramState.h"
#include "accounting/model/Project.h"
#include "controls/CalanderForm.h"
#include "controls/KeyCodes.h"
#include "controls/RefusedInput.h"
#include "platform/HeldKeys.h"
#include "platform/Prompt.h"
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <algorithm>

bool AccountBoxTypeAhead(QComboBox& box, ProgramState& state, int keyAscii, Prompt& prompt)
{
    QLineEdit* edit = box.lineEdit();
    QStringList items;
    for (int i = 0; i < box.count(); ++i)
        items << box.itemText(i);
    // With text selected, completion starts at the selection and replaces it. Otherwise it starts
    // at the caret with length 0. For example, "Cash" with "sh" selected gives start 2 and length
    // 2.
    const int start = edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition();
    const int length = static_cast<int>(edit->selectedText().size());
    const AutoCompleteOutcome outcome = ComboAutoComplete(edit->text(), start, length, keyAscii, items);
    if (outcome.keyPassesThrough)
        return false;
    if (outcome.itemFound) {
        // AutoCompleteBusy stays 1 while the index, text and selection are set, and drops to 0
        // after. The selection comes last because setText clears any selection.
        state.AutoCompleteBusy = 1;
        box.setCurrentIndex(outcome.itemIndex);
        edit->setText(outcome.text);
        edit->setSelection(outcome.selectionStart, outcome.selectionLength);
        state.AutoCompleteBusy = 0;
    } else {
        // The list shows the names there are.
        prompt.TellRefused();
    }
    return true;
}

void ShowNoAccount(QComboBox& box)
{
    box.setCurrentIndex(-1);
    box.setEditText(QString());
}

bool RefuseFolioKey(int keyAscii, QChar decimalSeparator, Prompt& prompt)
{
    if (FolioBoxTakes(keyAscii, decimalSeparator))
        return false;
    // Enter and Backspace are no characters the box could hold.
    if (keyAscii >= 0x20)
        prompt.TellRefused();
    return true;
}

bool RepeatsHeldReturn(const QEvent& event)
{
    if (event.type() != QEvent::KeyPress)
        return false;
    const auto& key = static_cast<const QKeyEvent&>(event);
    return (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) && HeldKeys::Repeats(key);
}

bool NamesAccount(const QComboBox& account, const ChartOfAccounts& chart)
{
    return !chart.FolioOfAccountName(account.currentText()).IsZero();
}

void FillAccountBox(QComboBox& box, QStringList names)
{
    names.sort();
    box.clear();
    box.addItems(names);
    box.setCurrentIndex(-1);
    box.setEditText(QString());
}

std::optional<std::pair<DateSerial, DateSerial>> JournalDateRange(const Project& p)
{
    // The last index read is bounded by both LastLine and JournalUpperBound. When that bound is
    // negative there are no lines, so JournalLines[0] is read only when at least one line exists.
    const auto lines = std::min<int64_t>(p.LastLine, p.JournalUpperBound());
    if (lines < 0)
        return std::nullopt;
    DateSerial earliest = p.JournalLines[0].EntryDate, latest = earliest;
    for (int64_t i = 1; i <= lines; ++i) {
        const DateSerial d = p.JournalLines[static_cast<size_t>(i)].EntryDate;
        earliest = std::min(earliest, d);
        latest = std::max(latest, d);
    }
    return std::make_pair(earliest, latest);
}

void SetBoxLook(QWidget& box, const QColor& colour, bool bold)
{
    QPalette palette = box.palette();
    palette.setColor(QPalette::Text, colour);
    box.setPalette(palette);
    QFont font = box.font();
    font.setBold(bold);
    box.setFont(font);
}

void WatchLedgerBoxes(QObject& window, const LedgerBoxWidgets& boxes, Prompt& prompt)
{
    for (CalanderForm* box : boxes.dates) {
        box->DateX()->installEventFilter(&window);
        TellRefusedInput(*box->DateX(), prompt);
    }
    boxes.folio->installEventFilter(&window);
    TellRefusedInput(*boxes.folio, prompt);
    boxes.account->lineEdit()->installEventFilter(&window);
    boxes.account->installEventFilter(&window);
}

bool IsLedgerBox(const LedgerBoxWidgets& boxes, const QObject* watched)
{
    for (const CalanderForm* box : boxes.dates)
        if (watched == box->DateX())
            return true;
    return watched == boxes.folio || watched == boxes.account || watched == boxes.account->lineEdit();
}

std::optional<bool> FilterLedgerBoxEvent(const LedgerBoxWidgets& boxes, LedgerBoxEvents& window, bool building,
                                         QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    // While building, any focus event returns false before the boxes are checked, whatever object
    // it reaches, so no focus answer runs.
    if (building && (type == QEvent::FocusIn || type == QEvent::FocusOut))
        return false;
    if (RepeatsHeldReturn(*event) && IsLedgerBox(boxes, watched))
        return true;
    // A focus loss while the date box's drop-down is open is not reported, since the focus has
    // only moved into the box's own calendar.
    for (int k = 0; k < 2; ++k)
        if (watched == boxes.dates[static_cast<size_t>(k)]->DateX()) {
            if (type == QEvent::FocusIn)
                window.DateBoxGotFocus(k);
            else if (type == QEvent::FocusOut && !boxes.dates[static_cast<size_t>(k)]->DropDownOpen())
                window.DateBoxLostFocus(k);
            return false;
        }
    if (watched == boxes.folio) {
        if (type == QEvent::FocusIn)
            window.FolioGotFocus();
        else if (type == QEvent::FocusOut)
            window.FolioLostFocus();
        else if (type == QEvent::KeyPress) {
            auto* key = static_cast<QKeyEvent*>(event);
            // Paging and scrolling keys go to MoveByKey first. Only other keys reach
            // FolioKeyPress, and a key with no character code (ascii 0) passes on.
            if (window.MoveByKey(KeyCodes::FromQtKey(key->key())))
                return true;
            const int ascii = KeyCodes::KeyAsciiOf(*key);
            return ascii != 0 && window.FolioKeyPress(ascii);
        }
        return false;
    }
    if ((watched == boxes.account->lineEdit() || watched == boxes.account) && type == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        // Left and Right are used up, so they never move the caret in the account box or its text.
        if (key->key() == Qt::Key_Left || key->key() == Qt::Key_Right)
            return true;
        const int ascii = KeyCodes::KeyAsciiOf(*key);
        return ascii != 0 && window.AccountKeyPress(ascii);
    }
    // Reached for events of other objects, and for any event of the account box that is not a key
    // press.
    return std::nullopt;
}
