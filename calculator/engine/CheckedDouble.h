#pragma once
// Double-precision steps of the calculator never hand on an infinity or a NaN: an infinite
// result is an overflow (ArithmeticOverflow), a result without a real value is an invalid
// call (RuntimeError 5), and a zero divisor is DivisionByZero.
double CheckedResult(double value);
double CheckedDivide(double dividend, double divisor);
double CheckedPower(double base, double exponent);
double CheckedSquareRoot(double value);
double CheckedLogarithm(double value);
