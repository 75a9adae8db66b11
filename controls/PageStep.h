#pragma once
// The step a press on a scroll bar's track moves a list by. A window keeps its designed page
// while it shows at least that many rows; a smaller window steps by the rows it shows, so that
// no row passes between two pages unseen. Never less than one row, so the track still moves.
#include <cstdint>

int32_t PageStepWithin(int32_t designedStep, int32_t rowsShown);
