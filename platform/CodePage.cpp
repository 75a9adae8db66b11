#include "platform/CodePage.h"

#include <array>

namespace {

// Windows-1252 differs from Latin-1 only in 0x80..0x9F. The five bytes the code page leaves
// undefined keep their C1 control character so that every byte survives a load and save.
constexpr std::array<char16_t, 32> HighControlRange = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

constexpr std::array<char16_t, 256> MakeDecodeTable()
{
    std::array<char16_t, 256> table{};
    for (int byte = 0; byte < 256; ++byte)
        table[byte] = static_cast<char16_t>(byte);
    for (int i = 0; i < 32; ++i)
        table[0x80 + i] = HighControlRange[i];
    return table;
}

constexpr std::array<char16_t, 256> DecodeTable = MakeDecodeTable();

constexpr char Unmappable = '?';

char EncodeUnit(char16_t unit)
{
    if (unit < 0x80 || (unit >= 0xA0 && unit <= 0xFF))
        return static_cast<char>(unit);
    for (int i = 0; i < 32; ++i) {
        if (HighControlRange[i] == unit)
            return static_cast<char>(0x80 + i);
    }
    return Unmappable;
}

}  // namespace

namespace CodePage {

QChar DecodeByte(unsigned char byte)
{
    return QChar(DecodeTable[byte]);
}

QString Decode(QByteArrayView bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    char16_t* out = reinterpret_cast<char16_t*>(text.data());
    const auto* in = reinterpret_cast<const unsigned char*>(bytes.data());
    for (qsizetype i = 0; i < bytes.size(); ++i)
        out[i] = DecodeTable[in[i]];
    return text;
}

QByteArray Encode(QStringView text)
{
    const qsizetype size = text.size();
    QByteArray bytes(size, Qt::Uninitialized);
    char* out = bytes.data();
    const char16_t* in = text.utf16();
    qsizetype written = 0;
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t unit = in[i];
        // A character outside the basic plane is one character, so it becomes one '?'.
        if (QChar::isHighSurrogate(unit) && i + 1 < size && QChar::isLowSurrogate(in[i + 1]))
            ++i;
        out[written++] = EncodeUnit(unit);
    }
    bytes.truncate(written);
    return bytes;
}

bool Holds(QStringView text)
{
    for (const QChar c : text) {
        if (EncodeUnit(c.unicode()) == Unmappable && c != QLatin1Char(Unmappable))
            return false;
    }
    return true;
}

}  // namespace CodePage
