// Writes the project files the whole-process timing reads:
//   statements_file_make ENTRIES PROJECT.cvn
#include "bench/generators/EntryJournalGenerator.h"
#include "accounting/files/BinaryProjectFile.h"
#include "accounting/model/StartupDefaults.h"
#include "common/RuntimeError.h"

#include <cstdio>
#include <memory>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: statements_file_make ENTRIES PROJECT.cvn\n");
        return 1;
    }
    // The default chart is loaded into the new project before the generated journal is added to
    // it.
    auto project = std::make_unique<Project>();
    LoadDefaultChart(project->Chart);
    // A non-numeric ENTRIES count reads as 0 through atoi.
    GenerateEntryJournal(*project, std::atoi(argv[1]));
    ProgressCounters counters;
    // The progress callback does nothing, so the write reports no progress.
    ProgressHook progress(counters, [] {});
    try {
        WriteBinaryProject(QString::fromLocal8Bit(argv[2]), *project, progress);
    } catch (const RuntimeError& error) {
        std::fprintf(stderr, "statements_file_make: error %d\n", error.Number());
        return 1;
    }
    // Prints LastLine + 1 as the number of journal lines written.
    std::printf("%d lines\n", project->LastLine + 1);
    return 0;
}
