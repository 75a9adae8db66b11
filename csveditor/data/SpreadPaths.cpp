/*
 * Splits and joins paths by hand, with "\" and "/" both taken as separators. FolderOf and
 * FileTitleOf scan back for the last separator, and PathInFolder joins a relative name to its
 * folder.
 */
#include "csveditor/data/SpreadPaths.h"

#include <QDir>

namespace {
bool IsSeparator(QChar c) { return c == u'\\' || c == u'/'; }

qsizetype LastSeparator(const QString& text) {
    for (qsizetype i = text.size() - 1; i >= 0; --i)
        if (IsSeparator(text[i])) return i;
    return -1;
}
}  // namespace

QString FolderOf(const QString& path) {
    const qsizetype at = LastSeparator(path);
    return at < 0 ? path : path.left(at);
}

QString FileTitleOf(const QString& path) {
    const qsizetype dot = path.lastIndexOf(u'.');
    if (dot < 0) return path;
    const QString beforeDot = path.left(dot);
    return beforeDot.mid(LastSeparator(beforeDot) + 1);
}

QString PathInFolder(const QString& folder, const QString& name) {
    if (QDir::isAbsolutePath(name) || folder.isEmpty()) return name;
    // A "/" is added only when the folder does not already end in either separator, so "d\" and
    // "x" give "d\x".
    return IsSeparator(folder.back()) ? folder + name : folder + u'/' + name;
}
