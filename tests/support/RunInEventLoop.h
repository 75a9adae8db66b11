#pragma once
// Runs a job as the programs run their commands: from inside the event loop, where a long job's
// progress steps may let pending events run (they do not before the loop runs).
#include <QEventLoop>
#include <QTimer>
#include <functional>

inline void RunInEventLoop(const std::function<void()>& job)
{
    QEventLoop loop;
    QTimer::singleShot(0, &loop, [&] {
        job();
        loop.quit();
    });
    loop.exec();
}
