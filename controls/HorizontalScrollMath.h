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

// Half the track's share of one page, at least 5; a disabled bar's thumb fills the track.
int ThumbWidthFor(const Scroll& scroll, bool enabled, int previousWidth);

// The thumb's left column for the value, kept between 17 and SW - (thumbWidth + 22);
// `span` is the number subtracted from SW for the track length, `offset` is added.
int PlaceThumb(const Scroll& scroll, int span, int offset);

// Setting the value: above the maximum becomes the maximum, except 0; no lower limit.
int32_t LimitSetValue(int32_t value, int32_t valueMax);
// The thumb for a set value: the track's place plus 17, without limits.
int ThumbLeftForSetValue(const Scroll& scroll);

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
