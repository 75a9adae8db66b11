/*
 * Implements the horizontal scroll bar. ResizeRoutine draws the track and two mirrored arrow
 * buttons into the background picture, then sizes and places the thumb; PaintThumb draws the thumb
 * as nested boxes on the cleared canvas. One timer drives both the mouse auto-repeat towards
 * pressX_ and the held-key scrolling through DragScroll. DragScroll applies a HorizontalScrollMath
 * step computed from State() and may change the timer's interval. keyScroll_ records which key
 * scroll is under way and is part of State().
 */
#include "controls/RealhScroll.h"

#include "common/Rounding.h"
#include "controls/ControlColour.h"
#include "controls/KeyCodes.h"

#include <QCursor>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>

using namespace HorizontalScrollMath;

RealhScroll::RealhScroll(QWidget* parent) : ScrollBarBase(parent)
{
    // The timer starts at 50 ms; the key handlers reset it to 100 ms, and a step may set another
    // interval.
    timer1_.setInterval(50);
    connect(&timer1_, &QTimer::timeout, this, &RealhScroll::DragScroll);
}

Scroll RealhScroll::State() const
{
    Scroll s;
    static_cast<ScrollRange&>(s) = Range();
    s.thumbLeft = thumbLeft_;
    s.thumbWidth = thumbWidth_;
    s.scaleWidth = Canvas().ScaleWidth();
    s.keyScroll = keyScroll_;
    return s;
}

void RealhScroll::SetValue(int32_t value)
{
    // Change is raised before the repaint, with the thumb already placed for the new value.
    m_Value = LimitSetValue(value, valueMax_);
    MarkChanged(QStringLiteral("Value"));
    thumbLeft_ = PlaceThumb(State());
    emit Change();
    PaintThumb();
}

void RealhScroll::ReadMoreProperties(const PropertyBag& bag)
{
    const QVariant icon = bag.Read(QStringLiteral("MouseIcon"), QVariant());
    // The cursor changes only when MouseIcon holds a pixmap that is not null; otherwise it stays
    // as it was.
    if (icon.canConvert<QPixmap>() && !icon.value<QPixmap>().isNull())
        setCursor(QCursor(icon.value<QPixmap>()));
}

void RealhScroll::DrawBackground()
{
    Surface& s = Canvas();
    const int sw = s.ScaleWidth();
    const int sh = s.ScaleHeight();
    // Rounds half to even: a height of 17 gives row 8 and a height of 19 gives row 10.
    const int mid = static_cast<int>(RoundHalfEven(sh / 2.0));
    const ShadePalette& k = shades_;
    // Checkering starts at x 16; the right button is drawn over the far end afterwards.
    for (int x = 16; x <= sw; x += 2)
        for (int y = 0; y <= sh; y += 2) {
            s.Pixel(x, y, k[11]);
            s.Pixel(x + 1, y + 1, k[11]);
        }
    s.Box(0, 0, sw - 1, sh - 1, k[11]);
    s.Box(1, 1, sw - 2, sh - 2, k[16]);
    // The two buttons mirror each other; only the tip of the right arrow is black.
    for (int side = 0; side < 2; ++side) {
        // On the right side x is mirrored, so with a width of 100, column 17 is 82.
        auto column = [&](int x) { return side == 0 ? x : sw - 1 - x; };
        s.Box(column(0), 0, column(17), sh - 1, k[11]);
        s.Box(column(1), 1, column(16), sh - 2, k[16]);
        s.Box(column(2), 2, column(15), sh - 3, k[20]);
        s.FilledBox(column(3), 3, column(14), sh - 4, k[18]);
        const int direction = side == 0 ? 1 : -1;
        // Each arrow widens away from its tip: at i = 4 the line spans from mid-4 to mid+5 in
        // k[10].
        const int tip = side == 0 ? 5 : sw - 7;
        s.Pixel(tip, mid, side == 0 ? k[11] : qRgb(0, 0, 0));
        for (int i = 1; i <= 4; ++i)
            s.Line(tip + direction * i, mid - i, tip + direction * i, mid + i + 1, i == 4 ? k[10] : k[11]);
    }
}

void RealhScroll::ResizeRoutine()
{
    Surface& s = Canvas();
    TakeShades();
    s.RemoveBackgroundPicture();
    DrawBackground();
    s.SetBackgroundPicture(s.Image().copy());
    // The width is worked out first, and the thumb is then placed with a fresh State() that holds
    // the new width.
    thumbWidth_ = ThumbWidthFor(State(), isEnabled(), thumbWidth_);
    thumbLeft_ = PlaceThumb(State());
    PaintThumb();
}

void RealhScroll::PaintThumb()
{
    Surface& s = Canvas();
    const int sh = s.ScaleHeight();
    const int l = thumbLeft_;
    const int w = thumbWidth_;
    s.Clear();
    // The thumb covers columns l to l+w+4, that is w+5 pixels, with three outlines around a filled
    // core.
    s.Box(l, 0, l + w + 4, sh - 1, shades_[11]);
    s.Box(l + 1, 1, l + w + 3, sh - 2, shades_[16]);
    s.Box(l + 2, 2, l + w + 2, sh - 3, shades_[20]);
    s.FilledBox(l + 3, 3, l + w + 1, sh - 4, shades_[18]);
    update();
}

void RealhScroll::DragScroll()
{
    repeatTicked_ = true;
    const Step step = HorizontalScrollMath::DragScroll(State(), pressX_);
    if (step.idle)
        return;
    // A nonzero interval in the step replaces the timer's interval from then on.
    if (step.interval)
        timer1_.setInterval(step.interval);
    m_Value = step.value;
    thumbLeft_ = step.thumbLeft;
    PaintThumb();
    emit Change();
    if (step.stopTimer)
        timer1_.stop();
}

void RealhScroll::paintEvent(QPaintEvent* event)
{
    DrawnControl::paintEvent(event);
    // The black frame is drawn over the base painting only while the bar has the focus.
    if (currentSetVisible_) {
        QPainter painter(this);
        painter.setPen(Qt::black);
        painter.drawRect(0, 0, width() - 1, height() - 1);
    }
}

void RealhScroll::mousePressEvent(QMouseEvent* event)
{
    // Only the left button acts; the others are ignored.
    if (event->button() != Qt::LeftButton)
        return;
    const double x = event->position().x();
    if (OnThumb(static_cast<int>(RoundHalfEven(x)), thumbLeft_, thumbWidth_)) {
        thumbGrabbed_ = true;
    } else {
        pressX_ = static_cast<int>(RoundHalfEven(x));
        repeatTicked_ = false;
        // A timer already running, such as a held key's, keeps running at its interval.
        if (!timer1_.isActive())
            timer1_.start();
    }
}

void RealhScroll::mouseMoveEvent(QMouseEvent* event)
{
    if (!thumbGrabbed_)
        return;
    // The drag does not check the buttons; it ends only when the release clears thumbGrabbed_.
    const ThumbDrag step = Drag(State(), event->position().x());
    thumbLeft_ = step.position;
    m_Value = step.value;
    PaintThumb();
    emit Change();
}

void RealhScroll::mouseReleaseEvent(QMouseEvent*)
{
    // A click on an arrow or the track steps once even when let go before the first repeat.
    if (timer1_.isActive() && !repeatTicked_ && keyScroll_ == NoKey)
        DragScroll();
    thumbGrabbed_ = false;
    timer1_.stop();
}

void RealhScroll::keyPressEvent(QKeyEvent* event)
{
    switch (KeyCodes::FromQtKey(event->key())) {
    // Codes 33 and 34 set a page scroll whose first step comes at the first tick; the arrow codes
    // step at once and then repeat through the timer.
    case 33:
        timer1_.setInterval(100);
        keyScroll_ = PageLeft;
        break;
    case 34:
        timer1_.setInterval(100);
        keyScroll_ = PageRight;
        break;
    case 37:
    case 38:
        keyScroll_ = StepLeft;
        DragScroll();
        break;
    case 39:
    case 40:
        keyScroll_ = StepRight;
        DragScroll();
        break;
    default:
        break;
    }
    // The timer starts for any key scroll above zero that is not already running.
    if (keyScroll_ > 0 && !timer1_.isActive())
        timer1_.start();
}

void RealhScroll::keyReleaseEvent(QKeyEvent* event)
{
    if (event->isAutoRepeat())  // a held key repeats its key down only
        return;
    // After this the timer runs at 100 ms for later mouse presses too, until a step sets another
    // interval.
    keyScroll_ = NoKey;
    timer1_.stop();
    timer1_.setInterval(100);
}

void RealhScroll::focusInEvent(QFocusEvent*)
{
    currentSetVisible_ = true;
    update();
}

void RealhScroll::focusOutEvent(QFocusEvent*)
{
    currentSetVisible_ = false;
    update();
}
