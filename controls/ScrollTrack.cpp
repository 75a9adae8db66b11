#include "controls/ScrollTrack.h"

#include "common/Rounding.h"

#include <algorithm>

int32_t LimitValue(int64_t value, int32_t valueMin, int32_t valueMax)
{
    if (value > valueMax)
        return valueMax;
    if (value < valueMin)
        return valueMin;
    return static_cast<int32_t>(value);
}

ThumbDrag DragThumb(double pointer, int extent, int thumbSize, int trackStart, int32_t current, int32_t valueMin,
                    int32_t valueMax)
{
    ThumbDrag drag;
    const int64_t position = RoundHalfEven(std::clamp(pointer - thumbSize / 2.0 - 3, -1e9, 1e9));
    const int farthest = extent - (thumbSize + 22);
    int64_t distance = 0;
    if (position < trackStart) {
        drag.position = trackStart;
    } else if (position > farthest) {
        drag.position = farthest;
        distance = extent - trackStart;
    } else {
        drag.position = static_cast<int>(position);
        distance = RoundHalfEven(std::clamp(pointer - trackStart, -1e9, 1e9));
    }
    const int span = extent - (thumbSize + 12);
    if (span == 0) {
        drag.value = current;
        return drag;
    }
    const double scaled =
        static_cast<double>(distance) / span * (static_cast<double>(valueMax) - valueMin) + valueMin;
    drag.value = LimitValue(RoundHalfEven(std::clamp(scaled, -1e15, 1e15)), valueMin, valueMax);
    return drag;
}
