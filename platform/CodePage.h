#pragma once
// File texts are bytes of the 8-bit code page (Windows-1252) at the file boundary.
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

namespace CodePage {
QString Decode(QByteArrayView bytes);  // every byte maps to one character, losslessly
QByteArray Encode(QStringView text);   // characters the code page lacks become '?'
bool Holds(QStringView text);          // every character has a byte of its own
QChar DecodeByte(unsigned char byte);
}  // namespace CodePage
