#pragma once
// Saving without ever leaving a half-written file: the bytes go to a temporary file beside
// the target, which replaces the target only once every byte is written.
#include <QByteArray>
#include <QString>
#include <functional>

class QIODevice;

// Runs `write` on the temporary file and renames it over `path`. A read-only target fails
// with error 75 and is left as it was; any failure throws RuntimeError and leaves an
// existing file untouched.
void SaveAtomically(const QString& path, const std::function<void(QIODevice&)>& write);

// The bytes `write` would save, gathered in memory (for comparisons and tests).
QByteArray BytesWrittenBy(const std::function<void(QIODevice&)>& write);
