#pragma once
// What benchmarks of whole-file work share: a generated file written once per run into a
// folder that lives as long as the program, and the process's peak memory so far.
#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <sys/resource.h>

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

}  // namespace BenchProcess
