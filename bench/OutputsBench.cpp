// The general journal exports over a chart of 30,000 accounts: the CSV text of a million-line
// journal, and the worksheet (plan and BIFF records) of as many lines as a worksheet holds.
#include "accounting/ledgers/outputs/GeneralJournalExport.h"
#include "accounting/ledgers/outputs/WorksheetWriter.h"
#include "bench/generators/JournalGenerator.h"

#include <benchmark/benchmark.h>
#include <numeric>

namespace {

constexpr int32_t JournalSize = 1000000;
// A worksheet holds 65,536 rows; a listing of this many lines stays within them.
constexpr int32_t WorksheetLines = 40000;
constexpr int ChartSize = 30000;

struct ListedJournal {
    Project project;
    JournalSelection listing;
};

const ListedJournal& Data()
{
    static const ListedJournal data = [] {
        ListedJournal d;
        GenerateChart(d.project.Chart, ChartSize);
        GenerateJournal(d.project, JournalSize);
        d.project.DecimalsJournals = 2;
        d.project.DateStyleIndex = 2;
        d.project.UserFontName = QStringLiteral("Arial");
        d.listing.LineIndex.resize(static_cast<size_t>(d.project.LastLine) + 1);
        std::iota(d.listing.LineIndex.begin(), d.listing.LineIndex.end(), 0);
        return d;
    }();
    return data;
}

void GeneralJournalCsvOfAMillionLines(benchmark::State& state)
{
    const ListedJournal& data = Data();
    const OutputLocale locale;
    for (auto _ : state)
        benchmark::DoNotOptimize(GeneralJournalCsv(data.listing, data.project, locale));
}
BENCHMARK(GeneralJournalCsvOfAMillionLines)->Unit(benchmark::kMillisecond);

void GeneralJournalWorksheetOf40000Lines(benchmark::State& state)
{
    const ListedJournal& data = Data();
    JournalSelection first;
    first.LineIndex.assign(data.listing.LineIndex.begin(), data.listing.LineIndex.begin() + WorksheetLines);
    const OutputLocale locale;
    for (auto _ : state)
        benchmark::DoNotOptimize(WorksheetBytes(GeneralJournalWorksheet(first, data.project, locale)));
}
BENCHMARK(GeneralJournalWorksheetOf40000Lines)->Unit(benchmark::kMillisecond);

}  // namespace
