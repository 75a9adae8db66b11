#include "common/StripExtension.h"

#include <algorithm>

QString StripExtension(const QString& path) {
    // A dot in a folder name is no extension: cutting there would save into another file.
    const auto nameStart = std::max(path.lastIndexOf(u'\\'), path.lastIndexOf(u'/')) + 1;
    const auto dot = path.lastIndexOf(u'.');
    return dot >= nameStart ? path.left(dot) : path;
}
