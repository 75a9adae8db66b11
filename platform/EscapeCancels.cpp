/*
 * Checks whether a key press is a plain Escape in a visible dialog and, if so, rejects that dialog
 * and accepts the event, so the caller stops delivering it.
 */
#include "platform/EscapeCancels.h"

#include "platform/HeldKeys.h"

#include <QDialog>
#include <QInputDialog>
#include <QKeyEvent>
#include <QMessageBox>

namespace EscapeCancels {

namespace {

bool IsEscape(const QEvent& event)
{
    if (event.type() != QEvent::KeyPress)
        return false;
    const auto& key = static_cast<const QKeyEvent&>(event);
    // The keypad flag is masked out so a keypad Escape counts too; any other modifier, or a repeat
    // of a held key, makes it not Escape here.
    return key.key() == Qt::Key_Escape && (key.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier &&
           !HeldKeys::Repeats(key);
}

QDialog* DialogOf(QObject* receiver)
{
    if (!receiver->isWidgetType())
        return nullptr;
    auto* dialog = qobject_cast<QDialog*>(static_cast<QWidget*>(receiver)->window());
    // Message boxes and input dialogs are passed over, so their own escape rule applies.
    if (!dialog || !dialog->isVisible() || qobject_cast<QMessageBox*>(dialog) || qobject_cast<QInputDialog*>(dialog))
        return nullptr;
    return dialog;
}

}  // namespace

bool Takes(QObject* receiver, QEvent* event)
{
    if (!receiver || !event || !IsEscape(*event))
        return false;
    QDialog* dialog = DialogOf(receiver);
    if (!dialog)
        return false;
    event->accept();
    dialog->reject();
    return true;
}

}  // namespace EscapeCancels
