#pragma once
// Maps the OS's and Qt's file failures onto the run-time error numbers the programs show.
#include "common/RuntimeError.h"
#include <QFileDevice>
#include <QString>

namespace FileErrors {
// The error number for a failed operation on `file`: from the OS error Qt recorded for it,
// else from the kind of failure.
int NumberFor(const QFileDevice& file);
int NumberForErrno(int osError);
[[noreturn]] void Throw(const QFileDevice& file);
}  // namespace FileErrors
