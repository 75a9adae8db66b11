// The three ledger builds on a journal of a million lines and a chart of 30,000 accounts:
// the T-account and running balance of an account holding about a tenth of the lines, the
// general journal listing of every entry, and a notes search.
#include "accounting/ledgers/JournalSelection.h"
#include "accounting/ledgers/RunningBalanceLedger.h"
#include "accounting/ledgers/TAccountLedger.h"
#include "accounting/model/ProgramState.h"
#include "bench/generators/BusyAccountJournal.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int32_t JournalSize = 1000000;
constexpr int ChartSize = 30000;

const BusyAccountProject& Data()
{
    // The static local generates the project once. All five benchmarks read this same journal and
    // chart.
    static const BusyAccountProject data = GenerateBusyAccountProject(JournalSize, ChartSize);
    return data;
}

const ProgramState& State()
{
    // Amounts are formatted with '.' as the decimal separator and ',' for thousands. Built once
    // and never changed.
    static const ProgramState state = [] {
        ProgramState s;
        s.DecimalSeparator = u'.';
        s.ThousandSeparator = u',';
        return s;
    }();
    return state;
}

// The whole journal's range, with the start a year in so that the B/F rows are summed too.
LedgerRequest BusyAccountRequest()
{
    const Project& project = Data().project;
    LedgerRequest request;
    request.AccountName = Data().busyAccountName;
    // EndDate is the last line's date, taken at index LastLine, so this assumes a non-empty
    // journal.
    request.StartDate = project.JournalLines[0].EntryDate + 365;
    request.EndDate = project.JournalLines[static_cast<size_t>(project.LastLine)].EntryDate;
    request.BroughtForward = true;
    return request;
}

SelectionRequest WholeJournal(ListingKind kind, const QString& account)
{
    const Project& project = Data().project;
    SelectionRequest request;
    request.Kind = kind;
    request.AccountText = account;
    // From the first line's date to the last one's, so no line is excluded by date. Kind and
    // account text pick what is listed: "ALL" or one account's name.
    request.StartDate = project.JournalLines[0].EntryDate;
    request.EndDate = project.JournalLines[static_cast<size_t>(project.LastLine)].EntryDate;
    return request;
}

void BM_TAccountLedgerOfBusyAccount(benchmark::State& bench)
{
    const LedgerRequest request = BusyAccountRequest();
    // Kept outside the loop so the counter reports the row count of the last build.
    int32_t rows = 0;
    for (auto _ : bench) {
        const TAccountLedger ledger = BuildTAccountLedger(Data().project, State(), request);
        // A T-account's rows are its debit side plus its credit side.
        rows = ledger.Debit.Count() + ledger.Credit.Count();
        benchmark::DoNotOptimize(rows);
    }
    bench.counters["rows"] = rows;
}
BENCHMARK(BM_TAccountLedgerOfBusyAccount)->Unit(benchmark::kMillisecond);

void BM_RunningBalanceOfBusyAccount(benchmark::State& bench)
{
    const LedgerRequest request = BusyAccountRequest();
    int32_t rows = 0;
    for (auto _ : bench) {
        const RunningBalanceLedger ledger = BuildRunningBalanceLedger(Data().project, State(), request);
        rows = ledger.RowCount;
        benchmark::DoNotOptimize(rows);
    }
    bench.counters["rows"] = rows;
}
BENCHMARK(BM_RunningBalanceOfBusyAccount)->Unit(benchmark::kMillisecond);

void BM_JournalSelectionAll(benchmark::State& bench)
{
    // "ALL" as the account text lists every entry of the journal.
    const SelectionRequest request = WholeJournal(ListingKind::Journal, QStringLiteral("ALL"));
    int32_t listed = 0;
    for (auto _ : bench) {
        const JournalSelection selection = SelectJournalLines(Data().project, State(), request);
        listed = selection.ListCount();
        benchmark::DoNotOptimize(listed);
    }
    bench.counters["lines"] = listed;
}
BENCHMARK(BM_JournalSelectionAll)->Unit(benchmark::kMillisecond);

void BM_JournalSelectionBusyAccount(benchmark::State& bench)
{
    // The same whole-journal dates, restricted to the busy account's lines.
    const SelectionRequest request = WholeJournal(ListingKind::Journal, Data().busyAccountName);
    int32_t listed = 0;
    for (auto _ : bench) {
        listed = SelectJournalLines(Data().project, State(), request).ListCount();
        benchmark::DoNotOptimize(listed);
    }
    bench.counters["lines"] = listed;
}
BENCHMARK(BM_JournalSelectionBusyAccount)->Unit(benchmark::kMillisecond);

void BM_NotesSearch(benchmark::State& bench)
{
    SelectionRequest request = WholeJournal(ListingKind::Search, QStringLiteral("ALL"));
    // A search over the notes of every line for the text "RENT". The counter reports how many
    // lines were listed.
    request.SearchKind = SearchKinds::Notes;
    request.SearchText = QStringLiteral("RENT");
    int32_t listed = 0;
    for (auto _ : bench) {
        listed = SelectJournalLines(Data().project, State(), request).ListCount();
        benchmark::DoNotOptimize(listed);
    }
    bench.counters["lines"] = listed;
}
BENCHMARK(BM_NotesSearch)->Unit(benchmark::kMillisecond);

}  // namespace
