#pragma once
// Text lines ended by CR LF, turned into code-page bytes in large blocks.
#include "accounting/files/ByteSink.h"
#include <QString>

class LineSink {
public:
    explicit LineSink(QIODevice& device) : bytes_(device) {}
    void Line(const QString& text);
    // For long runs of lines: append the line's text to Pending(), then call EndLine().
    QString& Pending() { return pending_; }
    void EndLine();
    // Hands everything to the device; throws RuntimeError when it refuses.
    void Flush();

private:
    ByteSink bytes_;
    QString pending_;
};
