/*
 * Clamps the designed page step to the rows shown, never below one.
 */
#include "controls/PageStep.h"

#include <algorithm>

int32_t PageStepWithin(int32_t designedStep, int32_t rowsShown)
{
    return std::max<int32_t>(1, std::min(designedStep, rowsShown));
}
