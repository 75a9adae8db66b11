#pragma once
// The whole run of the benchmark program, apart from main() so that a test can run it too.
#include "common/DateSerial.h"
#include <QByteArray>
#include <QString>
#include <optional>

struct StatementsFileResult {
    int exitCode = 0;
    QByteArray output;  // the listing on success
    QString error;      // what went wrong otherwise
};

StatementsFileResult RunStatementsFile(const QString& path, const std::optional<QString>& password, DateSerial asAt);
