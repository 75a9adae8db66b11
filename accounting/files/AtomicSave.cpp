#include "accounting/files/AtomicSave.h"

#include "common/RuntimeError.h"
#include "platform/ReadOnlyFile.h"
#include "platform/FileErrors.h"

#include <QBuffer>
#include <QFileInfo>
#include <QSaveFile>

void SaveAtomically(const QString& path, const std::function<void(QIODevice&)>& write)
{
    const QFileInfo target(path);
    // A rename would replace a protected file without asking; the user protected it.
    if (target.isDir() || IsReadOnlyFile(target))
        throw RuntimeError(RuntimeErrorNumber::PathFileAccess,
                           path + QStringLiteral(": Path/File access error"));
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        FileErrors::Throw(file);
    write(file);  // on an exception the temporary file is discarded with `file`
    FileErrors::Commit(file);
}

QByteArray BytesWrittenBy(const std::function<void(QIODevice&)>& write)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    write(buffer);
    return bytes;
}
