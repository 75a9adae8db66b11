#pragma once
// The arithmetic of the vertical scroll bar: where the thumb goes for a value, what one
// auto-repeat step does, and the value a drag gives. Every division by a size or a range
// that can be zero is guarded: the step then leaves the quantity it would compute unchanged.
#include "controls/ScrollTrack.h"

#include <cstdint>

namespace VerticalScrollMath {

inline constexpr int ArrowRows = 22;  // presses above this row are on the up arrow; the thumb's first row
inline constexpr int DownArrowRows = 20;  // the lowest rows, the down arrow's

// Keeps a thumb top between 22 and SH - (thumbHeight + 22).
int LimitThumbTop(int64_t top, int scaleHeight, int thumbHeight);

// The thumb's top for the value on the track from row 22 to SH - (thumbHeight + 22)
// (ThumbPlaceFor); with max = min the previous top is only limited.
int PlaceThumb(int64_t value, int32_t valueMin, int32_t valueMax, int scaleHeight, int thumbHeight, int previousTop);

// The rows the thumb's picture covers: from its top, thumbHeight + 2 rows.
inline bool OnThumb(int y, int thumbTop, int thumbHeight)
{
    return thumbTop <= y && y <= thumbTop + thumbHeight + 1;
}

struct Scroll : ScrollRange {
    int thumbTop = 22;
    int thumbHeight = 20;
    int scaleHeight = 0;
};

struct RepeatStep {
    bool idle = false;       // the pointer is on the thumb: nothing happens
    int32_t value = 0;
    int thumbTop = 0;
    bool stopTimer = false;  // a track press below the thumb has been passed
};
RepeatStep AutoRepeat(const Scroll& scroll, int pressY);

// The thumb follows the pointer with its top 13 rows above it, and the value its place.
ThumbDrag Drag(const Scroll& scroll, double y);

}  // namespace VerticalScrollMath
