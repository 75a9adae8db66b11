/*
 * Runs a progress window for long tape commands. The constructor builds the window over the shared
 * counters on a scale of 100 with flat grey shades. Progress() starts it and returns a callback,
 * and each call of that callback steps the bar toward the share of items done.
 */
#include "calculator/ui/TapeJob.h"

#include "common/GreyShades.h"
#include "controls/WaitScreen.h"

#include <QLabel>

namespace {
constexpr int32_t Hundredths = 100;

// The calculator's progress window has no shaded band: every shade is the window's own grey.
GreyShadeTable FlatShades() {
    GreyShadeTable shades;
    shades.Bgr.fill(0xF0F0F0);
    return shades;
}
}  // namespace

TapeJob::TapeJob(QWidget* owner, const QString& caption, ScreenMetrics metrics)
    : screen_(std::make_unique<WaitScreen>(owner, caption, counters_, Hundredths, FlatShades(), ProgramFont{}, metrics)) {
    counters_.ProgressStep = 1;
}

TapeJob::~TapeJob() = default;

JobProgress TapeJob::Progress() {
    screen_->Start();
    return [this](size_t done, size_t total) { Step(done, total); };
}

void TapeJob::Step(size_t done, size_t total) {
    if (total == 0) return;
    // With 250 of 1000 items done, percent is 25, and the loop steps until ProgressNext reaches
    // 25, stopping early if a step leaves it unchanged.
    const auto percent = static_cast<int32_t>(done * Hundredths / total);
    while (counters_.ProgressNext < percent) {
        const int32_t before = counters_.ProgressNext;
        StepProgress(*screen_);
        if (counters_.ProgressNext == before) break;  // the bar is full
    }
}
