/*
 * Checks RoundHalfEven, which turns a double into an int64_t with ties going to the even
 * neighbour. NaN, infinities and anything outside the int64_t range raise a RuntimeError numbered
 * Overflow instead of a value.
 */
#include "common/Rounding.h"
#include "common/RuntimeError.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

// 4503599627370495.5 is 2^52 less a half, which a double holds exactly, so it is a real tie and
// goes to the even 2^52. -2^63 is INT64_MIN itself and still fits.
TEST(RoundHalfEven, HalvesGoToTheEvenNeighbour)
{
    const struct {
        double value;
        int64_t expected;
    } cases[] = {
        {0.5, 0},   {1.5, 2},   {2.5, 2},    {3.5, 4},  {-0.5, 0}, {-1.5, -2},
        {-2.5, -2}, {-3.5, -4}, {2.4999, 2}, {2.5001, 3}, {-2.5001, -3}, {0.0, 0},
        {7.0, 7},   {-7.0, -7}, {4503599627370495.5, 4503599627370496},
        {9007199254740993.0, 9007199254740992},  // not a double; the nearest one is even
        {-9223372036854775808.0, INT64_MIN},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RoundHalfEven(c.value), c.expected) << c.value;
}

// The range is lopsided: 2^63 is one past INT64_MAX and fails, while -2^63 fits and fails only at
// the next double below. ADD_FAILURE lets the loop try every value after a miss.
TEST(RoundHalfEven, UnrepresentableResultsReportOverflow)
{
    const double bad[] = {
        std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
        -std::numeric_limits<double>::infinity(), 9223372036854775808.0,  // 2^63
        -9223372036854777856.0,  // the next double below -2^63
        1e300,
    };
    for (double value : bad) {
        try {
            (void)RoundHalfEven(value);
            ADD_FAILURE() << "no overflow for " << value;
        } catch (const RuntimeError& error) {
            EXPECT_EQ(error.Number(), RuntimeErrorNumber::Overflow) << value;
        }
    }
}

}  // namespace
