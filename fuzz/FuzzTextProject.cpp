// Any bytes as a text project file: the reader must end in a run-time error, a refusal or a
// project, never in a crash or a hang.
#include "FuzzHost.h"
#include "common/RuntimeError.h"
#include "accounting/files/TextProjectFile.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    Project project;
    project.DateStyleIndex = 2;
    FuzzHost host;
    ProgressCounters counters;
    ProgressHook progress(counters);
    try {
        ReadTextProject(bytes, project, LocaleInfo::MonthFirst(), host, progress);
    } catch (const RuntimeError&) {
    }
    return 0;
}
