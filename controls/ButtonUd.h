#pragma once
// The hover frame laid over a tool image under the pointer: a light bevelled frame whose
// inside is a see-through checkerboard, so the image below seems raised and lit. Its shape is
// every pixel of its picture that is not black.
#include "controls/DrawnControl.h"
#include "controls/PropertyBag.h"

#include <cstdint>

class ButtonUd : public DrawnControl {
    Q_OBJECT
public:
    explicit ButtonUd(QWidget* parent = nullptr);

    bool Enabled() const { return isEnabled(); }
    void SetEnabled(bool enabled);

    void ReadProperties(const PropertyBag& bag);
    void WriteProperties(PropertyBag& bag) const;

    // The 32 x 33 design picture; transparent pixels are black.
    static QImage FramePicture();

signals:
    void Click();
    void KeyDown(int16_t& KeyCode, int16_t& Shift);
    void KeyPress(int16_t& KeyAscii);
    void KeyUp(int16_t& KeyCode, int16_t& Shift);
    void MouseDown(int16_t& Button, int16_t& Shift, float& X, float& Y);
    void MouseMove(int16_t& Button, int16_t& Shift, float& X, float& Y);
    void MouseUp(int16_t& Button, int16_t& Shift, float& X, float& Y);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
};
