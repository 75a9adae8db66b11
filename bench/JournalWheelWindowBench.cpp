// A notch of the wheel over the journal page, headless, on a journal of a thousand lines and of
// a million: the page moved by as many rows as the desktop's wheel setting says, drawn, and all
// that the turn posts carried out. Each iteration is a notch down and a notch back up, with the
// caret in a note box the page keeps showing.
#include "bench/generators/JournalGenerator.h"
#include "bench/generators/JournalWindowBench.h"
#include "controls/QelVerticalScroll.h"

#include <QWheelEvent>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

constexpr int Notch = 120;

void Turn(QWidget* bar, int angle)
{
    const QPointF at(bar->width() / 2.0, bar->height() / 2.0);
    QWheelEvent wheel(at, bar->mapToGlobal(at), QPoint(), QPoint(0, angle), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(bar, &wheel);
    QApplication::processEvents();
}

// A journal of range(0) lines with the caret in a note box mid-journal; none where no note shows.
std::unique_ptr<JournalWindowBench> JournalWithCaretMid(benchmark::State& run, const QString& settingsName)
{
    const auto lines = static_cast<int32_t>(run.range(0));
    auto journal = std::make_unique<JournalWindowBench>(settingsName, QString(),
                                                        [lines](Project& project) { GenerateJournal(project, lines); });
    if (!CaretInNoteMidJournal(*journal, true)) {
        run.SkipWithError("no note shown");
        return nullptr;
    }
    return journal;
}

// range(0): the journal's lines.
void BM_JournalWheelNotchDownAndUp(benchmark::State& run)
{
    const auto journal = JournalWithCaretMid(run, QStringLiteral("wheel-notch-settings"));
    if (!journal) return;
    QelVerticalScroll* scroll = journal->window->ScrollAcc();
    const int middle = journal->project.LastLine / 2;
    for (auto _ : run) {
        Turn(scroll, -Notch);
        Turn(scroll, Notch);
    }
    if (scroll->Value() != middle) run.SkipWithError("the notch back did not return");
    run.counters["rows_a_notch"] = QApplication::wheelScrollLines();
}
BENCHMARK(BM_JournalWheelNotchDownAndUp)->Arg(1000)->Arg(1000000)->ArgName("lines")->Unit(benchmark::kMicrosecond);

// What a notch cost while the bar told the page of each row of it: the same rows down and back
// up, the page told of each, with the caret in the same note box. range(0): the journal's lines.
void BM_JournalNotchRowByRowDownAndUp(benchmark::State& run)
{
    const auto journal = JournalWithCaretMid(run, QStringLiteral("wheel-rows-settings"));
    if (!journal) return;
    QelVerticalScroll* scroll = journal->window->ScrollAcc();
    const int middle = journal->project.LastLine / 2;
    const int rows = QApplication::wheelScrollLines();
    for (auto _ : run) {
        for (const int step : {1, -1}) {
            for (int k = 0; k < rows; ++k) scroll->SetValue(scroll->Value() + step);
            QApplication::processEvents();
        }
    }
    if (scroll->Value() != middle) run.SkipWithError("the rows back did not return");
}
BENCHMARK(BM_JournalNotchRowByRowDownAndUp)->Arg(1000)->Arg(1000000)->ArgName("lines")->Unit(benchmark::kMicrosecond);

}  // namespace
