#include "platform/RtfText.h"

#include "platform/CodePage.h"

namespace {

void AppendEscape(QString& out, char16_t unit)
{
    static constexpr char Hex[] = "0123456789abcdef";
    // A surrogate half is never a character of its own, so only a whole character may take
    // the code page's byte.
    const auto byte = QChar::isSurrogate(unit) ? std::nullopt : CodePage::ByteKeeping(unit, CodePage::Western);
    if (byte) {
        out += QStringLiteral("\\'");
        out += QLatin1Char(Hex[*byte >> 4]);
        out += QLatin1Char(Hex[*byte & 0xF]);
    } else {
        out += QStringLiteral("\\u");
        out += QString::number(static_cast<int16_t>(unit));
        out += QLatin1Char('?');
    }
}

}  // namespace

namespace RtfText {

QString Escaped(QStringView text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        if (c.unicode() < 0x80)
            out += c;
        else
            AppendEscape(out, c.unicode());
    }
    return out;
}

QByteArray DocumentBytes(QStringView document)
{
    return Escaped(document).toLatin1();
}

}  // namespace RtfText
