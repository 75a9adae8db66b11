/*
 * Decides whether writing the project as a binary project file reproduces a reference byte for
 * byte: WritesReference streams WriteBinaryProject's output into WritesSameBytes, assuming a given
 * font name. ProjectMatches assumes the project's own user font, ProjectMatchesFile the font the
 * file names. ProjectBytes writes the same file into memory.
 */
#include "accounting/files/ProjectMatchesFile.h"

#include "accounting/files/BinaryProjectFile.h"
#include "common/SameBytes.h"

#include <QBuffer>
#include <QFile>
#include <limits>

namespace {
bool WritesReference(const Project& project, const std::optional<QString>& fontName, QIODevice& reference,
                     ProgressHook& progress)
{
    return WritesSameBytes(reference, [&](QIODevice& device) {
        TextCuts cuts;
        WriteBinaryProject(device, project, fontName, progress, cuts);
    });
}
}  // namespace

bool ProjectMatches(const Project& project, QIODevice& reference, ProgressHook& progress)
{
    return WritesReference(project, project.UserFontName, reference, progress);
}

bool ProjectMatchesFile(const Project& project, const QString& path, const std::optional<QString>& fileFontName,
                        ProgressHook& progress)
{
    QFile file(path);
    // A file that cannot be opened gives false, not an error.
    if (!file.open(QIODevice::ReadOnly))
        return false;
    return WritesReference(project, fileFontName, file, progress);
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
