// Save and open of a 1,000,000-line project in the binary and the text project file. The
// open's peak memory is reported as peak_open_MB: the resident peak is reset just before
// the open (Linux /proc/self/clear_refs), so the figure covers the open alone plus what the
// process already held.
#include "bench/generators/JournalGenerator.h"
#include "accounting/files/BinaryProjectFile.h"
#include "accounting/files/TextProjectFile.h"
#include "accounting/model/StartupDefaults.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <memory>

namespace {

constexpr int32_t Lines = 1000000;
const QString Caption = QStringLiteral("Calvorn V9.41 : bench.cvn          ");

QTemporaryDir& Folder()
{
    static QTemporaryDir dir;
    return dir;
}

QString PathOf(const char* name) { return Folder().filePath(QString::fromLatin1(name)); }

std::unique_ptr<Project> MakeProject()
{
    auto project = std::make_unique<Project>();
    LoadDefaultChart(project->Chart);
    project->DateStyleIndex = 2;
    GenerateJournal(*project, Lines);
    return project;
}

std::unique_ptr<Project>& GeneratedHolder()
{
    static std::unique_ptr<Project> project = MakeProject();
    return project;
}

Project& Generated() { return *GeneratedHolder(); }

// The opens measure their peak without the generated project in memory.
void ReleaseGenerated()
{
    GeneratedHolder().reset();
    malloc_trim(0);
}

void ResetPeak()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
}

double PeakMegabytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024.0;
    }
    return 0;
}

void BM_BinaryWrite(benchmark::State& state)
{
    const Project& project = Generated();
    ProgressCounters counters;
    counters.Reset(project.LastLine);
    for (auto _ : state) {
        ProgressHook progress(counters);
        WriteBinaryProject(PathOf("bench.cvn"), project, progress);
    }
    state.counters["file_MB"] = QFile(PathOf("bench.cvn")).size() / 1048576.0;
}

void BM_BinaryRead(benchmark::State& state)
{
    ReleaseGenerated();
    ProgressCounters counters;
    double peak = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto project = std::make_unique<Project>();
        ResetPeak();
        state.ResumeTiming();
        QuietProjectHost host;
        ProgressHook progress(counters);
        ReadBinaryProject(PathOf("bench.cvn"), *project, host, progress);
        benchmark::DoNotOptimize(project->LastLine);
        state.PauseTiming();
        peak = std::max(peak, PeakMegabytes());
        project.reset();
        malloc_trim(0);
        state.ResumeTiming();
    }
    state.counters["peak_open_MB"] = peak;
}

void BM_TextWrite(benchmark::State& state)
{
    const Project& project = Generated();
    ProgressCounters counters;
    counters.Reset(project.LastLine);
    for (auto _ : state) {
        ProgressHook progress(counters);
        WriteTextProject(PathOf("bench.txt"), project, Caption, progress);
    }
    state.counters["file_MB"] = QFile(PathOf("bench.txt")).size() / 1048576.0;
}

void BM_TextRead(benchmark::State& state)
{
    ProgressCounters counters;
    for (auto _ : state) {
        state.PauseTiming();
        auto project = std::make_unique<Project>();
        project->DateStyleIndex = 2;
        state.ResumeTiming();
        QuietProjectHost host;
        ProgressHook progress(counters);
        ReadTextProject(PathOf("bench.txt"), *project, LocaleInfo::MonthFirst(), host, progress);
        benchmark::DoNotOptimize(project->LastLine);
        state.PauseTiming();
        project.reset();
        state.ResumeTiming();
    }
}

// Writes come first: each read opens the file its write made, and the first read releases
// the generated project.
BENCHMARK(BM_BinaryWrite)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_TextWrite)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_BinaryRead)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_TextRead)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
