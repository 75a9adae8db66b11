// The browsing keys in the journal window, headless, on a journal of a thousand lines and of a
// million: the key's step found from the rows the pages around show, the page it lands on
// drawn, and all that the key posts carried out. Each iteration is a key and the key back, so
// that the page stays in the middle of the journal.
#include "bench/generators/JournalGenerator.h"
#include "bench/generators/JournalWindowBench.h"
#include "controls/QelVerticalScroll.h"

#include <benchmark/benchmark.h>

namespace {

// range(0): the journal's lines.
void BM_JournalPageDownAndUp(benchmark::State& run)
{
    const auto lines = static_cast<int32_t>(run.range(0));
    JournalWindowBench journal(QStringLiteral("page-key-settings"), QString(),
                               [lines](Project& project) { GenerateJournal(project, lines); });
    QelVerticalScroll* scroll = journal.window->ScrollAcc();
    const int middle = journal.project.LastLine / 2;
    scroll->SetValue(middle);
    scroll->setFocus();
    for (auto _ : run) {
        BenchKey(scroll, Qt::Key_PageDown);
        BenchKey(scroll, Qt::Key_PageUp);
    }
    if (scroll->Value() != middle) run.SkipWithError("paging back did not return");
    run.counters["shown_rows"] = journal.window->ShownRowCount();
}
BENCHMARK(BM_JournalPageDownAndUp)->Arg(1000)->Arg(1000000)->ArgName("lines")->Unit(benchmark::kMicrosecond);

// The user's way: a note box clicked, then the browsing key and its way back typed, the keys
// going wherever the window sends them. range(0): the journal's lines; range(1): the key.
void BM_JournalBrowsingKeyFromNote(benchmark::State& run)
{
    const auto lines = static_cast<int32_t>(run.range(0));
    const auto key = static_cast<Qt::Key>(run.range(1));
    const Qt::Key back = key == Qt::Key_PageDown ? Qt::Key_PageUp
                         : key == Qt::Key_PageUp ? Qt::Key_PageDown
                         : key == Qt::Key_Down   ? Qt::Key_Up
                                                 : Qt::Key_Down;
    JournalWindowBench journal(QStringLiteral("browsing-key-settings"), QString(),
                               [lines](Project& project) { GenerateJournal(project, lines); });
    QelVerticalScroll* scroll = journal.window->ScrollAcc();
    const int middle = journal.project.LastLine / 2;
    if (!CaretInNoteMidJournal(journal, false)) {
        run.SkipWithError("no note shown");
        return;
    }
    for (auto _ : run) {
        BenchKey(QApplication::focusWidget(), key);
        BenchKey(QApplication::focusWidget(), back);
    }
    if (scroll->Value() != middle) run.SkipWithError("the key back did not return");
}
BENCHMARK(BM_JournalBrowsingKeyFromNote)
    ->ArgsProduct({{1000, 1000000}, {Qt::Key_PageDown, Qt::Key_PageUp, Qt::Key_Down, Qt::Key_Up}})
    ->ArgNames({"lines", "key"})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
