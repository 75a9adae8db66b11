/*
 * Works out the vertical scroll bar's thumb placement, auto-repeat steps and drags from a Scroll
 * snapshot. It returns new values and thumb tops rather than changing the snapshot. PlaceThumb
 * limits every thumb top it returns through LimitThumbTop, and AutoRepeat places the thumb through
 * PlaceThumb.
 */
#include "controls/VerticalScrollMath.h"

#include "common/Rounding.h"

#include <algorithm>
#include <limits>

namespace VerticalScrollMath {

int LimitThumbTop(int64_t top, int scaleHeight, int thumbHeight)
{
    // The lower limit is tested first, so when the surface is too short for the thumb (lowest <
    // 22), a top above lowest ends at lowest, below row 22. With SH 100 and thumbHeight 20, lowest
    // is 58: top 70 gives 58 and top 10 gives 22.
    const int64_t lowest = scaleHeight - (thumbHeight + 22);
    if (top > lowest)
        top = lowest;
    else if (top < ArrowRows)
        top = ArrowRows;
    return static_cast<int>(top);
}

int PlaceThumb(int64_t value, int32_t valueMin, int32_t valueMax, int scaleHeight, int thumbHeight, int previousTop)
{
    const int foot = ThumbFoot(scaleHeight, thumbHeight);
    // With an empty value range or no room between row 22 and the foot, placing by value would
    // divide by zero, so the previous top is only limited.
    if (valueMax == valueMin || foot <= ArrowRows)
        return LimitThumbTop(previousTop, scaleHeight, thumbHeight);
    return ThumbPlaceFor(value, valueMin, valueMax, ArrowRows, foot, previousTop);
}

RepeatStep AutoRepeat(const Scroll& s, int pressY)
{
    RepeatStep step;
    step.value = s.value;
    step.thumbTop = s.thumbTop;
    // The thumb is tested before the arrows and the track, so a press on the thumb never changes
    // the value.
    if (OnThumb(pressY, s.thumbTop, s.thumbHeight)) {
        step.idle = true;
        return step;
    }
    int64_t value = s.value;
    bool trackBelow = false;
    const int downArrow = s.scaleHeight - DownArrowRows;
    if (pressY < ArrowRows) {
        // At a bound an arrow press adds nothing, but the result still goes through LimitValue,
        // which keeps a large smallChange inside the range.
        if (s.value > s.valueMin)
            value -= s.smallChange;
    } else if (pressY >= downArrow) {
        if (s.value < s.valueMax)
            value += s.smallChange;
    } else if (pressY > s.thumbTop) {
        value += s.largeChange;
        trackBelow = true;
    } else if (s.value > s.valueMin) {
        value = ValueBeforeThumb(s, s.thumbTop - pressY, s.thumbHeight, s.scaleHeight);
    }
    step.value = ::LimitValue(value, s.valueMin, s.valueMax);
    step.thumbTop = PlaceThumb(step.value, s.valueMin, s.valueMax, s.scaleHeight, s.thumbHeight, s.thumbTop);
    // Once a below-the-thumb track press has moved the thumb past the pressed row, further repeats
    // would overshoot, so the caller is told to stop.
    step.stopTimer = trackBelow && pressY < step.thumbTop;
    return step;
}

ThumbDrag Drag(const Scroll& s, double y)
{
    return DragThumb(y, s.scaleHeight, s.thumbHeight, ArrowRows, s.value, s.valueMin, s.valueMax);
}

}  // namespace VerticalScrollMath
