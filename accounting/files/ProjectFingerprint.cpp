#include "accounting/files/ProjectFingerprint.h"

#include "accounting/files/BinaryProjectFile.h"
#include "common/ContentFingerprint.h"

#include <limits>

QByteArray ProjectFingerprint(const Project& project)
{
    return ContentFingerprint([&project](QIODevice& device) {
        // No progress bar: the look is taken between two of the user's moves.
        ProgressCounters counters;
        counters.ProgressNext = std::numeric_limits<int32_t>::max();
        ProgressHook progress(counters);
        TextCuts cuts;
        WriteBinaryProject(device, project, progress, cuts);
    });
}
