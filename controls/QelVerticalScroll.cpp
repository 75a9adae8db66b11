/*
 * Implements the vertical scroll bar on a ScrollBarBase canvas. ResizeRoutine draws the fixed part
 * (the checkered track, the border boxes and an arrow at each end) and keeps it as the background
 * picture; PaintThumb clears the canvas and draws only the thumb. VerticalScrollMath computes
 * every value and thumb position from State(), a snapshot of the range, the thumb and the height.
 * Presses on the track or an arrow start a 100 ms timer that steps towards pressY_, the thumb
 * follows mouse moves, and the wheel reuses the arrow steps through StepArrow.
 */
#include "controls/QelVerticalScroll.h"

#include "common/Rounding.h"
#include "controls/ControlColour.h"
#include "controls/FocusMark.h"
#include "controls/KeyCodes.h"
#include "controls/ScrollPictures.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>
#include <cstdlib>
#include <utility>

using namespace VerticalScrollMath;

QelVerticalScroll::QelVerticalScroll(QWidget* parent) : ScrollBarBase(parent)
{
    timer1_.setInterval(100);
    connect(&timer1_, &QTimer::timeout, this, &QelVerticalScroll::TimerTick);
}

void QelVerticalScroll::LoadPictures()
{
    // Loaded on first use rather than in the constructor, so that a variant's pictures count.
    if (!image1_.isNull())
        return;
    image1_ = ArrowPicture();
    image2_ = ThumbPicture(false);
    image3_ = ThumbPicture(true);
}

QImage QelVerticalScroll::ArrowPicture() const
{
    return ScrollPictures::UpArrow();
}

QImage QelVerticalScroll::ThumbPicture(bool pressed) const
{
    return ScrollPictures::Thumb(pressed);
}

Scroll QelVerticalScroll::State() const
{
    Scroll s;
    // Only the base range part of the Scroll is assigned here; the thumb and the height are filled
    // in after it.
    static_cast<ScrollRange&>(s) = Range();
    s.thumbTop = thumbTop_;
    s.thumbHeight = thumbHeight_;
    s.scaleHeight = Canvas().ScaleHeight();
    return s;
}

void QelVerticalScroll::SetValue(int32_t value)
{
    // The value is clamped first; the thumb is placed from it only when valueMax_ is above 0, and
    // otherwise it is just kept within the height.
    m_Value = ::LimitValue(value, valueMin_, valueMax_);
    if (valueMax_ > 0)
        thumbTop_ = PlaceThumb(m_Value, valueMin_, valueMax_, Canvas().ScaleHeight(), thumbHeight_, thumbTop_);
    else
        thumbTop_ = LimitThumbTop(thumbTop_, Canvas().ScaleHeight(), thumbHeight_);
    PaintThumb();
    emit Change();
    MarkChanged(QStringLiteral("Value"));
}

void QelVerticalScroll::ResizeRoutine()
{
    Surface& s = Canvas();
    const int sw = s.ScaleWidth();
    const int sh = s.ScaleHeight();
    LoadPictures();
    TakeShades();
    s.RemoveBackgroundPicture();
    // Checkers every other pixel pair on the rows between the 20-pixel arrows; a height of 100
    // covers rows 20 to 78.
    for (int y = 20; y <= sh - 22; y += 2)
        for (int x = 0; x <= sw; x += 2) {
            s.Pixel(x, y, shades_[14]);
            s.Pixel(x + 1, y + 1, shades_[14]);
        }
    s.Box(0, 0, sw - 1, sh - 1, shades_[11]);
    s.Box(1, 1, sw - 2, sh - 2, shades_[16]);
    s.PaintPicture(image1_, 0, 0, sw, 20);
    // The same arrow picture, drawn from the last row with a height of -20, makes the bottom
    // arrow.
    s.PaintPicture(image1_, 0, sh - 1, sw, -20);
    // The snapshot is taken after the arrows are drawn, so that PaintThumb's clearing leaves the
    // track and the arrows in place.
    s.SetBackgroundPicture(s.Image().copy());
    ShapeFrom(s.BackgroundPicture(), ControlColour::Resolve(ControlColour::Magenta));
    // Each resize resets the thumb to 20 pixels and places it again for the new height.
    thumbHeight_ = 20;
    thumbTop_ = PlaceThumb(m_Value, valueMin_, valueMax_, sh, thumbHeight_, thumbTop_);
    PaintThumb();
}

void QelVerticalScroll::ValueMaxChanged()
{
    // The same value stands elsewhere in a new range.
    thumbTop_ = PlaceThumb(m_Value, valueMin_, valueMax_, Canvas().ScaleHeight(), thumbHeight_, thumbTop_);
    PaintThumb();
}

void QelVerticalScroll::PaintThumb()
{
    Surface& s = Canvas();
    LoadPictures();
    s.Clear();
    // With valueMax_ at 0 or below no thumb is drawn; otherwise the picture is drawn 2 pixels
    // taller than thumbHeight_.
    if (valueMax_ > 0) {
        s.PaintPicture(thumbGrabbed_ ? image3_ : image2_, 0, thumbTop_, s.ScaleWidth(), thumbHeight_ + 2);
        if (thumbGrabbed_)
            MarkTrack(ControlColour::Resolve(ControlColour::Highlight3D));
    }
    update();
}

void QelVerticalScroll::MarkTrack(QRgb colour)
{
    Surface& s = Canvas();
    s.Box(1, 20, s.ScaleWidth() - 2, s.ScaleHeight() - 21, colour);
    update();
}

void QelVerticalScroll::TimerTick()
{
    // This is set before the step, so a release after any tick takes no extra step.
    repeatTicked_ = true;
    const RepeatStep step = TakeRepeatStep();
    // An idle step changes nothing and raises no Change, and the timer keeps running.
    if (step.idle)
        return;
    PaintThumb();
    MarkTrack(qRgb(0, 0, 0));
    emit Change();
    if (step.stopTimer)
        timer1_.stop();
}

void QelVerticalScroll::mousePressEvent(QMouseEvent* event)
{
    // An empty range ignores every press, and a button KeyCodes does not map to a positive code is
    // ignored too.
    if (valueMin_ == valueMax_)
        return;
    dragChanged_ = 0;
    if (KeyCodes::ButtonFromQt(event->button()) <= 0)
        return;
    const double y = event->position().y();
    // A press on the thumb grabs it; anywhere else the rounded y becomes the target of the repeat
    // steps, and the first step comes at the first tick or at the release.
    if (OnThumb(static_cast<int>(RoundHalfEven(y)), thumbTop_, thumbHeight_)) {
        thumbGrabbed_ = true;
    } else {
        thumbGrabbed_ = false;
        pressY_ = static_cast<int>(RoundHalfEven(y));
        repeatTicked_ = false;
        timer1_.start();
    }
}

void QelVerticalScroll::mouseMoveEvent(QMouseEvent* event)
{
    // A move with no button held, or with the thumb not grabbed, drops the grab.
    if (KeyCodes::ButtonFromQt(event->buttons()) == 0 || !thumbGrabbed_) {
        thumbGrabbed_ = false;
        return;
    }
    const float y = static_cast<float>(event->position().y());
    // A move to the same y as the last one is skipped, so it raises no second Change.
    if (y == lastDragY_)
        return;
    const ThumbDrag step = Drag(State(), y);
    thumbTop_ = step.position;
    m_Value = step.value;
    dragChanged_ = 1;
    lastDragY_ = y;
    PaintThumb();
    if (dragChanged_ == 1)
        emit Change();
    dragChanged_ = 0;
}

RepeatStep QelVerticalScroll::TakeRepeatStep()
{
    // The step comes from the current State() and the press point, and it is applied only when it
    // is not idle.
    const RepeatStep step = AutoRepeat(State(), pressY_);
    if (!step.idle) {
        m_Value = step.value;
        thumbTop_ = step.thumbTop;
    }
    return step;
}

void QelVerticalScroll::mouseReleaseEvent(QMouseEvent*)
{
    // A click on an arrow or the track steps once even when it is let go before the first
    // repeat; holding on waits for the repeat as before.
    if (timer1_.isActive() && !repeatTicked_)
        TakeRepeatStep();
    // Every release, a thumb drag included, ends with a repaint and a Change.
    timer1_.stop();
    EndPress();
}

void QelVerticalScroll::EndPress()
{
    PaintThumb();
    MarkTrack(qRgb(0, 0, 0));
    dragChanged_ = 0;
    emit Change();
}

int QelVerticalScroll::StepArrow(bool down, int clicks)
{
    // A press the user holds on the bar meanwhile keeps its place; a step past the end stops there.
    const int held = std::exchange(pressY_, down ? Canvas().ScaleHeight() - 1 : 0);
    int taken = 0;
    for (; taken < clicks && (down ? m_Value < valueMax_ : m_Value > valueMin_); ++taken)
        TakeRepeatStep();
    pressY_ = held;
    return taken;
}

void QelVerticalScroll::wheelEvent(QWheelEvent* event)
{
    // The arrows' steps of a turn are taken together and the host told once: it shows where the
    // turn ends, not each row on the way there.
    const int steps = wheelSteps_.Take(event->angleDelta().y(), QApplication::wheelScrollLines());
    // A negative count steps down, and EndPress runs only when a step was actually taken, so a
    // turn at an end raises no Change.
    if (steps != 0 && StepArrow(steps < 0, std::abs(steps)) > 0)
        EndPress();
    event->accept();
}

void QelVerticalScroll::keyPressEvent(QKeyEvent* event)
{
    KeyCodes::KeyArgs k = KeyCodes::KeyArgsOf(*event);
    emit KeyDown(k.keyCode, k.shift);
}

void QelVerticalScroll::keyReleaseEvent(QKeyEvent* event)
{
    KeyCodes::KeyArgs k = KeyCodes::KeyArgsOf(*event);
    emit KeyUp(k.keyCode, k.shift);
}

void QelVerticalScroll::focusInEvent(QFocusEvent*)
{
    // Repainting lets paintEvent add the focus mark; losing the focus repaints through PaintThumb,
    // which calls update.
    update();
}

void QelVerticalScroll::focusOutEvent(QFocusEvent*)
{
    PaintThumb();
}

void QelVerticalScroll::paintEvent(QPaintEvent* event)
{
    ScrollBarBase::paintEvent(event);
    if (!hasFocus())
        return;
    // Over the track between the arrows, inside the box a click draws around it.
    const QRect track(2, 21, width() - 4, height() - 42);
    // A bar 42 pixels tall or shorter gives an empty track rectangle and no mark; a height of 40
    // gives a track height of -2.
    if (!track.isValid())
        return;
    QPainter painter(this);
    focusMark_.Paint(painter, *this, track);
}
