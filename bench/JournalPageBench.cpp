// The page model of the journal window at the start, middle and end of a journal of a
// million lines: a page costs the same wherever it is and however long the journal is.
#include "platform/DateStyles.h"
#include "accounting/model/StartupDefaults.h"
#include "accounting/ui/JournalPage.h"
#include "generators/JournalGenerator.h"
#include <benchmark/benchmark.h>

namespace {

struct PageFixture {
    Project project;
    LocaleInfo locale = LocaleInfo::MonthFirst();

    PageFixture()
    {
        LoadDefaultChart(project.Chart);
        GenerateJournal(project, 1000000);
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

}  // namespace
