#pragma once
// An owner-drawn control that raises the click, key and mouse events of the programs' controls,
// with their arguments passed by reference so a handler can change them.
#include "controls/DrawnControl.h"

#include <cstdint>

class PointerControl : public DrawnControl {
    Q_OBJECT
public:
    using DrawnControl::DrawnControl;

signals:
    void Click();
    void KeyDown(int16_t& KeyCode, int16_t& Shift);
    void KeyPress(int16_t& KeyAscii);
    void KeyUp(int16_t& KeyCode, int16_t& Shift);
    void MouseDown(int16_t& Button, int16_t& Shift, float& X, float& Y);
    void MouseMove(int16_t& Button, int16_t& Shift, float& X, float& Y);
    void MouseUp(int16_t& Button, int16_t& Shift, float& X, float& Y);
};
