#pragma once
// How many arrow steps a wheel turn makes: a notch (120 eighths of a degree) makes as many as
// the desktop's wheel setting says, and the finer turns of a touchpad add up until they make
// a whole step. A turn the other way starts afresh.
#include <cstdint>

class WheelSteps {
public:
    // Steps for a turn of `angleDelta`, positive away from the user, towards the start.
    int Take(int angleDelta, int stepsPerNotch);

private:
    int64_t pending_ = 0;  // eighths of a degree times steps per notch, not yet a whole step
};
