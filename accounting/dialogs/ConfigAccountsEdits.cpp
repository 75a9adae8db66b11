// The chart editor's typing, focus and key handling, and New Account and Delete.
#include "accounting/dialogs/ConfigAccounts.h"

#include "controls/QelVerticalScroll.h"
#include "accounting/dialogs/ChartEdits.h"
#include "accounting/dialogs/FolioText.h"
#include "accounting/dialogs/LineEnds.h"
#include "accounting/model/RowValueParsing.h"
#include "platform/HeldKeys.h"
#include "platform/TypingKey.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScopedValueRollback>

namespace {

const QString InUseTitle = QStringLiteral("Cannot continue until fixed :");


}  // namespace

bool ConfigAccounts::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == scrollAcc_ && event->type() == QEvent::Wheel && TurnUnderFocusedBox(*event))
        return true;
    for (int r = 0; r < Rows; ++r) {
        for (BoxKind kind : {BoxKind::Folio, BoxKind::Name}) {
            if (watched != Box(kind, r))
                continue;
            switch (event->type()) {
            case QEvent::FocusIn:
                if (kind == BoxKind::Folio)
                    FolioGotFocus(r);
                else
                    SelectRow(r);
                break;
            case QEvent::FocusOut: {
                // Another window coming to the front (a message box among them) is no leaving.
                const auto reason = static_cast<QFocusEvent*>(event)->reason();
                if (kind == BoxKind::Folio && reason != Qt::ActiveWindowFocusReason &&
                    reason != Qt::PopupFocusReason)
                    FolioLostFocus(r);
                break;
            }
            case QEvent::KeyPress: {
                auto* key = static_cast<QKeyEvent*>(event);
                if (KeyDown(kind, r, *key))
                    return true;
                // What the box would enter, Alt and a letter included: of the characters, only
                // those of an account number.
                if (kind == BoxKind::Folio && LineBoxEnters(*key) &&
                    !FolioBoxAccepts(key->text().front(), Separator())) {
                    s_.prompt.TellRefused();
                    return true;
                }
                break;
            }
            default:
                break;
            }
            return QDialog::eventFilter(watched, event);
        }
    }
    return QDialog::eventFilter(watched, event);
}

// Every key acts when it goes down, in the box that has the focus then; a key let go after
// the focus has moved on must not act again in another row.
bool ConfigAccounts::KeyDown(BoxKind kind, int row, const QKeyEvent& key)
{
    switch (key.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (row == Rows - 1)
            return false;
        Box(kind, row + 1)->setFocus();
        return true;
    case Qt::Key_Up:
        ArrowUp(kind, row);
        return true;
    case Qt::Key_Down:
        ArrowDown(kind, row);
        return true;
    case Qt::Key_Insert:
        // With Shift or Ctrl it is the box's own paste or copy.
        if (kind != BoxKind::Name || (key.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
            return false;
        // A held key repeats its press: one insert for one press.
        if (!HeldKeys::Repeats(key))
            Insert_Account_Click();
        return true;
    default:
        return false;
    }
}

void ConfigAccounts::ArrowUp(BoxKind kind, int row)
{
    if (row > 0)
        MoveTo(kind, row - 1, Box(kind, row)->cursorPosition());
    else if (scrollAcc_->Value() > 0)
        ScrollOneRow(kind, -1, 0);
}

void ConfigAccounts::ArrowDown(BoxKind kind, int row)
{
    if (row < Rows - 1)
        MoveTo(kind, row + 1, Box(kind, row)->cursorPosition());
    else if (scrollAcc_->Value() < chart_.AccountLast() - (Rows - 1))
        ScrollOneRow(kind, 1, Rows - 1);
}

void ConfigAccounts::MoveTo(BoxKind kind, int row, int caret)
{
    QLineEdit* box = Box(kind, row);
    box->setFocus();
    box->setCursorPosition(caret);
}

void ConfigAccounts::ScrollOneRow(BoxKind kind, int step, int row)
{
    ScrollUnderBox(kind, row, [&] { scrollAcc_->SetValue(scrollAcc_->Value() + step); });
}

void ConfigAccounts::ScrollUnderBox(BoxKind kind, int row, const std::function<void()>& move)
{
    // The number box keeps the focus while the list moves under it, so the account it leaves
    // gets the same checks as when the focus leaves the box.
    if (kind == BoxKind::Folio)
        FolioLostFocus(row);
    move();
    if (kind == BoxKind::Folio)
        folioBeforeEdit_ = ReadFolioBox(Folio(row)->text(), Separator());
    SelectRow(row);
}

bool ConfigAccounts::TurnUnderFocusedBox(QEvent& wheel)
{
    if (turningUnderBox_)
        return false;
    for (int r = 0; r < Rows; ++r)
        for (BoxKind kind : {BoxKind::Folio, BoxKind::Name})
            if (Box(kind, r)->hasFocus()) {
                ScrollUnderBox(kind, r, [&] {
                    const QScopedValueRollback<bool> turning(turningUnderBox_, true);
                    QCoreApplication::sendEvent(scrollAcc_, &wheel);
                });
                return true;
            }
    return false;
}

void ConfigAccounts::NameEdited(int row, const QString& text)
{
    const int k = FirstVisible() + row;
    if (k >= 0 && k <= chart_.UpperBound())
        chart_.SetAccountName(k, text);
}

void ConfigAccounts::FolioEdited(int row, const QString& text)
{
    const int k = FirstVisible() + row;
    if (text == QStringLiteral("0"))
        Folio(row)->clear();
    if (k >= 0 && k <= chart_.UpperBound())
        chart_.SetAccountFolio(k, ReadFolioBox(Folio(row)->text(), Separator()));
}

void ConfigAccounts::FolioGotFocus(int row)
{
    folioBeforeEdit_ = ReadFolioBox(Folio(row)->text(), Separator());
    SelectRow(row);
}

void ConfigAccounts::PutFolioBack(int row)
{
    Folio(row)->setText(ChartFolioBoxText(folioBeforeEdit_, Separator(), project_.DashFolios != 0));
    FolioEdited(row, Folio(row)->text());
}

void ConfigAccounts::FolioLostFocus(int row)
{
    if (checkingFolio_ || selectedAccount_ < 0 || selectedAccount_ > chart_.UpperBound())
        return;
    const QScopedValueRollback<bool> checking(checkingFolio_, true);
    // A text that is no account number reads as none: checked before the number, so that an
    // account that had none does not keep the text in its box over no number.
    const QString typed = Folio(row)->text();
    if (!FolioOfTypedText(typed, Separator())) {
        s_.prompt.Message(typed + QStringLiteral(" is not an account number..."));
        PutFolioBack(row);
        return;
    }
    const Currency folio = chart_.AccountFolio(selectedAccount_);
    if (folio == folioBeforeEdit_)
        return;
    if (folio.IsZero()) {
        s_.prompt.Message(QStringLiteral("Account number needed..."));
        PutFolioBack(row);
        return;
    }
    if (OtherAccountHolds(chart_, folio, selectedAccount_)) {
        s_.prompt.Message(QStringLiteral("Account number ") + typed + QStringLiteral(" is already in use..."),
                          MessageButtons::Ok, MessageIcon::Critical, InUseTitle);
        PutFolioBack(row);
        return;
    }
    // Journal lines refer to their account by number: an account they post to keeps it,
    // unless another account holds the same number and takes the lines over.
    if (folioBeforeEdit_ > Currency() && JournalPostsTo(project_, folioBeforeEdit_) &&
        !OtherAccountHolds(chart_, folioBeforeEdit_, selectedAccount_)) {
        s_.prompt.Message(QStringLiteral("Account ") + FolioInLocale(folioBeforeEdit_) +
                              QStringLiteral(" is in use and cannot be deleted..."),
                          MessageButtons::Ok, MessageIcon::Critical);
        PutFolioBack(row);
    }
}

void ConfigAccounts::NoteEdited()
{
    if (selectedAccount_ >= 0 && selectedAccount_ <= chart_.UpperBound())
        chart_.SetAccountNote(selectedAccount_, WithCrLf(aNote_->toPlainText()));
}

void ConfigAccounts::DetailsEdited()
{
    if (selectedAccount_ >= 0 && selectedAccount_ <= chart_.UpperBound())
        chart_.SetAccountDetail(selectedAccount_, WithCrLf(aNote2_->toPlainText()));
}

void ConfigAccounts::Insert_Account_Click()
{
    const int added = InsertAccountAfter(chart_, selectedAccount_);
    if (added < 0) {
        s_.prompt.Message(QStringLiteral("Account limit has be reached..."));
        return;
    }
    scrollAcc_->SetValueMax(ScrollMax());
    if (added == chart_.AccountLast()) {
        scrollAcc_->SetValue(ScrollMax());
        SelectRow(std::clamp(added - scrollAcc_->Value(), 0, Rows - 1));
        DrawRows();
    } else {
        scrollAcc_->SetValue(scrollAcc_->Value() + 1);
        if (scrollAcc_->Value() + selectedRow_ != added)
            SelectRow(std::clamp(added - scrollAcc_->Value(), 0, Rows - 1));
    }
    RenameAccount(selectedRow_)->setFocus();
}

void ConfigAccounts::Delete_Account_Click()
{
    if (selectedAccount_ < 0)
        return;
    const int k = std::min(selectedAccount_, static_cast<int32_t>(chart_.UpperBound()));
    const Currency folio = chart_.AccountFolio(k);
    if (folio > Currency() && JournalPostsTo(project_, folio)) {
        s_.prompt.Message(QStringLiteral("Account ") + FolioInLocale(folio) +
                              QStringLiteral(" is in use and cannot be deleted..."),
                          MessageButtons::Ok, MessageIcon::Critical);
        return;
    }
    if (selectedAccount_ > chart_.AccountLast())
        selectedAccount_ = chart_.AccountLast();
    DeleteAccountAt(chart_, selectedAccount_);
    if (chart_.AccountLast() >= 13)
        scrollAcc_->SetValueMax(ScrollMax());
    DrawRows();
}
