#pragma once
// A small RTF reader of the tests' own, apart from the writers' escaping: the document's text
// with its groups, control words and destinations (font table, generator, any "\*" group)
// taken away. \'hh is read as a Windows-1252 byte, \uN as the UTF-16 unit N (a negative N
// counted from 65536) with the fallback characters of \ucN skipped, \par as "\n", \tab as
// "\t", \~ as the no-break space, and "\\", "\{", "\}" as themselves. Line ends in the source
// are not text. A byte above 127 outside an escape is read as Windows-1252 too.
#include <QByteArray>
#include <QString>

struct RtfRead {
    bool wellFormed = false;  // starts with "{\rtf", groups balanced, nothing after the last "}"
    QString text;
};

RtfRead ReadRtfText(const QByteArray& rtf);
