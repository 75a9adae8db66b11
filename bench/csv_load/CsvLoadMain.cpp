// csv_load make FILE ROWS [;]   writes a file of ROWS data rows (comma, or the given delimiter)
// csv_load load FILE [;]        loads it and prints the time taken and the peak memory
// csv_load save FILE OUT [;]    loads it, saves it to OUT and prints both times
#include "bench/generators/QuotedCsvGenerator.h"
#include "csveditor/data/SheetFile.h"

#include <QFile>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <sys/resource.h>

namespace {

// Elapsed steady-clock time since `since`, kept as fractional milliseconds until printf rounds it.
double Milliseconds(std::chrono::steady_clock::time_point since) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - since).count();
}

// ru_maxrss is the highest resident size the process has reached so far; dividing by 1024 reads it
// as megabytes where that field counts kilobytes, as it does on Linux.
double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

// Only the exact text ";" picks semicolons; a null argument or any other text falls back to
// commas.
Delimiter DelimiterArgument(const char* text) {
    return text && std::strcmp(text, ";") == 0 ? Delimiter::Semicolon : Delimiter::Comma;
}

int Make(const char* path, long long rows, const char* delimiter) {
    QFile file(QString::fromLocal8Bit(path));
    if (!file.open(QIODevice::WriteOnly)) return 1;
    // The first character of the argument is used as it stands, so make accepts any one-character
    // delimiter, unlike load and save; an absent or empty argument gives ','.
    const char d = delimiter && *delimiter ? *delimiter : ',';
    file.write(QuotedCsvGenerator::Make(rows, d));
    return 0;
}

// Only the load is timed before the first report. A failed load prints its message and returns 1
// before any save; with `out` null it stops after the report, otherwise it times a save with the
// same delimiter and returns 0 only when that save is Done.
int LoadAndSave(const char* path, const char* out, Delimiter delimiter) {
    SheetModel model(LocaleInfo::MonthFirst());
    const auto start = std::chrono::steady_clock::now();
    const FileOutcome loaded = SheetFile::LoadFile(model, QString::fromLocal8Bit(path), delimiter);
    const double loadMs = Milliseconds(start);
    if (loaded.status != FileOutcome::Status::Done) {
        std::fprintf(stderr, "load failed: %s\n", qPrintable(loaded.message));
        return 1;
    }
    // Peak memory is read after the load, so it covers everything the process has held until now,
    // not only the table.
    std::printf("rows %d columns %d load %.0f ms peak %.0f MB\n", model.LastRow(), model.LastCol(), loadMs,
                PeakMegabytes());
    if (!out) return 0;
    const auto saveStart = std::chrono::steady_clock::now();
    const FileOutcome saved = SheetFile::SaveFile(model, QString::fromLocal8Bit(out), delimiter);
    std::printf("save %.0f ms\n", Milliseconds(saveStart));
    return saved.status == FileOutcome::Status::Done ? 0 : 1;
}

}  // namespace

// Commands are matched by name and argument count; too few arguments or an unknown command print
// the usage and return 2. ROWS goes through atoll, so non-numeric text gives 0 rows.
int main(int argc, char** argv) {
    if (argc >= 4 && std::strcmp(argv[1], "make") == 0)
        return Make(argv[2], std::atoll(argv[3]), argc > 4 ? argv[4] : nullptr);
    if (argc >= 3 && std::strcmp(argv[1], "load") == 0)
        return LoadAndSave(argv[2], nullptr, DelimiterArgument(argc > 3 ? argv[3] : nullptr));
    if (argc >= 4 && std::strcmp(argv[1], "save") == 0)
        return LoadAndSave(argv[2], argv[3], DelimiterArgument(argc > 4 ? argv[4] : nullptr));
    std::fprintf(stderr, "usage: csv_load make FILE ROWS [delimiter] | load FILE [;] | save FILE OUT [;]\n");
    return 2;
}
