#pragma once
// The counters behind the progress bar: the window that draws them lives with the controls;
// the arithmetic is here so that jobs and tests share it.
#include <QString>
#include <cstdint>

struct ProgressCounters {
    int32_t ProgressWidth = 0;  // filled width of the bar, twips
    int32_t ProgressStep = 0;   // items per hundredth
    int32_t ProgressNext = 0;   // item index after which the next step is due

    // Items per hundredth for a job of `itemCount` items: itemCount / 100 rounded half to
    // even, at least 1.
    static int32_t StepFor(double itemCount);

    // What showing the progress window does: an empty bar, steps of LastLine / 100.
    void Reset(int32_t lastLine);

    // One step of a bar `barWidth` twips wide. Returns false, changing nothing, when the
    // bar is already full; otherwise advances ProgressNext and ProgressWidth.
    bool StepProgress(double barWidth);

    // Whole percent shown for a bar `barWidth` twips wide.
    int Percent(double barWidth) const;
    // The text printed on the bar: the percent followed by "%".
    QString PercentText(double barWidth) const;
};
