#include "platform/FileErrors.h"

#include <QSaveFile>
#include <cerrno>
#include <span>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace {

namespace N = RuntimeErrorNumber;

// Numbers the programs show that have no name in RuntimeErrorNumber.
constexpr int FileAlreadyExists = 58;
constexpr int TooManyFiles = 67;

struct OsErrorNumber {
    int osError;
    int number;
};

constexpr OsErrorNumber ErrnoNumbers[] = {
    {ENOENT, N::FileNotFound},
    {ENOTDIR, N::PathNotFound},
    {ELOOP, N::PathNotFound},
    {ENAMETOOLONG, N::BadFileName},
    {EACCES, N::PathFileAccess},
    {EPERM, N::PathFileAccess},
    {EROFS, N::PathFileAccess},
    {EISDIR, N::PathFileAccess},
    {EBUSY, N::PermissionDenied},
    {ETXTBSY, N::PermissionDenied},
    {EAGAIN, N::PermissionDenied},  // a lock held by another program
    {ENOSPC, N::DiskFull},
#ifdef EDQUOT
    {EDQUOT, N::DiskFull},
#endif
    {EFBIG, N::DiskFull},
    {ENXIO, N::DeviceUnavailable},
    {ENODEV, N::DeviceUnavailable},
#ifdef ESTALE
    {ESTALE, N::DeviceUnavailable},
#endif
#ifdef ENOMEDIUM
    {ENOMEDIUM, N::DiskNotReady},
#endif
    {EIO, N::DriveFailed},
    {ENOMEM, N::OutOfMemory},
    {EMFILE, TooManyFiles},
    {ENFILE, TooManyFiles},
    {EBADF, N::BadFileNameOrNumber},
    {EINVAL, N::BadFileNameOrNumber},
    {EEXIST, FileAlreadyExists},
};

#ifdef Q_OS_WIN
constexpr OsErrorNumber WindowsNumbers[] = {
    {ERROR_FILE_NOT_FOUND, N::FileNotFound},
    {ERROR_PATH_NOT_FOUND, N::PathNotFound},
    {ERROR_INVALID_NAME, N::BadFileNameOrNumber},
    {ERROR_FILENAME_EXCED_RANGE, N::BadFileName},
    {ERROR_ACCESS_DENIED, N::PathFileAccess},
    {ERROR_WRITE_PROTECT, N::PathFileAccess},
    {ERROR_SHARING_VIOLATION, N::PermissionDenied},
    {ERROR_LOCK_VIOLATION, N::PermissionDenied},
    {ERROR_DISK_FULL, N::DiskFull},
    {ERROR_HANDLE_DISK_FULL, N::DiskFull},
    {ERROR_NOT_READY, N::DiskNotReady},
    {ERROR_INVALID_DRIVE, N::DeviceUnavailable},
    {ERROR_DEV_NOT_EXIST, N::DeviceUnavailable},
    {ERROR_BAD_NETPATH, N::DeviceUnavailable},
    {ERROR_CRC, N::DriveFailed},
    {ERROR_NOT_ENOUGH_MEMORY, N::OutOfMemory},
    {ERROR_OUTOFMEMORY, N::OutOfMemory},
    {ERROR_TOO_MANY_OPEN_FILES, TooManyFiles},
    {ERROR_FILE_EXISTS, FileAlreadyExists},
    {ERROR_ALREADY_EXISTS, FileAlreadyExists},
};
constexpr std::span<const OsErrorNumber> NativeNumbers(WindowsNumbers);
#else
constexpr std::span<const OsErrorNumber> NativeNumbers(ErrnoNumbers);
#endif

// Qt keeps only the OS's message text of a failure, so the OS error is recognised by that text.
int NumberForMessage(const QString& message)
{
    for (const OsErrorNumber& entry : NativeNumbers) {
        if (message == qt_error_string(entry.osError))
            return entry.number;
    }
    return 0;
}

int NumberForKind(const QFileDevice& file)
{
    switch (file.error()) {
    case QFileDevice::OpenError:
        if (file.fileName().isEmpty())
            return N::BadFileNameOrNumber;
        return N::PathFileAccess;  // Qt's own refusals, such as opening a folder as a file
    case QFileDevice::ReadError:
    case QFileDevice::WriteError:
    case QFileDevice::FatalError:
        return N::DriveFailed;
    case QFileDevice::ResourceError:
        return N::OutOfMemory;
    default:
        return N::PathFileAccess;
    }
}

}  // namespace

namespace FileErrors {

int NumberForErrno(int osError)
{
    for (const OsErrorNumber& entry : ErrnoNumbers) {
        if (entry.osError == osError)
            return entry.number;
    }
    return N::PathFileAccess;
}

int NumberFor(const QFileDevice& file)
{
    const int osError = errno;  // before anything below can change it
    if (const int number = NumberForMessage(file.errorString()))
        return number;
    // A write that came up short (a drive that filled in the middle of it) leaves no message of
    // the OS's; its cause is still in errno, read straight after the failed call.
    if (file.error() == QFileDevice::WriteError || file.error() == QFileDevice::ResourceError) {
        for (const OsErrorNumber& entry : ErrnoNumbers)
            if (entry.osError == osError)
                return entry.number;
    }
    return NumberForKind(file);
}

void Write(QIODevice& device, QByteArrayView bytes)
{
    while (!bytes.isEmpty()) {
        errno = 0;
        const qint64 written = device.write(bytes.data(), bytes.size());
        if (written == bytes.size())
            return;
        if (written <= 0) {
            if (const auto* file = qobject_cast<const QFileDevice*>(&device))
                Throw(*file);
            throw RuntimeError(N::DriveFailed, device.errorString());
        }
        // Part was taken: what is left goes again, to be written or refused with its cause.
        bytes = bytes.sliced(written);
    }
}

void Throw(const QFileDevice& file)
{
    throw RuntimeError(NumberFor(file), file.fileName() + QStringLiteral(": ") + file.errorString());
}

void Commit(QSaveFile& file)
{
    errno = 0;
    if (!file.flush()) {
        const RuntimeError error(NumberFor(file), file.fileName() + QStringLiteral(": ") + file.errorString());
        file.cancelWriting();  // the target is left as it was
        throw error;
    }
    if (!file.commit())
        Throw(file);
}

}  // namespace FileErrors
