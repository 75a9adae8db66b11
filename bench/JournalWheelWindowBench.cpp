// A notch of the wheel over the journal page, headless, on a journal of a thousand lines and of
// a million: the page moved by as many rows as the desktop's wheel setting says, drawn, and all
// that the turn posts carried out. Each iteration is a notch down and a notch back up, with the
// caret in a note box the page keeps showing.
#include "bench/generators/JournalGenerator.h"
#include "bench/generators/JournalWindowBench.h"
#include "controls/QelVerticalScroll.h"

#include <QLineEdit>
#include <QWheelEvent>
#include <benchmark/benchmark.h>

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

// range(0): the journal's lines.
void BM_JournalWheelNotchDownAndUp(benchmark::State& run)
{
    const auto lines = static_cast<int32_t>(run.range(0));
    JournalWindowBench journal(QStringLiteral("wheel-notch-settings"), QString(),
                               [lines](Project& project) { GenerateJournal(project, lines); });
    TAcount& w = *journal.window;
    QelVerticalScroll* scroll = w.ScrollAcc();
    const int middle = journal.project.LastLine / 2;
    scroll->SetValue(middle);
    QApplication::setActiveWindow(&w);
    for (int r = w.ShownRowCount() - 1; r >= 0; --r)
        if (w.AccNote(r)->isVisible()) {
            w.AccNote(r)->setFocus();
            break;
        }
    QApplication::processEvents();
    for (auto _ : run) {
        Turn(scroll, -Notch);
        Turn(scroll, Notch);
    }
    if (scroll->Value() != middle) run.SkipWithError("the notch back did not return");
    run.counters["rows_a_notch"] = QApplication::wheelScrollLines();
}
BENCHMARK(BM_JournalWheelNotchDownAndUp)->Arg(1000)->Arg(1000000)->ArgName("lines")->Unit(benchmark::kMicrosecond);

}  // namespace
