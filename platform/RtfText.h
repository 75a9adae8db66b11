#pragma once
// How an RTF document holds characters beyond ASCII. RTF is a 7-bit format in the code page
// its head names (\ansicpg1252, whatever the user's locale): a character that page keeps (its
// own byte or a look-alike's, by CodePage::ByteKeeping) is its hexadecimal escape \'hh; any other is a
// Unicode escape \uN? (N the UTF-16 unit as a signed 16-bit number, each half of a surrogate
// pair on its own, "?" for readers without Unicode as the head's \uc1 announces). The bytes
// of a document are ASCII only and never start with a byte-order mark.
#include <QByteArray>
#include <QString>
#include <QStringView>

namespace RtfText {
// The text with every character beyond ASCII escaped; ASCII, RTF's own "\", "{" and "}"
// included, is left as it is.
QString Escaped(QStringView text);
// The document's bytes; characters beyond ASCII are escaped as Escaped does.
QByteArray DocumentBytes(QStringView document);
}  // namespace RtfText
