#pragma once
// Keeps a test that waits on a window nobody answers from hanging until the test runner's own
// timeout. A modal window (a dialog or message box shown by exec or open) or a menu that is
// still the same window, up, after a given number of turns of the event loop's guard tick is
// taken as left waiting: the running test fails, naming the window, and the window is closed
// so that the test goes on to its end. This is a failure by timeout, not a measure of speed:
// the patience is many times what any test needs to answer a window it meant to answer.
//
// The tick is a timer of the main thread, so it fires inside the event loop of a nested exec
// too, also when no outer event loop runs.
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <string>
#include <vector>

class ModalGuard : public QObject {
public:
    // A window is closed once it has stayed up for `patience` ticks of `tick` each; in a test
    // the guard has already failed, after `afterFailure` ticks, so that the test ends soon.
    ModalGuard(std::chrono::milliseconds tick, int patience, int afterFailure);
    ~ModalGuard() override;

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Waiting {
        QPointer<QWidget> window;
        int ticksUp = 0;
        std::string shownIn;  // the test running when it was shown
    };

    void Tick();
    int PatienceNow() const;
    void CloseLeftWaiting(QWidget& window, const Waiting& waiting, int patience);

    QTimer timer_;
    int patience_;
    int afterFailure_;
    std::string failedTest_;  // the last test in which the guard closed a window
    std::vector<Waiting> waiting_;
};
