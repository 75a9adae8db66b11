#pragma once
// The running total of the Numbers mode: each entry in tape order combined with the total so
// far. A step that fails leaves the total as it was and is recorded; the pass goes on.
#include "calculator/engine/CalcNumber.h"
#include "calculator/engine/TotalsEngine.h"

#include <QString>
#include <span>

enum class StepFailure { None, Overflow, Other };

struct NumbersTotal {
    CalcNumber total;
    QString errorPrefix;  // left by the last Asin, Acos, Atan or formula entry taken up
    StepFailure lastFailure = StepFailure::None;
};

NumbersTotal RunNumbersPass(const Tape& tape, std::span<const FunctionButton> buttons,
                            NumberSeparators separators);
NumbersTotal RunReducedNumbersPass(const Tape& tape, NumberSeparators separators);

// The kind of failure an exception thrown by a step stands for.
StepFailure ClassifyFailure(const std::exception& failure);
