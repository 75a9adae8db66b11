#pragma once
// Maps the OS's and Qt's file failures onto the run-time error numbers the programs show.
#include "common/RuntimeError.h"
#include <QFileDevice>
#include <QString>

class QSaveFile;

namespace FileErrors {
// The error number for a failed operation on `file`, asked straight after it: from the OS
// error Qt recorded for it, else (a short write) from the OS's last error, else from the kind
// of failure.
int NumberFor(const QFileDevice& file);
int NumberForErrno(int osError);
[[noreturn]] void Throw(const QFileDevice& file);

// Writes out what `file` still holds and replaces the target by it, or throws the error of the
// step that failed; on a failure the target is as it was. The toolkit's own commit may report
// success after a write came up short on a full drive, and it reports no error at all after
// a failed write: each step is therefore checked here, with the OS's error where it gave one.
void Commit(QSaveFile& file);

// The programs' words for BadFileName, which they had no message of their own for.
inline const QString NameTooLongMessage = QStringLiteral("The file name is too long");
}  // namespace FileErrors
