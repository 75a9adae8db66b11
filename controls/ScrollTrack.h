#pragma once
// What the two scroll bars compute alike: their value range, the limits of a value, and a
// thumb dragged along the track, which follows the pointer while the value is the pointer's
// distance from the track's start scaled to the range. The bars differ in where the track
// starts.
#include <cstdint>

struct ScrollRange {
    int32_t value = 0;
    int32_t valueMin = 0;
    int32_t valueMax = 100;
    int32_t smallChange = 1;
    int32_t largeChange = 5;
};

struct ThumbDrag {
    int position = 0;  // top or left pixel of the thumb
    int32_t value = 0;
};

// `extent` is the bar's length (SH or SW), `thumbSize` its ThumbHeight or ThumbWidth,
// `trackStart` the first pixel the thumb may take. A bar exactly thumbSize + 12 long keeps
// `current` rather than divide by zero.
ThumbDrag DragThumb(double pointer, int extent, int thumbSize, int trackStart, int32_t current, int32_t valueMin,
                    int32_t valueMax);

// A value above the maximum becomes the maximum, else one below the minimum the minimum.
int32_t LimitValue(int64_t value, int32_t valueMin, int32_t valueMax);
