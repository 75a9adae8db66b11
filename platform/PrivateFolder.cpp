/*
 * Gives a per-user folder path under the temporary folder and makes sure it is a directory that
 * only its owner can use, throwing a RuntimeError otherwise. On Unix the checks use mkdir, lstat
 * and chmod; elsewhere they use QFileInfo and QDir.
 */
#include "platform/PrivateFolder.h"

#include "common/RuntimeError.h"
#include "platform/Drives.h"
#include "platform/FileErrors.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace PrivateFolder {

QString InTempFolder(const QString& name)
{
#ifdef Q_OS_UNIX
    // The effective user id keeps users who share one temporary folder apart: "cache" for user
    // 1000 becomes "cache-1000".
    return QDir(Drives::TempFolder()).filePath(name + u'-' + QString::number(geteuid()));
#else
    // The temporary folder is the user's own already.
    return QDir(Drives::TempFolder()).filePath(name);
#endif
}

void Ensure(const QString& path)
{
#ifdef Q_OS_UNIX
    const QByteArray native = QFile::encodeName(path);
    // An existing path is not an error here; the checks below decide whether it can be used.
    if (mkdir(native.constData(), S_IRWXU) != 0 && errno != EEXIST)
        throw RuntimeError(FileErrors::NumberForErrno(errno), path);
    struct stat found {};
    // lstat: a link is judged as the link, never as what it points to.
    if (lstat(native.constData(), &found) != 0)
        throw RuntimeError(FileErrors::NumberForErrno(errno), path);
    // Refuses anything other than a directory owned by this user, a link included.
    if (!S_ISDIR(found.st_mode) || found.st_uid != geteuid())
        throw RuntimeError(RuntimeErrorNumber::PathFileAccess, path);
    // Removes group and other access from a folder that already existed; mkdir itself never grants
    // more than 0700.
    if ((found.st_mode & (S_IRWXG | S_IRWXO)) != 0 && chmod(native.constData(), S_IRWXU) != 0)
        throw RuntimeError(FileErrors::NumberForErrno(errno), path);
#else
    const QFileInfo found(path);
    if (found.isSymLink() || (found.exists() && !found.isDir()))
        throw RuntimeError(RuntimeErrorNumber::PathFileAccess, path);
    if (!found.exists() && !QDir().mkdir(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner))
        throw RuntimeError(RuntimeErrorNumber::PathNotFound, path);
#endif
}

}  // namespace PrivateFolder
