// The page model of the journal window at the start, middle and end of a journal of a
// million lines: a page costs the same wherever it is and however long the journal is. And a
// page key, which finds its step from the rows the pages around show, on a journal of a
// thousand lines and of a million.
#include "platform/DateStyles.h"
#include "accounting/model/StartupDefaults.h"
#include "accounting/ui/JournalNavigation.h"
#include "accounting/ui/JournalPage.h"
#include "generators/JournalGenerator.h"
#include <benchmark/benchmark.h>

namespace {

struct PageFixture {
    Project project;
    LocaleInfo locale = LocaleInfo::MonthFirst();

    explicit PageFixture(int32_t lines = 1000000)
    {
        LoadDefaultChart(project.Chart);
        GenerateJournal(project, lines);
    }

    JournalPageInput Input(int value) const
    {
        JournalPageInput in;
        in.journal = std::span<const JournalLine>(project.JournalLines.data(), static_cast<size_t>(project.LastLine) + 1);
        in.chart = &project.Chart;
        in.formatDate = [this](DateSerial d) { return FormatDateByStyle(d, 2, locale); };
        in.currencyLabel = QStringLiteral("$ :");
        in.scrollValue = value;
        in.lastJournalRow = 34;  // a 1280 x 1024 screen
        in.entryLastLine = value + 3;
        return in;
    }
};

const PageFixture& Fixture()
{
    static const PageFixture fixture;
    return fixture;
}

const PageFixture& SmallFixture()
{
    static const PageFixture fixture(1000);
    return fixture;
}

void BM_JournalPage(benchmark::State& state)
{
    const PageFixture& f = Fixture();
    const int last = f.project.LastLine;
    const int value = state.range(0) == 0 ? 0 : state.range(0) == 1 ? last / 2 : last - 34;
    const JournalPageInput in = f.Input(value);
    for (auto _ : state) {
        JournalPage page = BuildJournalPage(in);
        benchmark::DoNotOptimize(page);
    }
}
BENCHMARK(BM_JournalPage)->Arg(0)->Arg(1)->Arg(2)->ArgName("start_middle_end")->Unit(benchmark::kMicrosecond);

// range(0): 0 = a thousand lines, 1 = a million; range(1): 0 start, 1 middle, 2 end;
// range(2): 0 Page Down, 1 Page Up. The step's target and the page it lands on.
void BM_PageKey(benchmark::State& state)
{
    const PageFixture& f = state.range(0) == 0 ? SmallFixture() : Fixture();
    const int last = f.project.LastLine;
    const int value = state.range(1) == 0 ? 40 : state.range(1) == 1 ? last / 2 : last - 34;
    const int key = state.range(2) == 0 ? JournalNavigation::KeyPageDown : JournalNavigation::KeyPageUp;
    JournalPageInput in = f.Input(value);
    in.metrics.shownHeight = 4500;  // a window of some ten lines on the screen's rows
    const JournalNavigation::ShownRowsFrom shown = [&in](int top) {
        JournalPageInput at = in;
        at.scrollValue = top;
        return ShownRowCount(at);
    };
    for (auto _ : state) {
        JournalPageInput landed = in;
        landed.scrollValue = *JournalNavigation::ScrollKeyTarget(key, value, shown, last);
        JournalPage page = BuildJournalPage(landed);
        benchmark::DoNotOptimize(page);
    }
}
BENCHMARK(BM_PageKey)
    ->ArgsProduct({{0, 1}, {0, 1, 2}, {0, 1}})
    ->ArgNames({"million", "start_middle_end", "up"})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
