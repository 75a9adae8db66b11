#include "accounting/ledgers/windows/LedgerPlace.h"

#include "controls/CalanderForm.h"
#include "platform/Prompt.h"
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>

LedgerPlace::LedgerPlace(QWidget& window, const LedgerBoxWidgets& boxes, Prompt& prompt)
    : QObject(&window), window_(window), boxes_(boxes), prompt_(prompt), keeper_(window, *this, this)
{
    connect(qApp, &QApplication::focusChanged, this, &LedgerPlace::FocusChanged);
}

QWidget* LedgerPlace::BoxOf(const QWidget* widget) const
{
    if (!widget) return nullptr;
    for (CalanderForm* date : boxes_.dates)
        if (widget == date || date->isAncestorOf(widget)) return date->DateX();
    if (widget == boxes_.folio) return boxes_.folio;
    if (widget == boxes_.account || boxes_.account->isAncestorOf(widget)) return boxes_.account;
    return nullptr;
}

QLineEdit* LedgerPlace::EditOf(QWidget* box)
{
    if (auto* combo = qobject_cast<QComboBox*>(box)) return combo->lineEdit();
    return qobject_cast<QLineEdit*>(box);
}

void LedgerPlace::Name(QWidget& box)
{
    if (QWidget* named = BoxOf(&box)) box_ = named;
}

void LedgerPlace::FocusChanged(QWidget*, QWidget* now)
{
    // The first box the keys reach is the place until the user chooses another; the boxes the
    // window's own disabling hands the focus on to choose nothing.
    if (!box_ && !focusing_ && now && window_.isEnabled() && now->isEnabled()) Name(*now);
}

bool LedgerPlace::ShowsPlace(const QWidget& widget) const
{
    return BoxOf(&widget) != nullptr;
}

QWidget* LedgerPlace::WidgetShowingPlace()
{
    if (!box_ || !box_->isVisible() || !box_->isEnabled()) return nullptr;
    return box_;
}

void LedgerPlace::FocusPlace(QWidget& widget)
{
    focusing_ = true;
    widget.setFocus(Qt::OtherFocusReason);
    focusing_ = false;
    // The caret and selection as the focus left them; the box's got-focus step would select
    // from the caret on, and the figure typed next would replace what the user typed.
    QLineEdit* edit = EditOf(&widget);
    if (!edit || left_.box != &widget || edit->text() != left_.text) return;
    if (left_.selectionStart >= 0)
        edit->setSelection(left_.selectionStart, left_.selectionLength);
    else
        edit->setCursorPosition(left_.caret);
}

void LedgerPlace::FocusLeaving(QWidget& widget)
{
    QWidget* box = BoxOf(&widget);
    if (!box) return;
    if (const QLineEdit* edit = EditOf(box))
        left_ = {box, edit->text(), edit->cursorPosition(), edit->selectionStart(),
                 static_cast<int>(edit->selectedText().size())};
}

void LedgerPlace::PlaceChosen(QWidget& widget)
{
    Name(widget);
}

void LedgerPlace::Refuse()
{
    prompt_.TellRefused();
}
