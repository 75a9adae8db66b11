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

struct LookAlike {
    char32_t character;
    unsigned char byte;
};

// Only characters whose look-alike reads the same to anyone: spaces that keep a figure or
// words together stay unbreakable (0xA0), the wider and narrower breaking spaces become the
// plain space, and the minus sign some locales put before a figure is the hyphen-minus.
constexpr LookAlike LookAlikes[] = {
    {0x2000, 0x20}, {0x2001, 0x20}, {0x2002, 0x20}, {0x2003, 0x20}, {0x2004, 0x20},
    {0x2005, 0x20}, {0x2006, 0x20}, {0x2007, 0xA0}, {0x2008, 0x20}, {0x2009, 0xA0},
    {0x200A, 0x20}, {0x202F, 0xA0}, {0x205F, 0x20}, {0x2212, 0x2D},
};

std::optional<unsigned char> OwnByte(char32_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return static_cast<unsigned char>(c);
    for (int i = 0; i < 32; ++i) {
        if (HighControlRange[i] == c)
            return static_cast<unsigned char>(0x80 + i);
    }
    return std::nullopt;
}

// Code points, a surrogate pair counted as one and a lone surrogate as itself.
template <class Visit>
void ForEachCharacter(QStringView text, Visit visit)
{
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t unit = text[i].unicode();
        if (QChar::isHighSurrogate(unit) && i + 1 < size && text[i + 1].isLowSurrogate()) {
            visit(QChar::surrogateToUcs4(unit, text[i + 1].unicode()));
            ++i;
        } else {
            visit(char32_t(unit));
        }
    }
}

// What stands for a character nothing keeps: its letter without accents, or its code point.
QByteArray StandIn(char32_t c)
{
    const QString decomposed = QString::fromUcs4(&c, 1).normalized(QString::NormalizationForm_KD);
    if (!decomposed.isEmpty() && !decomposed.front().isMark()) {
        QByteArray base;
        bool kept = true;
        for (const QChar part : decomposed) {
            if (part.isMark())
                continue;
            const auto byte = CodePage::ByteKeeping(part.unicode());
            kept = kept && byte && part.unicode() != c;
            if (byte)
                base.append(static_cast<char>(*byte));
        }
        if (kept && !base.isEmpty())
            return base;
    }
    return QStringLiteral("[U+%1]").arg(static_cast<uint>(c), 4, 16, QChar(u'0')).toUpper().toLatin1();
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

bool Holds(QStringView text)
{
    for (const QChar c : text) {
        if (!OwnByte(c.unicode()))
            return false;
    }
    return true;
}

std::optional<unsigned char> ByteKeeping(char32_t character)
{
    if (const auto own = OwnByte(character))
        return own;
    for (const LookAlike& alike : LookAlikes) {
        if (alike.character == character)
            return alike.byte;
    }
    return std::nullopt;
}

bool Keeps(QStringView text)
{
    for (const QChar c : text) {
        if (!ByteKeeping(c.unicode()))
            return false;
    }
    return true;
}

QString WithLookAlikes(QStringView text)
{
    QString out = text.toString();
    for (QChar& c : out) {
        if (!OwnByte(c.unicode())) {
            if (const auto byte = ByteKeeping(c.unicode()))
                c = DecodeByte(*byte);
        }
    }
    return out;
}

QByteArray Encode(QStringView text)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    ForEachCharacter(text, [&bytes](char32_t c) {
        if (const auto byte = ByteKeeping(c))
            bytes.append(static_cast<char>(*byte));
        else
            bytes.append(StandIn(c));
    });
    return bytes;
}

}  // namespace CodePage
