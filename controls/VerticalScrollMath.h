#pragma once
// The arithmetic of the vertical scroll bar: where the thumb goes for a value, what one
// auto-repeat step does, and the value a drag gives. Every division by a size or a range
// that can be zero is guarded: the step then leaves the quantity it would compute unchanged.
#include "controls/ScrollTrack.h"

#include <cstdint>

namespace VerticalScrollMath {

inline constexpr int ArrowRows = 22;  // presses above this row, or this close to the bottom, are on an arrow

// Keeps a thumb top between 22 and SH - (thumbHeight + 22).
int LimitThumbTop(int64_t top, int scaleHeight, int thumbHeight);

// whole((value - min) / (max - min) x (SH - (thumbHeight + 23)) + offset), limited; with
// max = min the placement is skipped and the previous top is only limited.
int PlaceThumb(int64_t value, int32_t valueMin, int32_t valueMax, int scaleHeight, int thumbHeight,
               int offset, int previousTop);

struct Scroll : ScrollRange {
    int thumbTop = 22;
    int thumbHeight = 20;
    int scaleHeight = 0;
};

struct RepeatStep {
    bool idle = false;       // the pointer is within the thumb's zone: nothing happens
    int32_t value = 0;
    int thumbTop = 0;
    bool stopTimer = false;  // a track press below the thumb has been passed
};
RepeatStep AutoRepeat(const Scroll& scroll, int pressY);

// The thumb follows the pointer with its top 13 rows above it.
ThumbDrag Drag(const Scroll& scroll, double y);

}  // namespace VerticalScrollMath
