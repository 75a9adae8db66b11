/*
 * Adds each turn times lines per notch and returns whole 120ths, keeping the rest.
 */
#include "csveditor/ui/WheelSteps.h"

namespace {
constexpr int Notch = 120;
}

int WheelSteps::Take(int angle, int linesPerNotch) {
    if ((angle > 0 && kept_ < 0) || (angle < 0 && kept_ > 0)) kept_ = 0;
    kept_ += angle * linesPerNotch;
    // Truncates toward zero: 60 × 3 = 180 gives one step and keeps 60.
    const int steps = kept_ / Notch;
    kept_ -= steps * Notch;
    return steps;
}
