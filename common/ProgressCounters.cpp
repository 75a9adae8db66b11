#include "common/ProgressCounters.h"

#include "common/Rounding.h"

#include <cmath>

int32_t ProgressCounters::StepFor(double itemCount) {
    const int64_t step = RoundHalfEven(itemCount / 100.0);
    return step < 1 ? 1 : static_cast<int32_t>(step);
}

void ProgressCounters::Reset(int32_t lastLine) {
    ProgressWidth = 0;
    ProgressStep = StepFor(lastLine);
    ProgressNext = 0;
}

int ProgressCounters::Percent(double barWidth) const {
    const double unit = barWidth / 100.0;
    if (!(unit > 0)) return 0;
    return static_cast<int>(std::trunc(ProgressWidth / unit));
}

QString ProgressCounters::PercentText(double barWidth) const {
    return QString::number(Percent(barWidth)) + u'%';
}

bool ProgressCounters::StepProgress(double barWidth) {
    const double unit = barWidth / 100.0;
    // A bar of no width counts as full rather than divide by zero; ">=" keeps a bar whose
    // rounded step jumps past 100 % from growing beyond its track.
    if (!(unit > 0) || Percent(barWidth) >= 100) return false;
    ProgressNext += ProgressStep;
    ProgressWidth = static_cast<int32_t>(RoundHalfEven(ProgressWidth + unit));
    return true;
}
