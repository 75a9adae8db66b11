#pragma once
// The vertical scroll bar of all three programs: arrows, a checkered track and a picture
// thumb; arrow and track presses step with auto-repeat, the thumb drags, and Change is raised
// whenever the bar has acted. Hosts page with the keys themselves in their KeyDown handlers.
// While it holds the focus the bar shows the desktop's focus mark over its track.
// The wheel steps as the arrows do, WheelSteps arrow clicks at a time, with one Change a turn.
#include "controls/FocusMark.h"
#include "controls/ScrollBarBase.h"
#include "controls/VerticalScrollMath.h"
#include "controls/WheelSteps.h"

#include <QImage>
#include <cstdint>

class QelVerticalScroll : public ScrollBarBase {
    Q_OBJECT
public:
    explicit QelVerticalScroll(QWidget* parent = nullptr);

    using ScrollBarBase::m_Value;  // hosts may read the value directly

    int32_t Value() const { return m_Value; }
    void SetValue(int32_t value);

    int ThumbTop() const { return thumbTop_; }
    int ThumbHeight() const { return thumbHeight_; }
    bool ThumbGrabbed() const { return thumbGrabbed_; }

    // One auto-repeat step, as each tick of the 100 ms timer runs it.
    void TimerTick();

    // Shorter than its two arrows and the thumb, the bar would draw one over the other.
    QSize minimumSizeHint() const override { return {0, 3 * 20}; }

signals:
    void KeyDown(int16_t& KeyCode, int16_t& Shift);
    void KeyUp(int16_t& KeyCode, int16_t& Shift);

protected:
    // Pictures of the arrow and the thumb; variants of the bar draw their own.
    virtual QImage ArrowPicture() const;
    virtual QImage ThumbPicture(bool pressed) const;

    void ResizeRoutine() override;
    void ValueMaxChanged() override;
    void PaintThumb();
    void MarkTrack(QRgb colour);  // the box around the track after a release or a step

    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    VerticalScrollMath::Scroll State() const;
    void LoadPictures();
    // Moves the value and thumb one auto-repeat step towards the press: each tick, and once
    // for a press let go before the first tick.
    VerticalScrollMath::RepeatStep TakeRepeatStep();
    // The end of a press on the bar: the thumb and the track's box redrawn, and Change.
    void EndPress();
    // The value and thumb moved as `clicks` clicks on an arrow move them, without Change; the
    // clicks taken, fewer where an end stops them.
    int StepArrow(bool down, int clicks);

    int thumbTop_ = 22;
    int thumbHeight_ = 20;
    bool thumbGrabbed_ = false;
    int pressY_ = 0;
    bool repeatTicked_ = false;  // the auto-repeat has ticked since the last press
    float lastDragY_ = 0;
    int32_t dragChanged_ = 0;
    WheelSteps wheelSteps_;
    FocusMark::Picture focusMark_;
    QImage image1_;
    QImage image2_;
    QImage image3_;
};
