#pragma once
// One field of a delimited line as bytes: quoted as in RFC 4180 (a field that starts with a
// quotation mark runs to the matching one, which ends the field, and two marks inside stand
// for one).
#include <QByteArray>
#include <QByteArrayView>

namespace DelimitedField {
// The field's text: its quotes taken away when it is quoted (blanks before the opening mark
// dropped, blanks after the closing one kept for the trim); otherwise, and when the opening mark is never closed or its match is
// followed by more text, the bytes as they are.
QByteArray Content(QByteArrayView raw);
QByteArrayView TrimSpaces(QByteArrayView text);
// The text as a field: quoted, inner marks doubled, when it holds the delimiter, a quotation
// mark or a line break.
void Append(QByteArray& out, QByteArrayView text, char delimiter);
// Where the opening quotation mark of a quoted field stands, or -1.
qsizetype OpeningQuote(QByteArrayView raw);
}  // namespace DelimitedField
