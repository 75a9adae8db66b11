#pragma once
// The arithmetic of the horizontal scroll bar: the thumb's width and place, one auto-repeat
// or key step, and the value a drag gives. A division by a size or range that can be zero
// is guarded: the quantity it would compute keeps its previous value.
#include "controls/ScrollTrack.h"

#include <cstdint>

namespace HorizontalScrollMath {

inline constexpr int ButtonColumns = 17;  // width of each arrow button

enum KeyScrollMode : int16_t { NoKey = 0, PageLeft = 1, PageRight = 2, StepLeft = 3, StepRight = 4 };

struct Scroll : ScrollRange {
    int thumbLeft = 17;
    int thumbWidth = 5;
    int scaleWidth = 0;
    int16_t keyScroll = NoKey;
};

// The columns the thumb's frame covers: from its left, thumbWidth + 5.
inline bool OnThumb(int x, int thumbLeft, int thumbWidth)
{
    return thumbLeft <= x && x <= thumbLeft + thumbWidth + 4;
}

// Half the track's share of one page, at least 5; a disabled bar's thumb fills the track.
int ThumbWidthFor(const Scroll& scroll, bool enabled, int previousWidth);

// The thumb's left column for the value on the track from column 17 to SW - (thumbWidth + 22)
// (ThumbPlaceFor); a value outside the range puts it at that end.
int PlaceThumb(const Scroll& scroll);

// Setting the value: above the maximum becomes the maximum, except 0; no lower limit.
int32_t LimitSetValue(int32_t value, int32_t valueMax);

struct Step {
    bool idle = false;
    int32_t value = 0;
    int thumbLeft = 0;
    bool stopTimer = false;
    int interval = 0;  // the timer interval the step chose; 0 = unchanged
};
Step DragScroll(const Scroll& scroll, int pressX);

ThumbDrag Drag(const Scroll& scroll, double x);

}  // namespace HorizontalScrollMath
