// A page key in the journal window, headless, on a journal of a thousand lines and of a million:
// the key's step found from the rows the pages around show, the page it lands on drawn, and all
// that the key posts carried out. Each iteration is a Page Down and the Page Up back, so that
// the page stays in the middle of the journal.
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

}  // namespace
