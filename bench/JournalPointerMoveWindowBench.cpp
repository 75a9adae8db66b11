// The pointer moved over the journal page, headless, on a journal of a thousand lines with the
// caret in a note box mid-way: each iteration is 2,000 moves to and fro across the page, each
// delivered through the application object to the widget under the pointer, as the window
// system's are, and what it posts carried out: the rules of input see every move, and none of them
// may make a move over the page dearer.
#include "bench/generators/JournalGenerator.h"
#include "bench/generators/JournalWindowBench.h"

#include <QMouseEvent>
#include <benchmark/benchmark.h>
#include <memory>
#include <vector>

namespace {

constexpr int Moves = 2000;

struct PointerStop {
    QWidget* under;
    QPointF local;
    QPointF global;
};

// A zig-zag over the page, row by row of the pointer's path, each stop with the widget it is over.
std::vector<PointerStop> PathOver(QWidget& page)
{
    constexpr int Sweeps = 20;
    constexpr int StopsPerSweep = Moves / Sweeps;
    std::vector<PointerStop> path;
    path.reserve(Moves);
    for (int s = 0; s < Sweeps; ++s) {
        const int y = (page.height() - 2) * s / (Sweeps - 1) + 1;
        for (int k = 0; k < StopsPerSweep; ++k) {
            const int step = s % 2 == 0 ? k : StopsPerSweep - 1 - k;
            const QPoint at((page.width() - 2) * step / (StopsPerSweep - 1) + 1, y);
            QWidget* under = page.childAt(at);
            if (!under) under = &page;
            const QPoint local = under == &page ? at : under->mapFrom(&page, at);
            path.push_back({under, QPointF(local), QPointF(page.mapToGlobal(at))});
        }
    }
    return path;
}

void BM_JournalPointerMovesOverPage(benchmark::State& run)
{
    const auto lines = static_cast<int32_t>(run.range(0));
    JournalWindowBench journal(QStringLiteral("pointer-move-settings"), QString(),
                               [lines](Project& project) { GenerateJournal(project, lines); });
    if (!CaretInNoteMidJournal(journal, true)) {
        run.SkipWithError("no note shown");
        return;
    }
    QWidget* page = journal.window->AccNote(0)->parentWidget();
    const std::vector<PointerStop> path = PathOver(*page);
    for (auto _ : run) {
        for (const PointerStop& stop : path) {
            QMouseEvent move(QEvent::MouseMove, stop.local, stop.global, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(stop.under, &move);
            QApplication::processEvents();
        }
    }
    run.SetItemsProcessed(static_cast<int64_t>(run.iterations()) * Moves);
}
BENCHMARK(BM_JournalPointerMovesOverPage)->Arg(1000)->ArgName("lines")->Unit(benchmark::kMillisecond);

}  // namespace
