#include "accounting/files/MarkupEscaping.h"

#include "platform/CodePage.h"

QString HtmlEscaped(QStringView text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        switch (c.unicode()) {
        case u'&': out += QStringLiteral("&amp;"); break;
        case u'<': out += QStringLiteral("&lt;"); break;
        case u'>': out += QStringLiteral("&gt;"); break;
        case u'"': out += QStringLiteral("&quot;"); break;
        default: out += c;
        }
    }
    return out;
}

namespace {
bool InCodePage(QChar c)
{
    // The code page maps unknown characters to "?", so a character survives exactly when it
    // decodes back to itself.
    const QByteArray byte = CodePage::Encode(QStringView(&c, 1));
    return CodePage::DecodeByte(static_cast<unsigned char>(byte.at(0))) == c;
}
}  // namespace

QString RtfEscaped(QStringView text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        const char16_t unit = c.unicode();
        if (unit == u'\\' || unit == u'{' || unit == u'}') {
            out += QChar(u'\\');
            out += c;
        } else if (unit < 0x80) {
            out += c;
        } else if (InCodePage(c)) {
            // RTF is a 7-bit format: readers that do not take raw 8-bit bytes still read the
            // code page's character from its hexadecimal escape.
            const auto byte = static_cast<unsigned char>(CodePage::Encode(QStringView(&c, 1)).at(0));
            out += QStringLiteral("\\'") + QStringLiteral("%1").arg(byte, 2, 16, QChar(u'0'));
        } else {
            // RTF counts the value as a signed 16-bit number; each half of a surrogate pair
            // is written on its own, as word processors expect.
            out += QStringLiteral("\\u") + QString::number(static_cast<int16_t>(unit)) +
                   QChar(u'?');
        }
    }
    return out;
}

QString CsvField(const QString& text, QChar delimiter)
{
    const bool needsQuotes = text.contains(delimiter) || text.contains(u'"') ||
                             text.contains(u'\r') || text.contains(u'\n');
    if (!needsQuotes)
        return text;  // shared, not copied: most fields need nothing
    QString out = text;
    out.replace(QStringLiteral("\""), QStringLiteral("\"\""));
    return QChar(u'"') + out + QChar(u'"');
}
