#include "platform/TypingKey.h"

#include <QKeyEvent>

namespace {

bool MovesOrEdits(int key)
{
    switch (key) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
        return true;
    default:
        return false;
    }
}

// Ctrl with a letter gives a control character, which types nothing; with Alt it is the
// character key of some layouts (AltGr, as one system reports it), which does type.
bool TypesACharacter(const QKeyEvent& key)
{
    const QString text = key.text();
    if (text.isEmpty())
        return false;
    for (const QChar c : text)
        if (!c.isPrint())
            return false;
    const Qt::KeyboardModifiers modifiers = key.modifiers();
    const bool command = (modifiers & (Qt::ControlModifier | Qt::MetaModifier)) && !(modifiers & Qt::AltModifier);
    return !command;
}

}  // namespace

bool IsTypingKey(const QKeyEvent& key) { return MovesOrEdits(key.key()) || TypesACharacter(key); }
