/*
 * Pure functions shared by both bars. DragThumb turns a pointer into a thumb position, turns that
 * position into a value, and then places the thumb back through ThumbPlaceFor, so a drag always
 * ends where its value belongs.
 */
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

int ThumbPlaceFor(int64_t value, int32_t valueMin, int32_t valueMax, int trackStart, int foot, int previous)
{
    if (foot <= trackStart)
        return foot;
    if (valueMax == valueMin)
        return std::clamp(previous, trackStart, foot);
    // The fraction is computed in doubles, so a wide range such as the full int32 span cannot
    // overflow.
    const double fraction = (static_cast<double>(value) - valueMin) / (static_cast<double>(valueMax) - valueMin);
    if (fraction <= 0)
        return trackStart;
    if (fraction >= 1)
        return foot;
    const int travel = foot - trackStart;
    const auto place = static_cast<int>(RoundHalfEven(fraction * travel));
    if (travel < 2)
        return trackStart + place;
    // For example, with a track from 17 to 117 and value 1 in 0..1000, the fraction is 0.001 and
    // the place rounds to 0; the clamp lifts it to 1, giving pixel 18.
    return trackStart + std::clamp(place, 1, travel - 1);
}

ThumbDrag DragThumb(double pointer, int extent, int thumbSize, int trackStart, int32_t current, int32_t valueMin,
                    int32_t valueMax)
{
    ThumbDrag drag;
    const int foot = ThumbFoot(extent, thumbSize);
    if (foot <= trackStart) {
        drag.position = foot;
        drag.value = current;
        return drag;
    }
    // Aims the thumb's centre at the pointer. The ±1e9 bound keeps the rounding within int64
    // before the result is clamped to the track.
    const double grabbed = std::clamp(pointer - thumbSize / 2.0 - 3, -1e9, 1e9);
    const auto position = static_cast<int>(std::clamp<int64_t>(RoundHalfEven(grabbed), trackStart, foot));
    // For example, with a track from 17 to 117, position 67 and range 0..100: 50 / 100 * 100 + 0 =
    // 50.
    const double scaled = static_cast<double>(position - trackStart) / (foot - trackStart) *
                              (static_cast<double>(valueMax) - valueMin) +
                          valueMin;
    drag.value = LimitValue(RoundHalfEven(std::clamp(scaled, -1e15, 1e15)), valueMin, valueMax);
    drag.position = ThumbPlaceFor(drag.value, valueMin, valueMax, trackStart, foot, position);
    return drag;
}

int64_t ValueBeforeThumb(const ScrollRange& r, int distance, int thumbSize, int extent)
{
    if (distance > thumbSize + 6)
        return int64_t{r.value} - r.largeChange;
    if (extent == 0)
        return r.value;
    const int64_t proportional =
        RoundHalfEven(r.value - static_cast<double>(distance) / extent * (static_cast<double>(r.valueMax) - r.valueMin));
    // The result is always at least one below the value. For example, with value 50, range 0..100
    // and extent 200, distance 10 gives 45, while distance 1 gives 49.5, which rounds to 50 and so
    // becomes 49.
    return std::min<int64_t>(proportional, int64_t{r.value} - 1);
}
