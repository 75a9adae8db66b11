#pragma once
// The small window shown while a long job runs: the job's name and a bar that fills in
// hundredths with the percentage printed on it. It is the job itself: making it starts the job
// (the counters reset, the window named and shown, the hourglass, the user's input dropped,
// JobInput), destroying it ends the job (the input held back meanwhile dropped, the default
// pointer back). Every long loop runs inside one, calls Start() before its first item so that
// the window is painted before the work begins, and steps it.
//
// The constructor only shows the window: a pump there could run the deferred deletes and
// handlers of whatever is still being built up the stack (PendingEvents.h).
//
// A job whose window is not to be seen leaves the user clicking at a program that seems to
// ignore them; a step made while the window is hidden is a fault of the program, shown again at
// once and reported to the handler set here (the tests fail on it).
#include "controls/PictureBox.h"
#include "controls/ProgramFont.h"
#include "common/GreyShades.h"
#include "common/ProgressCounters.h"
#include "platform/JobInput.h"
#include "platform/ScreenMetrics.h"

#include <QImage>
#include <QWidget>
#include <memory>
#include <type_traits>
#include <utility>

class QLabel;

// A job as its progress window names it ("Saving", "Printing"), and what becomes of the keys
// typed while it runs: dropped unless the job leaves the document and the view as they were.
struct JobTitle {
    JobTitle(QString caption, JobInput::TypeAhead typeAhead = JobInput::TypeAhead::Dropped)
        : caption(std::move(caption)), typeAhead(typeAhead) {}
    QString caption;
    JobInput::TypeAhead typeAhead;
};

// A job that leaves the document and the view as they were (a save, an export, a print, a copy,
// an e-mail draft): the keys typed meanwhile reach the box that has the focus once it ends.
inline JobTitle KeepingTypeAhead(QString caption) { return {std::move(caption), JobInput::TypeAhead::Kept}; }

class WaitScreen : public QWidget {
    Q_OBJECT
public:
    // `title` names the job from the window's first paint on.
    WaitScreen(QWidget* owner, const JobTitle& title, ProgressCounters& counters, int32_t lastLine,
               const GreyShadeTable& shades, ProgramFont programFont = {},
               ScreenMetrics metrics = ScreenMetrics::Primary());
    ~WaitScreen() override;

    // Lets the window paint, and the input already waiting be held back, before the job's first
    // item. Called by the job once it runs, never from a constructor.
    void Start();

    QLabel* Label2() const { return label2_; }
    PictureBox* Shape1() const { return shape1_; }
    PictureBox* Shape2() const { return shape2_; }
    ProgressCounters& Counters() { return counters_; }
    const ScreenMetrics& Metrics() const { return metrics_; }

    int WidthTwips() const { return widthTwips_; }
    int LabelWidthTwips() const { return labelWidthTwips_; }
    int BarWidthTwips() const;                 // the track's width: one hundredth is one step
    void SetFilledWidthTwips(int32_t twips);  // 1 twip up to the track's width

    // Track and filled-part pictures; a variant may draw its own.
    static QImage TrackPicture(QSize size);
    static QImage FillPicture(QSize size);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::unique_ptr<JobInput::Job> job_;
    ProgressCounters& counters_;
    ScreenMetrics metrics_;
    QImage background_;
    QLabel* label2_ = nullptr;
    PictureBox* shape1_ = nullptr;
    PictureBox* shape2_ = nullptr;
    int widthTwips_ = 3210;
    int labelWidthTwips_ = 2970;
};

// How a program's progress windows look: the shaded band, the font and the screen.
struct ProgressLook {
    GreyShadeTable shades;
    ProgramFont font;
    ScreenMetrics metrics = ScreenMetrics::Primary();
};

// Runs `work(screen)` as the job `title` over `owner`: the progress window shows and paints
// before the work begins, the input made meanwhile is dropped (or its keys kept, as the title
// says), and the window is gone and the pointer back however the work ends. `work` takes the window to step it, or nothing
// when it makes no steps. Returns what `work` returns.
template <class Work>
decltype(auto) RunAsJob(QWidget* owner, const JobTitle& title, ProgressCounters& counters, int32_t lastLine,
                        const ProgressLook& look, Work&& work)
{
    WaitScreen screen(owner, title, counters, lastLine, look.shades, look.font, look.metrics);
    screen.Start();
    if constexpr (std::is_invocable_v<Work, WaitScreen&>)
        return std::forward<Work>(work)(screen);
    else
        return std::forward<Work>(work)();
}

// One step of the bar: called by a job whenever its item index passes ProgressNext. Once the
// bar is full further calls change nothing. Lets pending window messages run.
void StepProgress(WaitScreen& screen);

namespace ProgressWindowCheck {
// Called with the job's caption and its owner's class whenever a job starts or steps without its
// progress window shown.
using Handler = void (*)(const QString& caption);
// Returns the handler it replaces; none by default.
Handler SetHandler(Handler handler);
}  // namespace ProgressWindowCheck
