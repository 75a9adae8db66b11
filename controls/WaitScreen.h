#pragma once
// The small window shown while a long job runs: the job's name and a bar that fills in
// hundredths with the percentage printed on it. Loading it resets the progress counters and
// shows the hourglass; unloading it (destroying it) restores the default pointer. While it is
// loaded the user's input is dropped (JobInput).
#include "controls/PictureBox.h"
#include "controls/ProgramFont.h"
#include "common/GreyShades.h"
#include "common/ProgressCounters.h"
#include "platform/JobInput.h"
#include "platform/ScreenMetrics.h"

#include <QImage>
#include <QWidget>
#include <optional>

class QLabel;

class WaitScreen : public QWidget {
    Q_OBJECT
public:
    WaitScreen(QWidget* owner, ProgressCounters& counters, int32_t lastLine, const GreyShadeTable& shades,
               ProgramFont programFont = {}, ScreenMetrics metrics = ScreenMetrics::Primary());
    ~WaitScreen() override;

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
    std::optional<JobInput::Job> job_{std::in_place};
    ProgressCounters& counters_;
    ScreenMetrics metrics_;
    QImage background_;
    QLabel* label2_ = nullptr;
    PictureBox* shape1_ = nullptr;
    PictureBox* shape2_ = nullptr;
    int widthTwips_ = 3210;
    int labelWidthTwips_ = 2970;
};

// One step of the bar: called by a job whenever its item index passes ProgressNext. Once the
// bar is full further calls change nothing. Lets pending window messages run.
void StepProgress(WaitScreen& screen);
