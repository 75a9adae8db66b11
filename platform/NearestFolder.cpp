/*
 * Climbs from the given folder toward the root until it finds a folder that exists.
 */
#include "platform/NearestFolder.h"

#include <QDir>
#include <QFileInfo>

QString NearestExistingFolder(const QString& folder)
{
    if (folder.isEmpty())
        return QDir::homePath();
    QString path = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    for (;;) {
        if (QFileInfo(path).isDir())
            return path;
        const QString parent = QFileInfo(path).path();
        // At the root the parent equals the path itself, so nothing above exists and home is used.
        if (parent == path)
            return QDir::homePath();
        path = parent;
    }
}
