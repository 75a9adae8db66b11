#pragma once
// What the two scroll bars compute alike: their value range, the limits of a value, where the
// thumb stands for a value, and a thumb dragged along the track. The thumb and the value agree
// everywhere: the minimum alone puts the thumb at the track's start and the maximum alone at
// its foot, so that while the value can still move there is track left to press on that side.
// The bars differ in where the track starts.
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

// The first pixel of the thumb for `value`, with `trackStart` and `foot` the first and the last
// pixel the thumb's first pixel may take: in proportion to the value's place in the range, but
// a value short of either end keeps the thumb one pixel off that end. A track too short for
// the thumb gives the foot; an empty range gives `previous`, kept on the track.
int ThumbPlaceFor(int64_t value, int32_t valueMin, int32_t valueMax, int trackStart, int foot, int previous);

// `extent` is the bar's length (SH or SW), `thumbSize` its ThumbHeight or ThumbWidth,
// `trackStart` the first pixel the thumb may take, its last being extent - (thumbSize + 22).
// The thumb follows the pointer along the track, the value is its place there scaled to the
// range, and the thumb then stands where that value puts it. A track with no room to move
// keeps `current`.
ThumbDrag DragThumb(double pointer, int extent, int thumbSize, int trackStart, int32_t current, int32_t valueMin,
                    int32_t valueMax);

// The value a press on the track before the thumb (above or left of it), `distance` pixels from
// it, gives: a page when farther than the thumb's size and 6, else a step in proportion to the
// distance over the bar's length, of at least one.
int64_t ValueBeforeThumb(const ScrollRange& range, int distance, int thumbSize, int extent);

// The last pixel a thumb `thumbSize` long may start at on a bar `extent` long.
inline int ThumbFoot(int extent, int thumbSize)
{
    return extent - (thumbSize + 22);
}

// A value above the maximum becomes the maximum, else one below the minimum the minimum.
int32_t LimitValue(int64_t value, int32_t valueMin, int32_t valueMax);
