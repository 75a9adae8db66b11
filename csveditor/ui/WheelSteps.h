#pragma once
// Turns of the mouse wheel as whole steps of a scroll bar, counted as the toolkit's own bars
// count them: a notch (120 eighths of a degree) is `linesPerNotch` steps, and what a fine
// wheel or a touchpad turns short of a step is kept for the next turn, until the turn goes the
// other way.
class WheelSteps {
public:
    // The whole steps a turn of `angle` eighths of a degree makes, positive away from the user
    // (up, or left for a sideways wheel): the way the view moves back.
    int Take(int angle, int linesPerNotch);

private:
    int kept_ = 0;  // in 120ths of a step
};
