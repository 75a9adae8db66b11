/*
 * Encoding halves each code-page byte, so each value is a whole number or ends in ".5"; decoding
 * doubles each piece and rounds it back to a byte.
 */
#include "accounting/files/PasswordEncoding.h"

#include "common/Rounding.h"
#include "common/RuntimeError.h"
#include "platform/CodePage.h"

#include <QStringList>
#include <cmath>

QString EncodePassword(const QString& password)
{
    QString encoded;
    for (const char byte : CodePage::Encode(password)) {
        const int value = static_cast<unsigned char>(byte);
        // Byte 99 gives "49", then ".5", then ":", so "49.5:".
        encoded += QString::number(value / 2);
        if (value % 2 != 0)
            encoded += QStringLiteral(".5");
        encoded += u':';
    }
    return encoded;
}

QString DecodePassword(const QString& encoded)
{
    QStringList pieces = encoded.split(u':');
    // An empty text splits into one empty piece, removed here, so it decodes as an empty password.
    pieces.removeLast();  // the empty text after the final ":"
    QByteArray bytes;
    bytes.reserve(pieces.size());
    for (const QString& piece : pieces) {
        bool ok = false;
        const double half = piece.trimmed().toDouble(&ok);  // C locale: a point, whatever the system uses
        // The bound keeps the doubled value small before rounding; "49.3" doubles to 98.6 and
        // rounds to 99, while an unreadable piece becomes -1.
        const int64_t value = ok && std::isfinite(half) && std::abs(half) < 1000 ? RoundHalfEven(half * 2) : -1;
        // A negative value, a value above 255 and an unreadable piece are all rejected here.
        if (value < 0 || value > 255)
            throw RuntimeError(RuntimeErrorNumber::TypeMismatch, QStringLiteral("Type mismatch"));
        bytes += static_cast<char>(value);
    }
    return CodePage::Decode(bytes);
}
