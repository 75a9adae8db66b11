#include "platform/CommandLineFile.h"

#include <QDir>
#include <QFileInfo>

namespace CommandLineFile {

QString Resolved(const QStringList& arguments, const QString& startFolder)
{
    const QString name = arguments.join(u' ');
    // The quotes stay for the program's window, which removes them all; here they only hide
    // whether the name is relative.
    const QString bare = QString(name).remove(u'"');
    if (bare.trimmed().isEmpty() || QFileInfo(bare).isAbsolute())
        return name;
    if (bare == name)
        return QDir::cleanPath(QDir(startFolder).absoluteFilePath(name));
    qsizetype leadingQuotes = 0;
    while (leadingQuotes < name.size() && name[leadingQuotes] == u'"')
        ++leadingQuotes;
    return name.left(leadingQuotes) + QDir::cleanPath(QDir(startFolder).absolutePath()) + u'/' +
           name.mid(leadingQuotes);
}

}  // namespace CommandLineFile
