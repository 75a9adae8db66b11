#include "platform/StrayAltChords.h"

#include "platform/ProgramPrompt.h"

#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <algorithm>

namespace {

// A press of Alt with a character that no shortcut took: the toolkit's boxes would type the
// character as if Alt were not held. A menu open or the menu bar in its keyboard mode reads the
// letter as its underlined one, a command. AltGr types: it comes as a group switch, or as Ctrl
// with Alt, and is left alone.
bool IsStrayAltChord(QObject* receiver, QEvent* event)
{
    if (!event || event->type() != QEvent::KeyPress) return false;
    const auto& key = static_cast<const QKeyEvent&>(*event);
    const Qt::KeyboardModifiers modifiers = key.modifiers();
    if (!(modifiers & Qt::AltModifier) || (modifiers & (Qt::ControlModifier | Qt::GroupSwitchModifier)) ||
        key.key() == Qt::Key_AltGr)
        return false;
    const QString text = key.text();
    if (text.isEmpty() || !std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.isPrint(); })) return false;
    return !qobject_cast<QMenu*>(receiver) && !qobject_cast<QMenuBar*>(receiver);
}

}  // namespace

bool StrayAltChords::Drops(QObject* receiver, QEvent* event)
{
    static int refusedKey = 0;
    if (event && event->type() == QEvent::KeyRelease && refusedKey != 0) {
        const auto& key = static_cast<const QKeyEvent&>(*event);
        if (key.key() != refusedKey) return false;
        if (!key.isAutoRepeat()) refusedKey = 0;
        return true;
    }
    if (!IsStrayAltChord(receiver, event)) return false;
    refusedKey = static_cast<const QKeyEvent*>(event)->key();
    ProgramPrompt::TellRefused();
    return true;
}

