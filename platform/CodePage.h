#pragma once
// File texts are bytes of the 8-bit code page (Windows-1252) at the file boundary.
//
// Every single-byte file the programs write follows one rule, kept here: a character of the
// code page is its byte; a character outside it is written as its code-page look-alike where
// one exists that reads the same (the typographic spaces that group figures as the no-break
// space, the minus sign as the hyphen-minus); anything else is not kept, and what a writer
// does then is its format's choice (RTF escapes it, CSV and HTML switch to UTF-8, a format
// that can do neither asks the user first). No character is ever written as "?".
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>
#include <optional>

namespace CodePage {
QString Decode(QByteArrayView bytes);  // every byte maps to one character, losslessly
QChar DecodeByte(unsigned char byte);
// Every character has a byte of its own: the text reads back exactly.
bool Holds(QStringView text);

// The byte that keeps `character`: its own or its look-alike's; nullopt when none does.
std::optional<unsigned char> ByteKeeping(char32_t character);
// Every character is kept by its own byte or a look-alike's.
bool Keeps(QStringView text);
// The text with each look-alike in place of the character it stands for; characters no
// look-alike keeps are left as they are.
QString WithLookAlikes(QStringView text);

// The text's bytes: each character by ByteKeeping, and one that nothing keeps (which a
// writer has told the user about) by its letter without accents where that is in the code
// page, else by its code point written out, "[U+4E00]". A surrogate pair is one character.
QByteArray Encode(QStringView text);
}  // namespace CodePage
