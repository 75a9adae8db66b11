/*
 * Adds wheel deltas scaled by the steps per notch and returns whole steps, keeping the remainder
 * in pending_.
 */
#include "controls/WheelSteps.h"

#include <algorithm>
#include <limits>

namespace {
constexpr int64_t Notch = 120;
}

int WheelSteps::Take(int angleDelta, int stepsPerNotch)
{
    if ((pending_ > 0 && angleDelta < 0) || (pending_ < 0 && angleDelta > 0))
        pending_ = 0;
    pending_ += int64_t{angleDelta} * stepsPerNotch;
    // With a delta of 40 and 3 steps per notch, pending_ gains 120, giving one step and nothing
    // left over. Division truncates toward zero, so a negative remainder stays negative.
    const int64_t steps = pending_ / Notch;
    pending_ -= steps * Notch;
    return static_cast<int>(std::clamp<int64_t>(steps, std::numeric_limits<int>::min() + 1, std::numeric_limits<int>::max()));
}
