#pragma once
// The hover frame laid over a tool image under the pointer: a light bevelled frame whose
// inside is a see-through checkerboard, so the image below seems raised and lit. Its shape is
// every pixel of its picture that is not black.
#include "controls/PointerControl.h"
#include "controls/PropertyBag.h"

#include <cstdint>

class ButtonUd : public PointerControl {
    Q_OBJECT
public:
    explicit ButtonUd(QWidget* parent = nullptr);

    bool Enabled() const { return isEnabled(); }
    void SetEnabled(bool enabled);

    void ReadProperties(const PropertyBag& bag);
    void WriteProperties(PropertyBag& bag) const;

    // The 32 x 33 design picture; transparent pixels are black.
    static QImage FramePicture();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
};
