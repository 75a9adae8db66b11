#include "platform/CodePage.h"

#include <QLocale>
#include <QSysInfo>

#include <array>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <iconv.h>
#include <memory>
#include <mutex>
#include <vector>

namespace {

// What a character's bytes are in a page's table of characters: none, its own bytes (one byte
// as 1 + byte, two as lead << 8 | trail, which is at least 0x8100), or a look-alike's byte
// (LookAlikeCode + byte).
constexpr uint16_t NoBytes = 0;
// Look-alike codes run from 0x200 to 0x2FF, between the single-byte codes (1 to 0x100) and the
// pair codes, so the three kinds never overlap; byte 0x20 as a look-alike, for example, is 0x220.
constexpr uint16_t LookAlikeCode = 0x200;
constexpr uint16_t FirstPairCode = 0x8100;

// True only for a character's own bytes, single or pair; a look-alike code is not the character's
// own, so text that uses one does not read back as itself.
bool OwnCode(uint16_t code) { return (code != NoBytes && code <= 0x100) || code >= FirstPairCode; }

// One page's tables, filled once and then only read: single, lead and pairs serve decoding, and
// codes serves encoding.
struct PageTables {
    int page = CodePage::Western;
    bool doubleByte = false;
    std::array<char16_t, 256> single{};  // a byte on its own
    std::array<bool, 256> lead{};
    std::vector<char16_t> pairs;  // (lead - 0x80) * 256 + trail; 0 where the pair is none
    std::vector<uint16_t> codes;  // by UTF-16 unit
    char16_t undefinedRow = 0xF700;

    // A byte the page leaves undefined, or a lead byte that starts no character: its C1 control
    // below 0xA0 (as Windows-1252 has always read its five), above in a private-use row that
    // no character of the page uses.
    char16_t UndefinedByte(unsigned char byte) const
    {
        // For example, byte 0x85 gives U+0085, and byte 0xA5 with the row 0xF700 gives 0xF7A5.
        return byte < 0xA0 ? char16_t(byte) : char16_t(undefinedRow + byte);
    }

    char16_t Pair(unsigned char leadByte, unsigned char trail) const
    {
        // Lead 0x81 with trail 0x40 gives index 1 * 256 + 0x40 = 320; callers check lead first,
        // and lead is only set from 0x80 up, so the index is never negative.
        return pairs[size_t(leadByte - 0x80) * 256 + trail];
    }
};

struct Known {
    int page;
    const char* converterName;
};

// The pages this module can convert, each with the name iconv opens it by.
constexpr Known KnownPages[] = {
    {1250, "CP1250"}, {1251, "CP1251"}, {1252, "CP1252"}, {1253, "CP1253"}, {1254, "CP1254"},
    {1255, "CP1255"}, {1256, "CP1256"}, {1257, "CP1257"}, {1258, "CP1258"}, {874, "CP874"},
    {932, "CP932"},   {936, "CP936"},   {949, "CP949"},   {950, "CP950"},
};

// The page's position in KnownPages, or -1, which callers turn into Western.
int KnownIndex(int page)
{
    for (size_t i = 0; i < std::size(KnownPages); ++i) {
        if (KnownPages[i].page == page)
            return int(i);
    }
    return -1;
}

// One conversion of a few bytes by the converter: the UTF-16 units it reads them as, and
// whether it took them all as whole characters.
class Converter {
public:
    // iconv_open takes the target encoding first, hence the swapped order; a failed open leaves
    // cd_ as (iconv_t)-1, which Ok checks and the destructor avoids closing.
    Converter(const char* from, const char* to) : cd_(iconv_open(to, from)) {}
    ~Converter()
    {
        if (Ok())
            iconv_close(cd_);
    }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;
    bool Ok() const { return cd_ != iconv_t(-1); }

    enum class Outcome { Whole, Incomplete, Invalid };
    Outcome Convert(const char* in, size_t size, QByteArray& out)
    {
        // Resets the shift state, so each call converts its bytes on their own with nothing
        // carried over from the previous call.
        iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        // Callers pass at most two bytes, so 32 bytes of output are ample for a single conversion.
        char buffer[32];
        char* input = const_cast<char*>(in);
        char* output = buffer;
        size_t left = size, room = sizeof buffer;
        const size_t done = iconv(cd_, &input, &left, &output, &room);
        // errno is saved at once, before the flushing call below can overwrite it.
        const int error = errno;
        // A stateful page (1255, 1258) may hold a letter back for the marks that could follow.
        if (done != size_t(-1))
            iconv(cd_, nullptr, nullptr, &output, &room);
        out = QByteArray(buffer, output - buffer);
        // Whole requires every input byte to be used; EINVAL means the input ended in the middle
        // of a sequence, and any other failure is Invalid.
        if (done != size_t(-1) && left == 0)
            return Outcome::Whole;
        return error == EINVAL ? Outcome::Incomplete : Outcome::Invalid;
    }

private:
    iconv_t cd_;
};

const char* Utf16Name()
{
    // The native byte order lets OneCharacter copy the two output bytes straight into a char16_t.
    return QSysInfo::ByteOrder == QSysInfo::LittleEndian ? "UTF-16LE" : "UTF-16BE";
}

// The one character `bytes` read as, or 0 for none.
char16_t OneCharacter(const QByteArray& units)
{
    // Anything but exactly one UTF-16 unit, whether nothing, two units or half of a surrogate
    // pair, counts as no character, so characters beyond U+FFFF never enter the tables.
    if (units.size() != 2)
        return 0;
    char16_t c;
    std::memcpy(&c, units.constData(), 2);
    return QChar::isSurrogate(c) ? 0 : c;
}

// Only characters whose look-alike reads the same to anyone: spaces that keep a figure or
// words together stay unbreakable (the no-break space, where the page has one), the wider and
// narrower breaking spaces become the plain space, and the minus sign some locales put before a
// figure is the hyphen-minus.
struct LookAlike {
    char16_t character;
    char16_t standsAs;
};
constexpr LookAlike LookAlikes[] = {
    {0x2000, 0x20}, {0x2001, 0x20}, {0x2002, 0x20}, {0x2003, 0x20}, {0x2004, 0x20},
    {0x2005, 0x20}, {0x2006, 0x20}, {0x2007, 0xA0}, {0x2008, 0x20}, {0x2009, 0xA0},
    {0x200A, 0x20}, {0x202F, 0xA0}, {0x205F, 0x20}, {0x2212, 0x2D},
};

std::unique_ptr<PageTables> BuildTables(const Known& known)
{
    auto tables = std::make_unique<PageTables>();
    tables->page = known.page;
    tables->codes.assign(0x10000, NoBytes);
    Converter decoder(known.converterName, Utf16Name());
    Converter encoder(Utf16Name(), known.converterName);
    if (!decoder.Ok() || !encoder.Ok())
        qFatal("The C library cannot convert code page %d", known.page);

    // A character may be read from more than one sequence; it is written as the converter
    // writes it, and only when that reads back as the character.
    auto learn = [&](char16_t c, uint16_t code) {
        // The first sequence that reads as a character wins; single bytes are tried from 0 upward,
        // and pairs after them.
        if (tables->codes[c] != NoBytes)
            return;
        QByteArray written;
        if (encoder.Convert(reinterpret_cast<const char*>(&c), 2, written) != Converter::Outcome::Whole)
            return;
        // The converter's own bytes replace those the character was read from; if the converter
        // writes some other length, the code passed in is kept.
        if (written.size() == 1)
            code = uint16_t(1 + uint8_t(written[0]));
        else if (written.size() == 2)
            code = uint16_t(uint8_t(written[0]) << 8 | uint8_t(written[1]));
        tables->codes[c] = code;
    };

    QByteArray units;
    std::array<bool, 256> defined{};
    for (int b = 0; b < 256; ++b) {
        const char byte = char(b);
        const auto outcome = decoder.Convert(&byte, 1, units);
        const char16_t c = outcome == Converter::Outcome::Whole ? OneCharacter(units) : 0;
        // A high byte the converter finds incomplete on its own starts a pair, which makes the
        // whole page double-byte.
        if (outcome == Converter::Outcome::Incomplete && b >= 0x80)
            tables->lead[size_t(b)] = tables->doubleByte = true;
        // Byte 0 reads as character 0, which OneCharacter cannot tell apart from none, so it is
        // admitted by value and coded as 1.
        if (c != 0 || b == 0) {
            defined[size_t(b)] = true;
            tables->single[size_t(b)] = c;
            learn(c, uint16_t(1 + b));
        }
    }
    if (tables->doubleByte) {
        // There are 0x80 lead rows of 256 trails each, 32768 entries in all, with zero meaning no
        // character.
        tables->pairs.assign(size_t(0x80) * 256, 0);
        for (int leadByte = 0x80; leadByte < 256; ++leadByte) {
            if (!tables->lead[size_t(leadByte)])
                continue;
            for (int trail = 0; trail < 256; ++trail) {
                const char pair[2] = {char(leadByte), char(trail)};
                if (decoder.Convert(pair, 2, units) != Converter::Outcome::Whole)
                    continue;
                if (const char16_t c = OneCharacter(units)) {
                    tables->pairs[size_t(leadByte - 0x80) * 256 + size_t(trail)] = c;
                    learn(c, uint16_t(leadByte << 8 | trail));
                }
            }
        }
    }
    // The characters that stand for undefined bytes are the page's own, read back as the bytes.
    for (const char16_t row : {0xF700, 0xF800, 0xF600, 0xF500, 0xF400, 0xF300, 0xF200}) {
        // A row is free when none of its 96 slots, from row + 0xA0 to row + 0xFF, holds a
        // character of the page; rows are tried in this order, and if none is free, 0xF700 stays.
        bool free = true;
        for (int b = 0xA0; b < 256; ++b)
            free = free && tables->codes[char16_t(row + b)] == NoBytes;
        if (free) {
            tables->undefinedRow = row;
            break;
        }
    }
    for (int b = 0x80; b < 256; ++b) {
        if (defined[size_t(b)])
            continue;
        const char16_t c = tables->UndefinedByte(uint8_t(b));
        tables->single[size_t(b)] = c;
        if (tables->codes[c] == NoBytes)
            tables->codes[c] = uint16_t(1 + b);
    }
    for (const LookAlike& alike : LookAlikes) {
        // The look-alike's code must be a single byte of the page's own; a pair, a look-alike code
        // or no bytes falls back to the plain space's code. For example, a space code of 0x21
        // (byte 0x20) gives 0x200 + 0x21 - 1 = 0x220, which is written as byte 0x20.
        uint16_t code = tables->codes[alike.standsAs];
        if (!OwnCode(code) || code > 0x100)
            code = tables->codes[u' '];
        // A page that has the character itself keeps its own bytes for it.
        if (tables->codes[alike.character] == NoBytes)
            tables->codes[alike.character] = uint16_t(LookAlikeCode + code - 1);
    }
    return tables;
}

// Each page is built at most once, by its first caller, even across threads, and the built tables
// are never freed, so the returned reference stays valid.
const PageTables& Tables(int page)
{
    static std::array<std::unique_ptr<PageTables>, std::size(KnownPages)> built;
    static std::array<std::once_flag, std::size(KnownPages)> once;
    int index = KnownIndex(page);
    if (index < 0)
        index = KnownIndex(CodePage::Western);
    std::call_once(once[size_t(index)], [index] { built[size_t(index)] = BuildTables(KnownPages[index]); });
    return *built[size_t(index)];
}

// 0 means no page has been chosen yet.
std::atomic<int> CurrentPage{0};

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

// Appends the bytes of a code the table holds; false for none.
bool AppendCode(QByteArray& out, uint16_t code)
{
    // Turns each of the three code ranges back into bytes: 0x220 gives 0x20, for example, and
    // 0x82A0 gives 0x82 followed by 0xA0.
    if (code == NoBytes)
        return false;
    if (code <= 0x100)
        out.append(char(code - 1));
    else if (code < FirstPairCode)
        out.append(char(code - LookAlikeCode));
    else
        out.append(char(code >> 8)).append(char(code & 0xFF));
    return true;
}

// What stands for a character nothing keeps: its letter without accents, or "?".
void AppendStandIn(QByteArray& out, const PageTables& tables, char32_t c)
{
    // Compatibility decomposition splits an accented letter into its base letter and marks, such
    // as é into e plus a combining acute; every non-mark part must have bytes, or the whole
    // character becomes a question mark.
    const QString decomposed = QString::fromUcs4(&c, 1).normalized(QString::NormalizationForm_KD);
    // The decomposition must differ from the character and begin with a base rather than a mark.
    if (!decomposed.isEmpty() && !decomposed.front().isMark() && decomposed != QString::fromUcs4(&c, 1)) {
        QByteArray base;
        bool kept = true;
        for (const QChar part : decomposed) {
            if (!part.isMark())
                kept = kept && AppendCode(base, tables.codes[part.unicode()]);
        }
        if (kept && !base.isEmpty()) {
            out += base;
            return;
        }
    }
    out += '?';
}

QByteArray EncodeWith(const PageTables& tables, QStringView text)
{
    const qsizetype size = text.size();
    // One unit never takes more than two bytes, so the fast loop writes without growing the array;
    // the slow path appends instead.
    QByteArray bytes(tables.doubleByte ? 2 * size : size, Qt::Uninitialized);
    char* out = bytes.data();
    const char16_t* in = text.utf16();
    const uint16_t* codes = tables.codes.data();
    qsizetype written = 0;
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t unit = in[i];
        // Units below 0x80 are written as the same byte, without a table lookup.
        if (unit < 0x80) {
            out[written++] = char(unit);
            continue;
        }
        const uint16_t code = codes[unit];
        if (code != NoBytes && code <= 0x100) {
            out[written++] = char(code - 1);
        } else if (code >= FirstPairCode) {
            out[written++] = char(code >> 8);
            out[written++] = char(code & 0xFF);
        } else if (code != NoBytes) {
            out[written++] = char(code - LookAlikeCode);
        } else {
            // Rare: the rest of the text goes the slow way, character by character.
            bytes.truncate(written);
            // A surrogate pair is looked at as one code point, which has no bytes and so goes to
            // AppendStandIn; a lone surrogate, or a unit without bytes, goes there as well.
            ForEachCharacter(text.mid(i), [&](char32_t c) {
                if (c > 0xFFFF || !AppendCode(bytes, codes[c]))
                    AppendStandIn(bytes, tables, c);
            });
            return bytes;
        }
    }
    bytes.truncate(written);
    return bytes;
}

QString DecodeWith(const PageTables& tables, QByteArrayView bytes)
{
    // A decode gives at most one unit per byte; each pair yields one unit for two bytes, so the
    // text is cut to the number of units actually read.
    QString text(bytes.size(), Qt::Uninitialized);
    char16_t* out = reinterpret_cast<char16_t*>(text.data());
    const auto* in = reinterpret_cast<const unsigned char*>(bytes.data());
    const qsizetype size = bytes.size();
    if (!tables.doubleByte) {
        for (qsizetype i = 0; i < size; ++i)
            out[i] = tables.single[in[i]];
        return text;
    }
    qsizetype read = 0;
    for (qsizetype i = 0; i < size; ++i) {
        const unsigned char b = in[i];
        if (tables.lead[b] && i + 1 < size) {
            if (const char16_t c = tables.Pair(b, in[i + 1])) {
                out[read++] = c;
                ++i;
                continue;
            }
        }
        out[read++] = tables.single[b];
    }
    text.truncate(read);
    return text;
}

bool HoldsWith(const PageTables& tables, QStringView text)
{
    for (const QChar c : text) {
        // Holds asks whether the text is written and read back unchanged, which a look-alike code
        // fails.
        if (!OwnCode(tables.codes[c.unicode()]) || c.isSurrogate())
            return false;
    }
    return true;
}

bool KeepsWith(const PageTables& tables, QStringView text)
{
    for (const QChar c : text) {
        if (tables.codes[c.unicode()] == NoBytes || c.isSurrogate())
            return false;
    }
    return true;
}

std::optional<unsigned char> ByteKeepingWith(const PageTables& tables, char32_t character)
{
    // Only single bytes count: characters beyond U+FFFF, surrogates, pairs and characters without
    // bytes give nothing, while a look-alike gives the byte it borrows.
    if (character > 0xFFFF || QChar::isSurrogate(character))
        return std::nullopt;
    const uint16_t code = tables.codes[character];
    if (code == NoBytes || code >= FirstPairCode)
        return std::nullopt;
    return static_cast<unsigned char>(code <= 0x100 ? code - 1 : code - LookAlikeCode);
}

struct LanguagePage {
    QLocale::Language language;
    int page;
};

// Chinese, Serbian, Bosnian, Azerbaijani and Uzbek are decided in ForLocale before this table is
// read, and any language not found takes Western.
constexpr LanguagePage LanguagePages[] = {
    {QLocale::Albanian, 1250}, {QLocale::Croatian, 1250}, {QLocale::Czech, 1250},
    {QLocale::Hungarian, 1250}, {QLocale::Polish, 1250}, {QLocale::Romanian, 1250},
    {QLocale::Slovak, 1250}, {QLocale::Slovenian, 1250}, {QLocale::Turkmen, 1250},
    {QLocale::Belarusian, 1251}, {QLocale::Bulgarian, 1251}, {QLocale::Kazakh, 1251},
    {QLocale::Kyrgyz, 1251}, {QLocale::Macedonian, 1251}, {QLocale::Mongolian, 1251},
    {QLocale::Russian, 1251}, {QLocale::Ukrainian, 1251}, {QLocale::Tatar, 1251},
    {QLocale::Bashkir, 1251}, {QLocale::Tajik, 1251}, {QLocale::Sakha, 1251},
    {QLocale::Greek, 1253},
    {QLocale::Turkish, 1254},
    {QLocale::Hebrew, 1255}, {QLocale::Yiddish, 1255},
    {QLocale::Arabic, 1256}, {QLocale::Persian, 1256}, {QLocale::Urdu, 1256},
    {QLocale::Pashto, 1256}, {QLocale::Uyghur, 1256}, {QLocale::CentralKurdish, 1256},
    {QLocale::Sindhi, 1256},
    {QLocale::Estonian, 1257}, {QLocale::Latvian, 1257}, {QLocale::Lithuanian, 1257},
    {QLocale::Vietnamese, 1258},
    {QLocale::Thai, 874},
    {QLocale::Japanese, 932},
    {QLocale::Korean, 949},
};

}  // namespace

namespace CodePage {

int ForLocale(const QLocale& locale)
{
    const QLocale::Language language = locale.language();
    const QLocale::Script script = locale.script();
    switch (language) {
    case QLocale::Chinese: {
        const QLocale::Territory territory = locale.territory();
        // A Simplified script gives 936 and a Traditional one 950; with any other script, Taiwan,
        // Hong Kong and Macao give 950.
        const bool traditional = script == QLocale::TraditionalHanScript ||
                                 (script != QLocale::SimplifiedHanScript &&
                                  (territory == QLocale::Taiwan || territory == QLocale::HongKong ||
                                   territory == QLocale::Macao));
        return traditional ? 950 : 936;
    }
    // Languages written in Latin or Cyrillic letters take the page of the script in use.
    case QLocale::Serbian:
    case QLocale::Bosnian:
        return script == QLocale::CyrillicScript ? 1251 : 1250;
    case QLocale::Azerbaijani:
    case QLocale::Uzbek:
        return script == QLocale::CyrillicScript ? 1251 : 1254;
    default:
        break;
    }
    for (const LanguagePage& entry : LanguagePages) {
        if (entry.language == language)
            return entry.page;
    }
    return Western;
}

int Current()
{
    int page = CurrentPage.load(std::memory_order_relaxed);
    if (page == 0) {
        // compare_exchange keeps whichever page reached CurrentPage first, a racing caller's or
        // one set by Use, and returns that page.
        page = ForLocale(QLocale::system());
        int none = 0;
        if (!CurrentPage.compare_exchange_strong(none, page))
            page = none;
    }
    return page;
}

void Use(int page)
{
    // A page with no entry in KnownPages is stored as Western.
    CurrentPage.store(KnownIndex(page) >= 0 ? page : Western);
}

bool IsDoubleByte(int page)
{
    return Tables(page).doubleByte;
}

QString CodecName(int page)
{
    // Names the page actually converted, so an unknown page is named as Western.
    return QStringLiteral("cp%1").arg(Tables(page).page);
}

QByteArray CharsetName(int page)
{
    // The double-byte pages go by their registered charset names, the others by windows- followed
    // by the number, such as windows-1251.
    switch (Tables(page).page) {
    case 932: return QByteArrayLiteral("shift_jis");
    case 936: return QByteArrayLiteral("gbk");
    case 949: return QByteArrayLiteral("ks_c_5601-1987");
    case 950: return QByteArrayLiteral("big5");
    default: return "windows-" + QByteArray::number(Tables(page).page);
    }
}

QString Decode(QByteArrayView bytes) { return DecodeWith(Tables(Current()), bytes); }
QString Decode(QByteArrayView bytes, int page) { return DecodeWith(Tables(page), bytes); }

QChar DecodeByte(unsigned char byte) { return QChar(Tables(Current()).single[byte]); }
QChar DecodeByte(unsigned char byte, int page) { return QChar(Tables(page).single[byte]); }

bool Holds(QStringView text) { return HoldsWith(Tables(Current()), text); }
bool Holds(QStringView text, int page) { return HoldsWith(Tables(page), text); }

std::optional<unsigned char> ByteKeeping(char32_t character)
{
    return ByteKeepingWith(Tables(Current()), character);
}

std::optional<unsigned char> ByteKeeping(char32_t character, int page)
{
    return ByteKeepingWith(Tables(page), character);
}

bool Keeps(QStringView text) { return KeepsWith(Tables(Current()), text); }
bool Keeps(QStringView text, int page) { return KeepsWith(Tables(page), text); }

QString WithLookAlikes(QStringView text)
{
    const PageTables& tables = Tables(Current());
    QString out = text.toString();
    for (QChar& c : out) {
        const uint16_t code = tables.codes[c.unicode()];
        // Only look-alike codes are replaced, by the character of the byte they borrow, as that
        // text will read back after Encode and Decode; U+2212 becomes the hyphen-minus, for
        // example, on a page without a minus sign of its own.
        if (!c.isSurrogate() && code > 0x100 && code < FirstPairCode)
            c = QChar(tables.single[code - LookAlikeCode]);
    }
    return out;
}

QByteArray Encode(QStringView text) { return EncodeWith(Tables(Current()), text); }
QByteArray Encode(QStringView text, int page) { return EncodeWith(Tables(page), text); }

qsizetype WholeCharacters(QByteArrayView bytes, qsizetype limit)
{
    const PageTables& tables = Tables(Current());
    // Returns the bytes up to limit that end on a whole character; single-byte pages may cut
    // anywhere, and a negative limit gives 0.
    if (limit >= bytes.size())
        return bytes.size();
    if (!tables.doubleByte)
        return std::max<qsizetype>(limit, 0);
    const auto* in = reinterpret_cast<const unsigned char*>(bytes.data());
    qsizetype end = 0;
    while (end < limit) {
        // A lead byte with a valid pair after it takes two bytes, anything else takes one, and a
        // pair that would cross limit is left out; lead, trail, lead, trail with limit 3 gives 2.
        const qsizetype next = tables.lead[in[end]] && end + 1 < bytes.size() && tables.Pair(in[end], in[end + 1])
                                   ? end + 2
                                   : end + 1;
        if (next > limit)
            break;
        end = next;
    }
    return end;
}

}  // namespace CodePage
