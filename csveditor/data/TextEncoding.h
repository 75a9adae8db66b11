#pragma once
// A delimited file is read as UTF-8 when it starts with the byte-order mark or is valid UTF-8
// holding non-ASCII characters, otherwise as the 8-bit code page; it is saved in the same form.
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

enum class TextEncoding : uint8_t { Utf8, CodePage };

struct DetectedEncoding {
    TextEncoding encoding = TextEncoding::Utf8;
    bool byteOrderMark = false;
};

namespace TextEncodings {
inline constexpr char ByteOrderMark[] = "\xEF\xBB\xBF";
DetectedEncoding Detect(QByteArrayView bytes);
bool IsValidUtf8(QByteArrayView bytes, bool& hasNonAscii);
QString Decode(QByteArrayView bytes, TextEncoding encoding);
QByteArray Encode(QStringView text, TextEncoding encoding);
}  // namespace TextEncodings
