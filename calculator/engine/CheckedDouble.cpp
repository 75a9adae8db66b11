/*
 * Each guard either tests its argument before the library call or passes the library result
 * through CheckedResult, which turns NaN into the invalid-call error and infinity into
 * ArithmeticOverflow.
 */
#include "calculator/engine/CheckedDouble.h"

#include "common/DecimalErrors.h"

#include <cmath>

namespace {
[[noreturn]] void ThrowInvalidCall() {
    throw RuntimeError(RuntimeErrorNumber::InvalidProcedureCall, QStringLiteral("Invalid procedure call"));
}
}  // namespace

double CheckedResult(double value) {
    if (std::isnan(value)) ThrowInvalidCall();
    if (std::isinf(value)) throw ArithmeticOverflow();
    return value;
}

double CheckedDivide(double dividend, double divisor) {
    // Tested first, so 0/0 is DivisionByZero, not the invalid call its NaN quotient would give.
    if (divisor == 0.0) throw DivisionByZero();
    return CheckedResult(dividend / divisor);
}

double CheckedPower(double base, double exponent) {
    return CheckedResult(std::pow(base, exponent));
}

double CheckedSquareRoot(double value) {
    if (value < 0.0 || std::isnan(value)) ThrowInvalidCall();
    return std::sqrt(value);
}

double CheckedLogarithm(double value) {
    if (value <= 0.0 || std::isnan(value)) ThrowInvalidCall();
    return CheckedResult(std::log(value));
}
