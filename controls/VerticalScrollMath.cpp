#include "controls/VerticalScrollMath.h"

#include "common/Rounding.h"

#include <algorithm>
#include <limits>

namespace VerticalScrollMath {

int LimitThumbTop(int64_t top, int scaleHeight, int thumbHeight)
{
    const int64_t lowest = scaleHeight - (thumbHeight + 22);
    if (top > lowest)
        top = lowest;
    else if (top < ArrowRows)
        top = ArrowRows;
    return static_cast<int>(top);
}

int PlaceThumb(int64_t value, int32_t valueMin, int32_t valueMax, int scaleHeight, int thumbHeight,
               int offset, int previousTop)
{
    if (valueMax == valueMin)
        return LimitThumbTop(previousTop, scaleHeight, thumbHeight);
    const double fraction = static_cast<double>(value - valueMin) / (static_cast<double>(valueMax) - valueMin);
    double top = fraction * (scaleHeight - (thumbHeight + 23)) + offset;
    top = std::clamp(top, -1e15, 1e15);
    return LimitThumbTop(RoundHalfEven(top), scaleHeight, thumbHeight);
}

RepeatStep AutoRepeat(const Scroll& s, int pressY)
{
    RepeatStep step;
    step.value = s.value;
    step.thumbTop = s.thumbTop;
    if (s.thumbTop - 3 <= pressY && pressY <= s.thumbTop + s.thumbHeight + 6) {
        step.idle = true;
        return step;
    }
    int64_t value = s.value;
    int offset = 0;
    bool trackBelow = false;
    const int sh = s.scaleHeight;
    if (pressY < ArrowRows && s.value > s.valueMin) {
        value -= s.smallChange;
    } else if (pressY > sh - ArrowRows && s.value < s.valueMax) {
        value += s.smallChange;
        offset = 22;
    } else if (pressY < sh - ArrowRows && pressY > s.thumbTop) {
        value += s.largeChange;
        offset = 22;
        trackBelow = true;
    } else if (pressY < s.thumbTop && pressY > ArrowRows) {
        if (pressY < s.thumbTop - (s.thumbHeight + 6))
            value -= s.largeChange;
        else if (sh != 0)
            value = RoundHalfEven(s.value - static_cast<double>(s.thumbTop - pressY) / sh *
                                                (static_cast<double>(s.valueMax) - s.valueMin));
    }
    step.value = ::LimitValue(value, s.valueMin, s.valueMax);
    step.thumbTop = PlaceThumb(step.value, s.valueMin, s.valueMax, sh, s.thumbHeight, offset, s.thumbTop);
    step.stopTimer = trackBelow && pressY < step.thumbTop;
    return step;
}

ThumbDrag Drag(const Scroll& s, double y)
{
    return DragThumb(y, s.scaleHeight, s.thumbHeight, ArrowRows, s.value, s.valueMin, s.valueMax);
}

}  // namespace VerticalScrollMath
