#pragma once
// What benchmarks of whole-file work share: a generated file written once per run into a
// folder that lives as long as the program, and the process's peak memory so far.
#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <sys/resource.h>
#include <unistd.h>

namespace BenchProcess {

inline QTemporaryDir& Folder() {
    static QTemporaryDir dir;
    return dir;
}

template <class Make>
QString WrittenFile(const QString& name, Make make) {
    const QString path = Folder().filePath(name);
    QFile file(path);
    if (file.open(QIODevice::WriteOnly)) file.write(make());
    return path;
}

inline double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

// The process's resident memory now.
inline double CurrentMegabytes() {
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly)) return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    if (fields.size() < 2) return 0;
    return static_cast<double>(fields[1].toLongLong()) * static_cast<double>(getpagesize()) / (1024.0 * 1024.0);
}

}  // namespace BenchProcess
