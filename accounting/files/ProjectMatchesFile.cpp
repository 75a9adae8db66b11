#include "accounting/files/ProjectMatchesFile.h"

#include "accounting/files/BinaryProjectFile.h"
#include "common/SameBytes.h"

#include <QBuffer>
#include <QFile>
#include <limits>

bool ProjectMatches(const Project& project, QIODevice& reference, ProgressHook& progress)
{
    return WritesSameBytes(reference, [&](QIODevice& device) {
        TextCuts cuts;
        WriteBinaryProject(device, project, progress, cuts);
    });
}

bool ProjectMatchesFile(const Project& project, const QString& path, ProgressHook& progress)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    return ProjectMatches(project, file, progress);
}

QByteArray ProjectBytes(const Project& project)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    ProgressCounters counters;
    counters.ProgressNext = std::numeric_limits<int32_t>::max();
    ProgressHook progress(counters);
    TextCuts cuts;
    WriteBinaryProject(buffer, project, progress, cuts);
    return buffer.data();
}
