/*
 * Each helper walks the text once and only adds escapes, so text with nothing to escape keeps its
 * characters.
 */
#include "accounting/files/MarkupEscaping.h"

#include "platform/RtfText.h"

QString HtmlEscaped(QStringView text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        switch (c.unicode()) {
        case u'&': out += QStringLiteral("&amp;"); break;
        case u'<': out += QStringLiteral("&lt;"); break;
        case u'>': out += QStringLiteral("&gt;"); break;
        // The quotation mark is escaped, so a text can stand inside a double-quoted attribute; the
        // apostrophe is left as it is.
        case u'"': out += QStringLiteral("&quot;"); break;
        default: out += c;
        }
    }
    return out;
}

QString RtfEscaped(QStringView text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        // For example "a{b\c" becomes "a\{b\\c" before the characters beyond ASCII are handled.
        if (c == u'\\' || c == u'{' || c == u'}')
            out += QChar(u'\\');
        out += c;
    }
    return RtfText::Escaped(out);
}

QString CsvField(const QString& text, QChar delimiter)
{
    // A carriage return alone also forces quotes, so a field never breaks a row.
    const bool needsQuotes = text.contains(delimiter) || text.contains(u'"') ||
                             text.contains(u'\r') || text.contains(u'\n');
    if (!needsQuotes)
        return text;  // shared, not copied: most fields need nothing
    QString out = text;
    // For example, with the comma, 'say "hi"' becomes '"say ""hi"""'.
    out.replace(QStringLiteral("\""), QStringLiteral("\"\""));
    return QChar(u'"') + out + QChar(u'"');
}
