#pragma once
// The two ways Decimal arithmetic fails, kept apart because the calculator shows "Overflow"
// for the first and an error text for the second. Both carry the run-time error numbers the
// programs use (6 overflow, 11 division by zero).
#include "common/RuntimeError.h"

namespace RuntimeErrorNumber {
inline constexpr int InvalidProcedureCall = 5;
inline constexpr int SubscriptOutOfRange = 9;
inline constexpr int DivisionByZero = 11;
}  // namespace RuntimeErrorNumber

class ArithmeticOverflow : public RuntimeError {
public:
    ArithmeticOverflow() : RuntimeError(RuntimeErrorNumber::Overflow, QStringLiteral("Overflow")) {}
};

class DivisionByZero : public RuntimeError {
public:
    DivisionByZero()
        : RuntimeError(RuntimeErrorNumber::DivisionByZero, QStringLiteral("Division by zero")) {}
};
