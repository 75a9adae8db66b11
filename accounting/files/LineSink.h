#pragma once
// Text lines ended by CR LF, turned into bytes in large blocks: of the code page (by its one
// rule, CodePage::Encode), or UTF-8 after a byte-order mark for a file whose writer found a
// character the code page keeps not.
#include "accounting/files/ByteSink.h"
#include <QString>

class LineSink {
public:
    enum class Encoding { CodePage, Utf8WithMark };
    explicit LineSink(QIODevice& device, Encoding encoding = Encoding::CodePage);
    void Line(const QString& text);
    // For long runs of lines: append the line's text to Pending(), then call EndLine().
    QString& Pending() { return pending_; }
    void EndLine();
    // Hands everything to the device; throws RuntimeError when it refuses.
    void Flush();

private:
    void WritePending();

    ByteSink bytes_;
    Encoding encoding_;
    QString pending_;
};
