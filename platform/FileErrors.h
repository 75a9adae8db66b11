#pragma once
// Maps the OS's and Qt's file failures onto the run-time error numbers the programs show.
#include "common/RuntimeError.h"
#include <QFileDevice>
#include <QString>

namespace FileErrors {
// The error number for a failed operation on `file` (uses the device's error and errno).
int NumberFor(const QFileDevice& file);
int NumberForErrno(int osError);
[[noreturn]] void Throw(const QFileDevice& file);
}  // namespace FileErrors
