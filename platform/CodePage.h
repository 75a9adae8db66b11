#pragma once
// File texts are bytes of the system's 8-bit (ANSI) code page at the file boundary: the code
// page of the user's locale, by its language and territory (Western 1252, Central European
// 1250, Cyrillic 1251, Greek 1253, Turkish 1254, Hebrew 1255, Arabic 1256, Baltic 1257,
// Vietnamese 1258, Thai 874, and the double-byte Japanese 932, Simplified Chinese 936, Korean
// 949 and Traditional Chinese 950). The page is chosen where the locale is read
// (LocaleInfo::FromLocale), and every reader and writer of the three programs takes it here.
// The bytes are the C library's converter's (iconv), read into tables once per page.
//
// Reading is lossless: every byte of a single-byte page reads as one character, a byte the page
// leaves undefined as a character of its own (0x80..0x9F its C1 control, a higher one U+F700
// plus the byte), and writes back as that byte; in a double-byte page a lead byte with its trail
// is one character, and a byte that starts none reads as itself the same way. So a file written
// in another locale's page and saved here keeps every untouched byte.
//
// Every file the programs write in the code page follows one rule, kept here: a character of
// the code page is its bytes; a character outside it is written as its code-page look-alike
// where one exists that reads the same (the typographic spaces that group figures as the
// no-break space, the minus sign as the hyphen-minus); anything else is not kept, and what a
// writer does then is its format's choice (RTF escapes it, CSV and HTML switch to UTF-8, a
// format that can do neither asks the user first, a box refuses it where it is typed).
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>
#include <optional>

class QLocale;

namespace CodePage {

inline constexpr int Western = 1252;

// The ANSI code page of the locale's language and territory; 1252 for a language that has none.
int ForLocale(const QLocale& locale);
// The page every function below without a page works in: the system locale's until Use().
int Current();
void Use(int page);  // a page this system does not know is taken as 1252
// 932, 936, 949 and 950 take two bytes for most characters.
bool IsDoubleByte(int page = Current());
// The page's name for other readers ("cp1250", "cp932"), as Python's codecs know it.
QString CodecName(int page = Current());
// The name a web page or a mail names the page by ("windows-1250", "shift_jis").
QByteArray CharsetName(int page = Current());

QString Decode(QByteArrayView bytes);  // every byte read, losslessly (see above)
QString Decode(QByteArrayView bytes, int page);
// The character the byte reads as on its own; in a double-byte page a lead byte reads as itself.
QChar DecodeByte(unsigned char byte);
QChar DecodeByte(unsigned char byte, int page);
// Every character has bytes of its own: the text reads back exactly.
bool Holds(QStringView text);
bool Holds(QStringView text, int page);

// The single byte that keeps `character`: its own or its look-alike's; nullopt when none does
// (in a double-byte page also for a character of two bytes).
std::optional<unsigned char> ByteKeeping(char32_t character);
std::optional<unsigned char> ByteKeeping(char32_t character, int page);
// Every character is kept by its own bytes or a look-alike's.
bool Keeps(QStringView text);
bool Keeps(QStringView text, int page);
// The text with each look-alike in place of the character it stands for; characters no
// look-alike keeps are left as they are.
QString WithLookAlikes(QStringView text);

// The text's bytes, the whole text at once: each character's own or its look-alike's, and one
// that nothing keeps (which a writer has told the user about, or a box refused) by its letter
// without accents where the page holds that, else "?". A surrogate pair is one character.
QByteArray Encode(QStringView text);
QByteArray Encode(QStringView text, int page);

// The most of `bytes` up to `limit` that ends between two characters, so that a cut text or a
// fixed-width field never keeps half a double-byte character.
qsizetype WholeCharacters(QByteArrayView bytes, qsizetype limit);
}  // namespace CodePage
