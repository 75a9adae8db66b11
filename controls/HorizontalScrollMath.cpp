/*
 * Arithmetic on a Scroll snapshot, with no widget touched. ThumbWidthFor sizes the thumb and
 * PlaceThumb places it. DragScroll turns one press, auto-repeat or key step into a new value and
 * thumb place.
 */
#include "controls/HorizontalScrollMath.h"

#include "common/Rounding.h"

#include <algorithm>

namespace HorizontalScrollMath {

namespace {
int Whole(double value)
{
    // Clamped to ±1e9 before rounding so the cast to int stays in range.
    return static_cast<int>(RoundHalfEven(std::clamp(value, -1e9, 1e9)));
}
}  // namespace

int ThumbWidthFor(const Scroll& s, bool enabled, int previousWidth)
{
    const int sw = s.scaleWidth;
    int width = previousWidth;
    if (s.largeChange != 0 && s.valueMax != s.valueMin) {
        const double pages = (static_cast<double>(s.valueMax) - s.valueMin) / s.largeChange;
        // With scaleWidth 240, range 0 to 100 and largeChange 10 there are 10 pages, so the width
        // is (240 - 40) / 10 / 2 = 10 columns.
        width = Whole((sw - 40) / pages / 2);
    }
    if (width < 5)
        width = 5;
    else if (width > sw - 40)
        width = sw - 100;
    if (!enabled)
        width = sw - 39;
    return width;
}

int PlaceThumb(const Scroll& s)
{
    return ThumbPlaceFor(s.value, s.valueMin, s.valueMax, ButtonColumns, ThumbFoot(s.scaleWidth, s.thumbWidth),
                         s.thumbLeft);
}

int32_t LimitSetValue(int32_t value, int32_t valueMax)
{
    return value > valueMax && value != 0 ? valueMax : value;
}

Step DragScroll(const Scroll& s, int pressX)
{
    Step step;
    step.value = s.value;
    step.thumbLeft = s.thumbLeft;
    // A press on the thumb with no key step leaves value and thumb as they are, marked idle.
    if (OnThumb(pressX, s.thumbLeft, s.thumbWidth) && s.keyScroll == NoKey) {
        step.idle = true;
        return step;
    }
    const int rightButton = s.scaleWidth - ButtonColumns;
    // Held in 64 bits so that adding a step cannot overflow before the value is limited.
    int64_t value = s.value;
    bool trackRight = false;
    // A key step outranks the press position. Only arrow steps choose interval 10; page steps
    // leave the interval unchanged.
    if (s.keyScroll == PageRight) {
        value += s.largeChange;
    } else if (s.keyScroll == PageLeft) {
        value -= s.largeChange;
    } else if (s.keyScroll == StepLeft) {
        value -= s.smallChange;
        step.interval = 10;
    } else if (s.keyScroll == StepRight) {
        value += s.smallChange;
        step.interval = 10;
    } else if (pressX < ButtonColumns) {
        if (s.value > s.valueMin) {
            value -= s.smallChange;
            step.interval = 10;
        }
    } else if (pressX > rightButton) {
        if (s.value < s.valueMax) {
            value += s.smallChange;
            step.interval = 10;
        }
    } else if (pressX < s.thumbLeft) {
        if (s.value > s.valueMin)
            value = ValueBeforeThumb(s, s.thumbLeft - pressX, s.thumbWidth, s.scaleWidth);
    } else {
        value += s.largeChange;
        trackRight = true;
    }
    step.value = LimitValue(value, s.valueMin, s.valueMax);
    Scroll moved = s;
    moved.value = step.value;
    step.thumbLeft = PlaceThumb(moved);
    // A page step to the right stops repeating once the thumb's new left has passed the pressed
    // column.
    step.stopTimer = trackRight && pressX < step.thumbLeft;
    return step;
}

ThumbDrag Drag(const Scroll& s, double x)
{
    return DragThumb(x, s.scaleWidth, s.thumbWidth, ButtonColumns, s.value, s.valueMin, s.valueMax);
}

}  // namespace HorizontalScrollMath
