#include "platform/CodePage.h"

#include <gtest/gtest.h>

#include "tests/platform/QtPrinting.h"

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

TEST(CodePage, CharactersTheCodePageLacksBecomeOneQuestionMarkEach)
{
    // U+0080 and U+009F are C1 controls the code page puts other characters in place of.
    const QString text = QStringLiteral("a\u4E00b\u0080\u009Fc") + QString::fromUcs4(U"\U0001F600") + u'd';
    EXPECT_EQ(CodePage::Encode(text), QByteArray("a?b??c?d"));
    const QChar loneSurrogates[] = {QChar(0xD800), u'x', QChar(0xDC00)};
    EXPECT_EQ(CodePage::Encode(QStringView(loneSurrogates, 3)), QByteArray("?x?"));

    // Whether a text keeps every character: a question mark of its own is one it holds.
    EXPECT_TRUE(CodePage::Holds(CodePage::Decode(QByteArray("why?\x80\x81\xE9\xFF"))));
    EXPECT_FALSE(CodePage::Holds(text));
    EXPECT_FALSE(CodePage::Holds(QStringLiteral("\u03A9m")));
    EXPECT_FALSE(CodePage::Holds(QStringView(loneSurrogates, 3)));
}

TEST(CodePage, EmptyAndNulBytes)
{
    EXPECT_TRUE(CodePage::Decode(QByteArray()).isEmpty());
    EXPECT_TRUE(CodePage::Encode(QString()).isEmpty());
    const QByteArray withNul("a\0b", 3);
    EXPECT_EQ(CodePage::Encode(CodePage::Decode(withNul)), withNul);
}
