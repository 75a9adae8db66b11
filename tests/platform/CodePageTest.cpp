#include "platform/CodePage.h"

#include <gtest/gtest.h>

#include "tests/platform/QtPrinting.h"
#include "tests/support/RandomTexts.h"

TEST(CodePage, EveryByteSurvivesDecodeAndEncode)
{
    QByteArray all(256, '\0');
    for (int i = 0; i < 256; ++i)
        all[i] = static_cast<char>(i);
    const QString text = CodePage::Decode(all);
    ASSERT_EQ(text.size(), 256);
    for (int i = 0; i < 256; ++i)
        EXPECT_EQ(text[i], CodePage::DecodeByte(static_cast<unsigned char>(i))) << "byte " << i;
    EXPECT_EQ(CodePage::Encode(text), all);
}

TEST(CodePage, KnownCharacters)
{
    struct Case { unsigned char byte; char16_t character; };
    const Case cases[] = {
        {0x41, u'A'}, {0x80, u'\u20AC'}, {0x81, u'\u0081'}, {0x8A, u'\u0160'}, {0x8D, u'\u008D'},
        {0x8F, u'\u008F'}, {0x90, u'\u0090'}, {0x92, u'\u2019'}, {0x96, u'\u2013'}, {0x9D, u'\u009D'},
        {0x9F, u'\u0178'}, {0xA0, u'\u00A0'}, {0xE9, u'\u00E9'}, {0xFF, u'\u00FF'},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CodePage::DecodeByte(c.byte).unicode(), c.character) << int(c.byte);
        EXPECT_EQ(CodePage::Encode(QString(QChar(c.character))), QByteArray(1, char(c.byte))) << int(c.byte);
    }
}

// What the code page keeps besides its own characters: only look-alikes that read the same.
TEST(CodePage, TypographicSpacesAndTheMinusSignAreWrittenAsTheirLookAlikes)
{
    struct Case { const char16_t* text; QByteArray bytes; };
    const Case cases[] = {
        {u"1\u202F440,00", "1\xA0" "440,00"},  // the narrow no-break space groups French figures
        {u"1\u00A0440,00", "1\xA0" "440,00"},
        {u"1\u2009440", "1\xA0" "440"},
        {u"1\u2007440", "1\xA0" "440"},
        {u"a\u2002b\u2003c\u200Ad", "a b c d"},
        {u"\u2212" "5,00", "-5,00"},
    };
    for (const Case& c : cases) {
        const QString text = QString::fromUtf16(c.text);
        EXPECT_EQ(CodePage::Encode(text), c.bytes) << text.toStdString();
        EXPECT_TRUE(CodePage::Keeps(text)) << text.toStdString();
        EXPECT_EQ(CodePage::WithLookAlikes(text), CodePage::Decode(c.bytes)) << text.toStdString();
    }
    // Kept is not held: such a text does not read back as itself.
    EXPECT_FALSE(CodePage::Holds(u"1\u202F440"));
    EXPECT_TRUE(CodePage::Holds(u"1\u00A0440"));
}

// A character nothing keeps (a box refused it, or the writer told the user) is never written out
// as its code point: it loses its accents where its letter is in the code page, else it is "?".
TEST(CodePage, ACharacterNothingKeepsLosesItsAccentsOrIsAQuestionMark)
{
    struct Case { QString text; QByteArray bytes; };
    const QChar loneSurrogates[] = {QChar(0xD800), u'x', QChar(0xDC00)};
    const Case cases[] = {
        {QStringLiteral("\u0141\u00f3d\u017a"), "?\xF3" "dz"},
        {QStringLiteral("\u0150r\u00fcl\u0151"), "Or\xFCl" "o"},
        {QStringLiteral("\u6771\u4eac"), "??"},
        {QStringLiteral("\uFF21\uFB01"), "Afi"},  // full-width letter, ligature
        {QString::fromUcs4(U"a\U0001F600b"), "a?b"},
        {QStringView(loneSurrogates, 3).toString(), "?x?"},
        {QStringLiteral("why?"), "why?"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CodePage::Encode(c.text), c.bytes) << c.text.toStdString();
        EXPECT_EQ(CodePage::Keeps(c.text), c.text == u"why?") << c.text.toStdString();
    }
    EXPECT_TRUE(CodePage::Holds(CodePage::Decode(QByteArray("why?\x80\x81\xE9\xFF"))));
    EXPECT_FALSE(CodePage::Holds(QStringLiteral("\u03A9m")));
    EXPECT_FALSE(CodePage::Holds(QStringView(loneSurrogates, 3)));
}

// Random texts of any character, astral ones included: a text the code page keeps reads back
// as itself with look-alikes in place, and no character is written as its code point.
TEST(CodePage, RandomTextsReadBackOrAreNeverCodePoints)
{
    QRandomGenerator random(95);
    for (int round = 0; round < 2000; ++round) {
        const RandomText r = MakeRandomText(random, 12);
        const QByteArray bytes = CodePage::Encode(r.text);
        EXPECT_FALSE(bytes.contains("[U+")) << r.text.toStdString();
        EXPECT_EQ(CodePage::Keeps(r.text), r.kept) << r.text.toStdString();
        if (r.kept)
            EXPECT_EQ(CodePage::Decode(bytes), r.readBack) << r.text.toStdString();
    }
}

TEST(CodePage, EmptyAndNulBytes)
{
    EXPECT_TRUE(CodePage::Decode(QByteArray()).isEmpty());
    EXPECT_TRUE(CodePage::Encode(QString()).isEmpty());
    const QByteArray withNul("a\0b", 3);
    EXPECT_EQ(CodePage::Encode(CodePage::Decode(withNul)), withNul);
}
