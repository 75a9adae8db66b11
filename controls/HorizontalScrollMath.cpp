#include "controls/HorizontalScrollMath.h"

#include "common/Rounding.h"

#include <algorithm>

namespace HorizontalScrollMath {

namespace {
int Whole(double value)
{
    return static_cast<int>(RoundHalfEven(std::clamp(value, -1e9, 1e9)));
}

int LimitThumbLeft(int left, const Scroll& s)
{
    const int rightmost = s.scaleWidth - (s.thumbWidth + 22);
    if (left > rightmost)
        return rightmost;
    if (left < ButtonColumns)
        return ButtonColumns;
    return left;
}

double Fraction(const Scroll& s)
{
    return (static_cast<double>(s.value) - s.valueMin) / (static_cast<double>(s.valueMax) - s.valueMin);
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

int PlaceThumb(const Scroll& s, int span, int offset)
{
    int left = s.thumbLeft;
    if (s.valueMax != s.valueMin)
        left = Whole(Fraction(s) * (s.scaleWidth - (s.thumbWidth + span)) + offset);
    return LimitThumbLeft(left, s);
}

int32_t LimitSetValue(int32_t value, int32_t valueMax)
{
    return value > valueMax && value != 0 ? valueMax : value;
}

int ThumbLeftForSetValue(const Scroll& s)
{
    if (s.valueMax == s.valueMin)
        return s.thumbLeft;
    return Whole(Fraction(s) * (s.scaleWidth - (s.thumbWidth + 23)) + 17);
}

Step DragScroll(const Scroll& s, int pressX)
{
    Step step;
    step.value = s.value;
    step.thumbLeft = s.thumbLeft;
    const int sw = s.scaleWidth;
    const int thumbRight = s.thumbLeft + s.thumbWidth + 6;
    if (s.thumbLeft - 3 <= pressX && pressX <= thumbRight && s.keyScroll == NoKey) {
        step.idle = true;
        return step;
    }
    int64_t value = s.value;
    int offset = 17;
    bool stop = false;
    if (s.keyScroll == PageRight) {
        value += s.largeChange;
    } else if (s.keyScroll == PageLeft) {
        value -= s.largeChange;
        offset = 0;
    } else if (s.keyScroll == StepLeft && s.value >= s.valueMin) {
        value -= s.smallChange;
        step.interval = 10;
        offset = 0;
    } else if (s.keyScroll == StepRight && s.value <= s.valueMax) {
        value += s.smallChange;
        step.interval = 10;
    } else if (pressX < ButtonColumns && s.value > s.valueMin) {
        value -= s.smallChange;
        step.interval = 10;
        offset = 0;
    } else if (pressX > sw - ButtonColumns && s.value < s.valueMax) {
        value += s.smallChange;
        step.interval = 10;
    } else if (pressX < s.thumbLeft && pressX > ButtonColumns) {
        if (pressX < s.thumbLeft - (s.thumbWidth + 6))
            value -= s.largeChange;
        else if (sw != 0)
            value = RoundHalfEven(s.value - static_cast<double>(s.thumbLeft - pressX) / sw *
                                                (static_cast<double>(s.valueMax) - s.valueMin));
        offset = 0;
    } else if (pressX < sw - ButtonColumns && pressX > thumbRight) {
        value += s.largeChange;
        stop = true;
    }
    step.value = LimitValue(value, s.valueMin, s.valueMax);
    Scroll moved = s;
    moved.value = step.value;
    step.thumbLeft = PlaceThumb(moved, 22, offset);
    step.stopTimer = stop && pressX < step.thumbLeft && s.keyScroll == NoKey;
    return step;
}

ThumbDrag Drag(const Scroll& s, double x)
{
    return DragThumb(x, s.scaleWidth, s.thumbWidth, ButtonColumns, s.value, s.valueMin, s.valueMax);
}

}  // namespace HorizontalScrollMath
