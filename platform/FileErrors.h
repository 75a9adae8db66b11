#pragma once
// Maps the OS's and Qt's file failures onto the run-time error numbers the programs show.
#include "common/RuntimeError.h"
#include <QByteArrayView>
#include <QFileDevice>
#include <QString>

class QIODevice;
class QSaveFile;

namespace FileErrors {
// The error number for a failed operation on `file`, asked straight after it: from the OS
// error Qt recorded for it, else (a short write) from the OS's last error, else from the kind
// of failure.
int NumberFor(const QFileDevice& file);
int NumberForErrno(int osError);
[[noreturn]] void Throw(const QFileDevice& file);

// Writes every byte of `bytes` to `device`, or throws the error that stopped it. The OS may
// take only part of a write (a drive that fills in the middle of it); the toolkit then returns
// the shorter count and records no error, whatever the size of the write. The rest is written
// again until the OS refuses it outright, so the error thrown is the OS's own (a full drive is
// a full drive, not a protected file).
void Write(QIODevice& device, QByteArrayView bytes);

// Writes out what `file` still holds and replaces the target by it, or throws the error of the
// step that failed; on a failure the target is as it was. The toolkit's own commit may report
// success after a write came up short on a full drive, and it reports no error at all after
// a failed write: each step is therefore checked here, with the OS's error where it gave one.
void Commit(QSaveFile& file);

// The programs' words for BadFileName, which they had no message of their own for.
inline const QString NameTooLongMessage = QStringLiteral("The file name is too long");
// The suite's words for DiskFull, for the programs whose own messages name no cause.
inline const QString DiskFullMessage = QStringLiteral("The current drive is full");
}  // namespace FileErrors
