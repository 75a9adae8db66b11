#include "RtfTokens.h"

#include "accounting/files/MarkupEscaping.h"
#include "platform/RtfText.h"

#include "RandomTexts.h"

#include <gtest/gtest.h>

namespace {

struct Case {
    const char16_t* input;
    const char16_t* expected;
};

TEST(HtmlEscaped, MarkupCharactersBecomeReferences)
{
    const Case cases[] = {
        {u"Smith & Sons", u"Smith &amp; Sons"},
        {u"<b>", u"&lt;b&gt;"},
        {u"say \"hi\"", u"say &quot;hi&quot;"},
        {u"Caf\u00e9 'Z'", u"Caf\u00e9 'Z'"},
        {u"", u""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(HtmlEscaped(QString::fromUtf16(c.input)), QString::fromUtf16(c.expected));
}

TEST(RtfEscaped, ControlCharactersAndUnicodeAreEscaped)
{
    const Case cases[] = {
        {u"a\\b", u"a\\\\b"},
        {u"{x}", u"\\{x\\}"},
        {u"Caf\u00e9 \u20ac", u"Caf\\'e9 \\'80"},  // both in Windows-1252
        {u"\u0141\u00f3d\u017a", u"\\u321?\\'f3d\\u378?"},
        {u"\u4e2d", u"\\u20013?"},
        {u"\uffe0", u"\\u-32?"},  // RTF reads the value as a signed 16-bit number
        {u"1\u202f440,00", u"1\\'a0440,00"},  // a look-alike the code page keeps
        {u"\u2212" u"5", u"\\'2d5"},
        {u"\U0001F600", u"\\u-10179?\\u-8704?"},  // each half of a surrogate pair
    };
    for (const Case& c : cases)
        EXPECT_EQ(RtfEscaped(QString::fromUtf16(c.input)), QString::fromUtf16(c.expected));
}

// Random texts of any character, astral and RTF's own "\\{}" included, read back by a reader
// of the tests' own as the text with each look-alike in place of its character.
TEST(RtfEscaped, RandomTextsReadBackThroughAnIndependentReader)
{
    QRandomGenerator random(1252);
    for (int round = 0; round < 3000; ++round) {
        const RandomText r = MakeRandomText(random, 10, u"\\{}? 0\t");
        const QByteArray bytes = RtfText::DocumentBytes(QStringLiteral("{\\rtf1\\ansi\\ansicpg1252\\uc1 ") +
                                                        RtfEscaped(r.text) + QStringLiteral("}"));
        for (const char byte : bytes)
            ASSERT_LT(static_cast<unsigned char>(byte), 0x80) << r.text.toStdString();
        const RtfRead read = ReadRtfText(bytes);
        EXPECT_TRUE(read.wellFormed) << bytes.toStdString();
        // Line ends in the source are not text, as RTF has it.
        EXPECT_EQ(read.text, QString(r.readBack).remove(u'\r').remove(u'\n')) << bytes.toStdString();
    }
}

TEST(CsvField, QuotedOnlyWhenTheFieldWouldSplit)
{
    const Case cases[] = {
        {u"Rent", u"Rent"},
        {u"1,234.50", u"\"1,234.50\""},
        {u"say \"hi\"", u"\"say \"\"hi\"\"\""},
        {u"two\r\nlines", u"\"two\r\nlines\""},
        {u"", u""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CsvField(QString::fromUtf16(c.input)), QString::fromUtf16(c.expected));
    EXPECT_EQ(CsvField(QStringLiteral("a;b"), u';'), QStringLiteral("\"a;b\""));
    EXPECT_EQ(CsvField(QStringLiteral("a,b"), u';'), QStringLiteral("a,b"));
}

}  // namespace
