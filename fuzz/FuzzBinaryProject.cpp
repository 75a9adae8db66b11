// Any bytes as a binary project file: the reader must end in a run-time error or a project,
// never in a crash, a hang or a huge allocation.
#include "FuzzHost.h"
#include "common/RuntimeError.h"
#include "accounting/files/BinaryProjectFile.h"

#include <QBuffer>
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    Project project;
    FuzzHost host;
    ProgressCounters counters;
    ProgressHook progress(counters);
    try {
        ReadBinaryProject(buffer, bytes.size(), project, host, progress);
    } catch (const RuntimeError&) {
    }
    return 0;
}
