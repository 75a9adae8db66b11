#include "controls/HorizontalScrollMath.h"

#include "common/Rounding.h"

#include <algorithm>

namespace HorizontalScrollMath {

namespace {
int Whole(double value)
{
    return static_cast<int>(RoundHalfEven(std::clamp(value, -1e9, 1e9)));
}

// A press on the track left of the thumb: a page when far from it, else a step in proportion
// to the distance, of at least one.
int64_t ValueLeft(const Scroll& s, int pressX)
{
    if (pressX < s.thumbLeft - (s.thumbWidth + 6))
        return int64_t{s.value} - s.largeChange;
    if (s.scaleWidth == 0)
        return s.value;
    const int64_t proportional = RoundHalfEven(
        s.value - static_cast<double>(s.thumbLeft - pressX) / s.scaleWidth * (static_cast<double>(s.valueMax) - s.valueMin));
    return std::min<int64_t>(proportional, int64_t{s.value} - 1);
}
}  // namespace

int ThumbWidthFor(const Scroll& s, bool enabled, int previousWidth)
{
    const int sw = s.scaleWidth;
    int width = previousWidth;
    if (s.largeChange != 0 && s.valueMax != s.valueMin) {
        const double pages = (static_cast<double>(s.valueMax) - s.valueMin) / s.largeChange;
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
    if (OnThumb(pressX, s.thumbLeft, s.thumbWidth) && s.keyScroll == NoKey) {
        step.idle = true;
        return step;
    }
    const int rightButton = s.scaleWidth - ButtonColumns;
    int64_t value = s.value;
    bool trackRight = false;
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
            value = ValueLeft(s, pressX);
    } else {
        value += s.largeChange;
        trackRight = true;
    }
    step.value = LimitValue(value, s.valueMin, s.valueMax);
    Scroll moved = s;
    moved.value = step.value;
    step.thumbLeft = PlaceThumb(moved);
    step.stopTimer = trackRight && pressX < step.thumbLeft;
    return step;
}

ThumbDrag Drag(const Scroll& s, double x)
{
    return DragThumb(x, s.scaleWidth, s.thumbWidth, ButtonColumns, s.value, s.valueMin, s.valueMax);
}

}  // namespace HorizontalScrollMath
