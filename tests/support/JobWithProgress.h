#pragma once
// A long job of the test's own, run as the programs run theirs: from the event loop, its
// progress window over `owner` stepped a hundred times. `midway` runs halfway through, as the
// user acting while the job runs. The job drops the keys typed meanwhile unless `title` says
// it keeps them.
#include "common/GreyShades.h"
#include "common/ProgressCounters.h"
#include "controls/WaitScreen.h"
#include "tests/support/RunInEventLoop.h"

#include <functional>

inline void RunJobWithProgress(QWidget* owner, const std::function<void()>& midway,
                               const JobTitle& title = QStringLiteral("Testing"))
{
    constexpr int32_t Items = 1000;
    ProgressCounters counters;
    const GreyShadeTable shades{};
    RunInEventLoop([&] {
        WaitScreen screen(owner, title, counters, Items, shades);
        screen.Start();
        for (int32_t item = 0; item <= Items; ++item) {
            if (item == Items / 2)
                midway();
            if (item > counters.ProgressNext)
                StepProgress(screen);
        }
    });
}
