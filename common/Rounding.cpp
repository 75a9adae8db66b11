#include "common/Rounding.h"

#include "common/RuntimeError.h"

#include <cmath>

namespace {
// 2^63 is exactly representable; every double below it in magnitude fits int64 once whole.
constexpr double TwoToThe63 = 9223372036854775808.0;
}  // namespace

int64_t RoundHalfEven(double value)
{
    if (std::isnan(value))
        throw RuntimeError(RuntimeErrorNumber::Overflow);
    // Worked out by hand rather than through nearbyint so that a changed floating-point
    // rounding mode elsewhere in the process cannot alter the result. value - floor(value)
    // is exact for every finite double.
    const double below = std::floor(value);
    const double fraction = value - below;
    double whole = below;
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(below, 2.0) != 0.0))
        whole = below + 1.0;
    if (!(whole >= -TwoToThe63 && whole < TwoToThe63))
        throw RuntimeError(RuntimeErrorNumber::Overflow);
    return static_cast<int64_t>(whole);
}
