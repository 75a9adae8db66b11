#pragma once
// Random texts for the single-byte writers' property tests: any character (astral ones
// included, never a lone surrogate half), the code page's own characters and the typographic
// spaces and minus sign that have a look-alike, each with what a reader of the written bytes
// reads for it. The look-alikes are listed here apart from the writer's table.
#include "platform/CodePage.h"

#include <QRandomGenerator>
#include <QString>
#include <QStringView>
#include <iterator>
#include <utility>

struct RandomText {
    QString text;
    QString readBack;   // with a look-alike in place of each character that has one
    bool kept = true;   // every character is the code page's or has a look-alike
};

inline constexpr std::pair<char16_t, char16_t> ReadAsLookAlike[] = {
    {0x2000, 0x20}, {0x2001, 0x20}, {0x2002, 0x20}, {0x2003, 0x20}, {0x2004, 0x20}, {0x2005, 0x20},
    {0x2006, 0x20}, {0x2007, 0xA0}, {0x2008, 0x20}, {0x2009, 0xA0}, {0x200A, 0x20}, {0x202F, 0xA0},
    {0x205F, 0x20}, {0x2212, u'-'},
};

// `extras`: characters to mix in as often as each other kind, such as a format's own markup.
inline RandomText MakeRandomText(QRandomGenerator& random, int maxLength, QStringView extras = {})
{
    RandomText out;
    const int length = random.bounded(maxLength + 1);
    for (int i = 0; i < length; ++i) {
        QString one;
        switch (random.bounded(extras.isEmpty() ? 3 : 4)) {
        case 0:
            one = CodePage::DecodeByte(static_cast<unsigned char>(random.bounded(256)));
            break;
        case 1:
            one = QChar(ReadAsLookAlike[random.bounded(int(std::size(ReadAsLookAlike)))].first);
            break;
        case 2: {
            const char32_t c = random.bounded(0x100, 0x110000);
            if (c >= 0xD800 && c < 0xE000)
                continue;
            one = QString::fromUcs4(&c, 1);
            break;
        }
        default:
            one = extras[random.bounded(int(extras.size()))];
        }
        out.text += one;
        QString read = one;
        bool kept = false;
        for (const auto& [from, to] : ReadAsLookAlike) {
            if (one == QChar(from)) {
                read = QChar(to);
                kept = true;
            }
        }
        for (int b = 0; b < 256 && !kept; ++b)
            kept = CodePage::DecodeByte(static_cast<unsigned char>(b)) == one;
        out.readBack += read;
        out.kept = out.kept && kept;
    }
    return out;
}
