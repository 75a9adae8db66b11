#pragma once
// The key, shift and mouse-button numbers the controls' events carry: key codes are the
// platform's virtual key numbers (Enter 13, Page Up 33, Left 37, A 65, F1 112), Shift is
// 1 Shift + 2 Ctrl + 4 Alt, Button is 1 left + 2 right + 4 middle.
#include <Qt>
#include <cstdint>

class QKeyEvent;
class QMouseEvent;

namespace KeyCodes {
int16_t FromQtKey(int qtKey);     // 0 for a key without a code
int FromKeyCode(int16_t keyCode);  // the Qt key for a code; 0 when there is none
int16_t ShiftFromModifiers(Qt::KeyboardModifiers modifiers);
int16_t ButtonFromQt(Qt::MouseButtons buttons);
// The arguments of the KeyDown and KeyUp events, and of the mouse events: the button that
// changed for a press or release, the buttons held for a move.
struct KeyArgs {
    int16_t keyCode;
    int16_t shift;
};
KeyArgs KeyArgsOf(const QKeyEvent& event);
// The character code a key press hands to a KeyPress event: Enter 13, Backspace 8, a typed
// character its code; 0 for a key that raises none (Tab, Delete, arrows, Ctrl letters).
int16_t KeyAsciiOf(const QKeyEvent& event);
// The character a key press carries for a control without text of its own, control characters
// (Enter, Escape) included; 0 for a key without one, Delete among them.
// Both are the codes a control's host is handed, commands among them, not whether a character
// was typed: that one rule tells (TypingKey).
int16_t CharacterKeyOf(const QKeyEvent& event);
struct MouseArgs {
    int16_t button;
    int16_t shift;
    float x;
    float y;
};
MouseArgs MouseArgsOf(const QMouseEvent& event);
}  // namespace KeyCodes
