/*
 * Sorts key presses by what they do to typing. TypesCharacter and MovesOrEdits together make
 * IsTypingKey. LineBoxEnters, MovesFocusOn and ChangesNextKeyOnly each answer a narrower question
 * from the modifiers, key code and text of a press. None of them keeps state.
 */
#include "platform/TypingKey.h"

#include <QKeyEvent>
#include <algorithm>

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

}  // namespace

bool TypesCharacter(const QKeyEvent& key)
{
    // Shift is masked out, so Shift+A still types. Ctrl with Alt passes as one pair. Ctrl, Alt or
    // Meta alone, or any set with Meta, types nothing.
    const Qt::KeyboardModifiers held = key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    if (held && held != (Qt::ControlModifier | Qt::AltModifier))
        return false;
    const QString text = key.text();
    return !text.isEmpty() && std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.isPrint(); });
}

bool LineBoxEnters(const QKeyEvent& key)
{
    const QString text = key.text();
    if (text.isEmpty())
        return false;
    const QChar c = text.front();
    // Joiners and direction marks, which some layouts give with Ctrl and Shift.
    if (c.category() == QChar::Other_Format)
        return true;
    const Qt::KeyboardModifiers modifiers = key.modifiers();
    // Only Ctrl alone or Ctrl+Shift is refused; Alt or Meta alone, and Ctrl with Alt, fall through
    // and are entered.
    if (modifiers == Qt::ControlModifier || modifiers == (Qt::ControlModifier | Qt::ShiftModifier))
        return false;
    // A character beyond the basic plane comes as two halves; a lone high half enters nothing.
    if (c.isHighSurrogate())
        return text.size() > 1 && text.at(1).isLowSurrogate();
    return c.isPrint() || c.category() == QChar::Other_PrivateUse;
}

bool IsTypingKey(const QKeyEvent& key) { return MovesOrEdits(key.key()) || TypesCharacter(key); }

bool MovesFocusOn(const QKeyEvent& key)
{
    const bool command = key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    return !command && (key.key() == Qt::Key_Tab || key.key() == Qt::Key_Backtab);
}

bool ChangesNextKeyOnly(int key)
{
    switch (key) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
    case Qt::Key_Hyper_L:
    case Qt::Key_Hyper_R:
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock:
    case Qt::Key_ScrollLock:
        return true;
    default:
        return false;
    }
}
