#pragma once
// The horizontal scroll bar: a checkered track between two arrow buttons and a bevelled thumb
// whose width follows the page size; arrow and track presses step with auto-repeat, the thumb
// drags, the arrow and page keys step, and Change is raised on every step.
#include "controls/HorizontalScrollMath.h"
#include "controls/ScrollBarBase.h"

#include <cstdint>

class RealhScroll : public ScrollBarBase {
    Q_OBJECT
public:
    explicit RealhScroll(QWidget* parent = nullptr);

    // One auto-repeat or key step.
    void DragScroll();

    int32_t Value() const { return m_Value; }
    void SetValue(int32_t value);

    int ThumbLeft() const { return thumbLeft_; }
    int ThumbWidth() const { return thumbWidth_; }
    bool ThumbGrabbed() const { return thumbGrabbed_; }
    int16_t KeyScroll() const { return keyScroll_; }
    int TimerInterval() const { return timer1_.interval(); }

    // Narrower than its two arrows and the narrowest thumb, the bar would draw one over the other.
    QSize minimumSizeHint() const override { return {2 * 20 + 9, 0}; }

protected:
    virtual void DrawBackground();  // track, buttons and arrows of the resize routine
    void ResizeRoutine() override;
    void ReadMoreProperties(const PropertyBag& bag) override;  // the mouse pointer's icon
    void PaintThumb();

    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    HorizontalScrollMath::Scroll State() const;

    int thumbLeft_ = 17;
    int thumbWidth_ = 0;
    bool thumbGrabbed_ = false;
    int pressX_ = 0;
    bool repeatTicked_ = false;  // the auto-repeat has stepped since the last press
    int16_t keyScroll_ = 0;
    bool currentSetVisible_ = false;  // the black frame shown while the bar has the focus
};
