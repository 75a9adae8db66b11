#include "accounting/files/MarkupEscaping.h"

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
    };
    for (const Case& c : cases)
        EXPECT_EQ(RtfEscaped(QString::fromUtf16(c.input)), QString::fromUtf16(c.expected));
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
