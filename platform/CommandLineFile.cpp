#include "platform/CommandLineFile.h"

#include <QDir>
#include <QFileInfo>

namespace CommandLineFile {

QString Resolved(const QStringList& arguments, const QString& startFolder)
{
    const QString name = arguments.join(u' ').remove(u'"');
    if (name.trimmed().isEmpty() || QFileInfo(name).isAbsolute())
        return name;
    return QDir::cleanPath(QDir(startFolder).absoluteFilePath(name));
}

}  // namespace CommandLineFile
