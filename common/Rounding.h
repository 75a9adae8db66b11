#pragma once
// Every conversion of a fraction to a whole number rounds to the nearest integer and halves
// to the even one (2.5 -> 2, 3.5 -> 4, -2.5 -> -2).
#include <cstdint>

// Throws RuntimeError(6) for NaN and for results outside the int64 range (infinities included).
int64_t RoundHalfEven(double value);
