/*
 * Translates Qt key and mouse events into 16-bit codes and back. Key codes come from a fixed table
 * plus the digit, letter and function-key ranges. Shift and button states become bit masks, and
 * typed text becomes character codes.
 */
#include "controls/KeyCodes.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <array>
#include <utility>

namespace KeyCodes {

namespace {
// Tab and Backtab both map to 9, and Return and Enter both to 13. FromKeyCode searches in order,
// so those codes turn back into Key_Tab and Key_Return.
constexpr std::array<std::pair<int, int16_t>, 30> Named{{
    {Qt::Key_Backspace, 8},  {Qt::Key_Tab, 9},       {Qt::Key_Backtab, 9},   {Qt::Key_Return, 13},
    {Qt::Key_Enter, 13},     {Qt::Key_Shift, 16},    {Qt::Key_Control, 17},  {Qt::Key_Alt, 18},
    {Qt::Key_Pause, 19},     {Qt::Key_CapsLock, 20}, {Qt::Key_Escape, 27},   {Qt::Key_Space, 32},
    {Qt::Key_PageUp, 33},    {Qt::Key_PageDown, 34}, {Qt::Key_End, 35},      {Qt::Key_Home, 36},
    {Qt::Key_Left, 37},      {Qt::Key_Up, 38},       {Qt::Key_Right, 39},    {Qt::Key_Down, 40},
    {Qt::Key_Insert, 45},    {Qt::Key_Delete, 46},   {Qt::Key_NumLock, 144}, {Qt::Key_ScrollLock, 145},
    {Qt::Key_Semicolon, 186}, {Qt::Key_Equal, 187},  {Qt::Key_Comma, 188},   {Qt::Key_Minus, 189},
    {Qt::Key_Period, 190},   {Qt::Key_Slash, 191},
}};
}  // namespace

int16_t FromQtKey(int qtKey)
{
    if ((qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) || (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z))
        return static_cast<int16_t>(qtKey);  // the codes of digits and letters are their characters
    // F1 becomes 112 and F24 135; F5, for example, is 112 + 4 = 116.
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24)
        return static_cast<int16_t>(112 + (qtKey - Qt::Key_F1));
    for (const auto& [key, code] : Named)
        if (key == qtKey)
            return code;
    // Any key not covered gives 0, as does an unknown code in FromKeyCode.
    return 0;
}

int FromKeyCode(int16_t keyCode)
{
    if ((keyCode >= '0' && keyCode <= '9') || (keyCode >= 'A' && keyCode <= 'Z'))
        return keyCode;
    if (keyCode >= 112 && keyCode < 112 + 24)
        return Qt::Key_F1 + (keyCode - 112);
    for (const auto& [key, code] : Named)
        if (code == keyCode)
            return key;
    return 0;
}

// Shift is 1, Control 2 and Alt 4, added together: Control+Shift gives 3.
int16_t ShiftFromModifiers(Qt::KeyboardModifiers modifiers)
{
    int16_t shift = 0;
    if (modifiers & Qt::ShiftModifier)
        shift |= 1;
    if (modifiers & Qt::ControlModifier)
        shift |= 2;
    if (modifiers & Qt::AltModifier)
        shift |= 4;
    return shift;
}

// Left is 1, right 2 and middle 4; other buttons add nothing.
int16_t ButtonFromQt(Qt::MouseButtons buttons)
{
    int16_t button = 0;
    if (buttons & Qt::LeftButton)
        button |= 1;
    if (buttons & Qt::RightButton)
        button |= 2;
    if (buttons & Qt::MiddleButton)
        button |= 4;
    return button;
}

KeyArgs KeyArgsOf(const QKeyEvent& event)
{
    return KeyArgs{FromQtKey(event.key()), ShiftFromModifiers(event.modifiers())};
}

int16_t KeyAsciiOf(const QKeyEvent& event)
{
    // Return, Enter and Backspace give their codes before the text is looked at.
    if (event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter)
        return 13;
    if (event.key() == Qt::Key_Backspace)
        return 8;
    // Delete carries the DEL character as its text and Tab a TAB, yet both are editing and
    // moving keys like the arrows, not characters typed into the box.
    const QString text = event.text();
    // Text of other than one character gives 0, as does any control character.
    if (text.size() != 1)
        return 0;
    const char16_t c = text.at(0).unicode();
    return c >= 32 && c != 127 ? static_cast<int16_t>(c) : 0;
}

int16_t CharacterKeyOf(const QKeyEvent& event)
{
    // Delete carries the DEL character as its text, yet it is no character key.
    const QString text = event.text();
    // Unlike KeyAsciiOf, any first character except DEL passes through, control characters
    // included, and any further characters are ignored.
    if (text.isEmpty() || text.at(0).unicode() == 127)
        return 0;
    return static_cast<int16_t>(text.at(0).unicode());
}

MouseArgs MouseArgsOf(const QMouseEvent& event)
{
    // A move reports every button held; a press or release reports only the button that changed.
    const Qt::MouseButtons buttons = event.type() == QEvent::MouseMove ? event.buttons() : Qt::MouseButtons(event.button());
    return MouseArgs{ButtonFromQt(buttons), ShiftFromModifiers(event.modifiers()),
                     static_cast<float>(event.position().x()), static_cast<float>(event.position().y())};
}

}  // namespace KeyCodes
