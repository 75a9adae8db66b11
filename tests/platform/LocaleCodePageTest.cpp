// The code page follows the locale, reads every byte of every page and writes it back.
#include "platform/CodePage.h"
#include "platform/LocaleInfo.h"

#include <QLocale>
#include <QRandomGenerator>
#include <gtest/gtest.h>

#include "tests/platform/QtPrinting.h"
#include "tests/support/LocaleLetters.h"
#include "tests/support/PythonCodecs.h"

namespace {

constexpr int SingleBytePages[] = {1250, 1251, 1252, 1253, 1254, 1255, 1256, 1257, 1258, 874};
constexpr int DoubleBytePages[] = {932, 936, 949, 950};

QByteArray RandomBytes(QRandomGenerator& random, int size)
{
    QByteArray bytes(size, '\0');
    for (char& b : bytes)
        b = char(random.bounded(256));
    return bytes;
}

}  // namespace

TEST(LocaleCodePage, TheLanguageAndTerritoryChooseThePage)
{
    struct Case { const char* locale; int page; };
    const Case cases[] = {
        {"pl_PL", 1250}, {"hu_HU", 1250}, {"cs_CZ", 1250}, {"sr_Latn_RS", 1250}, {"ru_RU", 1251},
        {"uk_UA", 1251}, {"sr_RS", 1251}, {"el_GR", 1253}, {"tr_TR", 1254}, {"az_AZ", 1254},
        {"he_IL", 1255}, {"ar_EG", 1256}, {"fa_IR", 1256}, {"lt_LT", 1257}, {"lv_LV", 1257},
        {"et_EE", 1257}, {"vi_VN", 1258}, {"th_TH", 874}, {"ja_JP", 932}, {"zh_CN", 936},
        {"zh_SG", 936}, {"zh_TW", 950}, {"zh_HK", 950}, {"ko_KR", 949}, {"fr_FR", 1252},
        {"de_DE", 1252}, {"en_US", 1252}, {"sv_SE", 1252}, {"C", 1252}, {"hi_IN", 1252},
    };
    for (const Case& c : cases) {
        const QLocale locale(QString::fromLatin1(c.locale));
        EXPECT_EQ(CodePage::ForLocale(locale), c.page) << c.locale;
        // Reading the locale chooses the page every reader and writer takes.
        const LocaleInfo info = LocaleInfo::FromLocale(locale);
        EXPECT_EQ(info.codePage, c.page) << c.locale;
        EXPECT_EQ(CodePage::Current(), c.page) << c.locale;
    }
}

// Each locale's own letters are held by its page and written as bytes that another reader of
// that page (Python's codecs) reads back as they were typed; the Western page holds none of the
// Central European ones.
TEST(LocaleCodePage, EachLocalesLettersReadBackByPythonInItsPage)
{
    QList<std::pair<QByteArray, QString>> buffers;
    for (const LocaleLetters& l : LocalesWithLetters) {
        LocaleInfo::FromLocale(QLocale(QString::fromLatin1(l.locale)));
        ASSERT_EQ(CodePage::Current(), l.codePage) << l.locale;
        const QString text = QString::fromUtf16(l.letters);
        EXPECT_TRUE(CodePage::Holds(text)) << l.locale;
        const QByteArray bytes = CodePage::Encode(text);
        EXPECT_EQ(CodePage::Decode(bytes), text) << l.locale;
        buffers.append({bytes, CodePage::CodecName()});
    }
    const auto read = PythonDecoded(buffers);
    for (qsizetype i = 0; i < read.size(); ++i)
        EXPECT_EQ(read[i], QString::fromUtf16(LocalesWithLetters[i].letters)) << LocalesWithLetters[i].locale;
    EXPECT_FALSE(CodePage::Holds(u"\u0141\u00f3d\u017a", 1252));
    EXPECT_FALSE(CodePage::Holds(u"\u0150", 1252));
    EXPECT_TRUE(CodePage::Holds(u"\u0150", 1250));
}

// Every byte of a single-byte page, the undefined ones included, is one character of its own
// that writes back as the byte.
TEST(LocaleCodePage, EveryByteOfEverySingleBytePageReadsAsOneCharacterAndWritesBack)
{
    QByteArray all(256, '\0');
    for (int i = 0; i < 256; ++i)
        all[i] = char(i);
    for (const int page : SingleBytePages) {
        const QString text = CodePage::Decode(all, page);
        ASSERT_EQ(text.size(), 256) << page;
        EXPECT_EQ(QSet<QChar>(text.begin(), text.end()).size(), 256) << page;
        EXPECT_TRUE(CodePage::Holds(text, page)) << page;
        EXPECT_EQ(CodePage::Encode(text, page), all) << page;
        for (int i = 0; i < 256; ++i)
            EXPECT_EQ(CodePage::DecodeByte(uchar(i), page), text[i]) << page << " byte " << i;
    }
}

// A file written in one locale's page and opened and saved in another's is the same bytes:
// whatever the bytes, each single-byte page reads them and writes them back unchanged.
TEST(LocaleCodePage, BytesOfAnyPageReadAndWrittenInAnotherAreTheSame)
{
    QRandomGenerator random(98);
    for (int round = 0; round < 300; ++round) {
        const QByteArray bytes = RandomBytes(random, random.bounded(1, 64));
        for (const int page : SingleBytePages)
            ASSERT_EQ(CodePage::Encode(CodePage::Decode(bytes, page), page), bytes) << page << " " << bytes.toHex().constData();
        // A double-byte page writes the few characters it has two codes for by the one its
        // converter writes, so there the text, not each byte, is what stays.
        for (const int page : DoubleBytePages) {
            const QString text = CodePage::Decode(bytes, page);
            ASSERT_EQ(CodePage::Decode(CodePage::Encode(text, page), page), text) << page << " " << bytes.toHex().constData();
        }
    }
}

// Any text the page can hold writes and reads back as itself, in every page.
TEST(LocaleCodePage, TextsThePageHoldsReadBackAsThemselves)
{
    QRandomGenerator random(1250);
    for (const int page : {1250, 1251, 1252, 1253, 1254, 1255, 1256, 1257, 1258, 874, 932, 936, 949, 950}) {
        // The page's characters, found by reading every byte and every pair of bytes.
        QString held;
        for (int lead = 0; lead < 256; ++lead) {
            for (int trail = 0; trail < (CodePage::IsDoubleByte(page) ? 256 : 1); ++trail) {
                const char pair[2] = {char(lead), char(trail)};
                const QString read = CodePage::Decode(QByteArrayView(pair, CodePage::IsDoubleByte(page) ? 2 : 1), page);
                if (read.size() == 1)
                    held += read;
            }
        }
        for (int round = 0; round < 200; ++round) {
            QString text;
            for (int i = random.bounded(1, 20); i > 0; --i)
                text += held[random.bounded(int(held.size()))];
            ASSERT_TRUE(CodePage::Holds(text, page)) << page;
            ASSERT_EQ(CodePage::Decode(CodePage::Encode(text, page), page), text) << page;
        }
    }
}

// A double-byte character counts two bytes and is never cut in half.
TEST(LocaleCodePage, ACutNeverSplitsADoubleByteCharacter)
{
    LocaleInfo::FromLocale(QLocale(QStringLiteral("ja_JP")));
    const QByteArray bytes = CodePage::Encode(u"a\u73fe\u91d1\uff76b");
    ASSERT_EQ(bytes.size(), 7);
    const qsizetype expected[] = {0, 1, 1, 3, 3, 5, 6, 7};
    for (qsizetype limit = 0; limit <= 7; ++limit)
        EXPECT_EQ(CodePage::WholeCharacters(bytes, limit), expected[limit]) << limit;
    LocaleInfo::FromLocale(QLocale(QStringLiteral("pl_PL")));
    EXPECT_EQ(CodePage::WholeCharacters("\xa3\xf3" "d\x9f", 3), 3);
}
