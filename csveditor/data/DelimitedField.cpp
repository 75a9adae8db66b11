/*
 * Unquotes and quotes single fields of a delimited line. Content relies on OpeningQuote to decide
 * whether a field is quoted, and Append checks the whole text before it writes anything.
 */
#include "csveditor/data/DelimitedField.h"

namespace DelimitedField {

qsizetype OpeningQuote(QByteArrayView raw) {
    qsizetype i = 0;
    while (i < raw.size() && raw[i] == ' ') ++i;
    return i < raw.size() && raw[i] == '"' ? i : -1;
}

// For `  "a""b"  ` the opening mark is at 2, the doubled mark gives one mark, and the trailing
// blanks are kept, so the result is `a"b  `.
QByteArray Content(QByteArrayView raw) {
    const qsizetype open = OpeningQuote(raw);
    if (open < 0) return raw.toByteArray();
    QByteArray text;
    text.reserve(raw.size());
    qsizetype i = open + 1;
    while (i < raw.size()) {
        if (raw[i] == '"') {
            if (i + 1 < raw.size() && raw[i + 1] == '"') {
                text += '"';
                i += 2;
                continue;
            }
            ++i;
            // A closing mark ends the field; a mark followed by more text was not one.
            for (qsizetype k = i; k < raw.size(); ++k)
                if (raw[k] != ' ') return raw.toByteArray();
            text += raw.sliced(i);
            return text;
        }
        text += raw[i++];
    }
    return raw.toByteArray();  // a mark that never closes is a character of the field
}

// Only spaces are trimmed, and a field of blanks alone gives an empty view.
QByteArrayView TrimSpaces(QByteArrayView text) {
    qsizetype begin = 0, end = text.size();
    while (begin < end && text[begin] == ' ') ++begin;
    while (end > begin && text[end - 1] == ' ') --end;
    return text.sliced(begin, end - begin);
}

void Append(QByteArray& out, QByteArrayView text, char delimiter) {
    bool quote = false;
    // The first pass only decides whether quoting is needed. Text without the delimiter, a mark or
    // a line break is copied unchanged, while with a comma as delimiter `a"b` becomes `"a""b"`.
    for (const char c : text) {
        if (c == delimiter || c == '"' || c == '\r' || c == '\n') {
            quote = true;
            break;
        }
    }
    if (!quote) {
        out += text;
        return;
    }
    out += '"';
    for (const char c : text) {
        if (c == '"') out += '"';
        out += c;
    }
    out += '"';
}

}  // namespace DelimitedField
