#include "platform/DateStyles.h"

#include <gtest/gtest.h>

namespace {

constexpr DateSerial Jan30th2000 = 36555;

LocaleInfo Locale(const char* shortDateFormat, char16_t separator) {
    LocaleInfo l;
    l.shortDateFormat = QString::fromLatin1(shortDateFormat);
    l.dateSeparator = separator;
    return l;
}

TEST(FormatDateByStyle, EveryStyle) {
    const LocaleInfo monthFirst = LocaleInfo::MonthFirst();
    const LocaleInfo dotted = Locale("dd.MM.yyyy", u'.');
    const struct {
        int style;
        const char* monthFirstText;
        const char* dottedText;
    } cases[] = {
        {0, "1/30/2000", "30.01.2000"}, {1, "30/01/00", "30.01.00"},   {2, "30/01/2000", "30.01.2000"},
        {3, "30-01-00", "30-01-00"},    {4, "30-01-2000", "30-01-2000"}, {5, "01/30/00", "01.30.00"},
        {6, "01/30/2000", "01.30.2000"}, {7, "01-30-00", "01-30-00"},   {8, "01-30-2000", "01-30-2000"},
        {9, "", ""},                    {-1, "", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormatDateByStyle(Jan30th2000, c.style, monthFirst), QString::fromLatin1(c.monthFirstText)) << c.style;
        EXPECT_EQ(FormatDateByStyle(Jan30th2000, c.style, dotted), QString::fromLatin1(c.dottedText)) << c.style;
    }
    EXPECT_EQ(FormatDateByStyle(DateSerials::Latest, 8, monthFirst), QStringLiteral("12-31-9999"));
    EXPECT_EQ(FormatDateByStyle(DateSerials::Latest + 1, 8, monthFirst), QString());
}

struct ParseCase {
    const char* system;   // short date format of the system
    char16_t separator;
    int style;
    const char* typed;
    DateSerial expected;
    const char* textAfter;
};

TEST(ParseDateByStyle, ReadsInTheStylesOrderOnEachKindOfSystem) {
    const ParseCase cases[] = {
        // Month-first system: day-first styles are exchanged before reading.
        {"M/d/yyyy", u'/', 2, "30-01-2000", Jan30th2000, "30/01/2000"},
        {"M/d/yyyy", u'/', 1, "30/01/00", Jan30th2000, "30/01/00"},
        {"M/d/yyyy", u'/', 6, "01/30/2000", Jan30th2000, "01/30/2000"},
        {"M/d/yyyy", u'/', 0, "1/30/2000", Jan30th2000, "1/30/2000"},
        {"M/d/yyyy", u'/', 7, "1-30-99", Jan30th2000 - 365, "1/30/99"},
        {"M/d/yyyy", u'/', 5, "1/30/29", 47148, "1/30/29"},      // 2029
        {"M/d/yyyy", u'/', 5, "1/30/30", 10988, "1/30/30"},      // 1930
        {"M/d/yyyy", u'/', 6, "30/01/2000", 0, "30/01/2000"},    // no month 30
        {"M/d/yyyy", u'/', 2, "31/02/2000", 0, "31/02/2000"},
        {"M/d/yyyy", u'/', 2, " 30/01/2000 ", Jan30th2000, " 30/01/2000 "},
        {"M/d/yyyy", u'/', 2, "", 0, ""},
        {"M/d/yyyy", u'/', 2, "abc", 0, "abc"},
        {"M/d/yyyy", u'/', 2, "30/01/2000 12:00", 0, "30/01/2000 12:00"},
        // Day and month alone cannot be exchanged.
        {"M/d/yyyy", u'/', 1, "30-01", 0, "30/01"},
        {"dd/MM/yyyy", u'/', 5, "01/30", 0, "01/30"},
        // Day-first systems.
        {"dd/MM/yyyy", u'/', 2, "30/01/2000", Jan30th2000, "30/01/2000"},
        {"dd/MM/yyyy", u'/', 6, "01-30-2000", Jan30th2000, "01/30/2000"},
        {"dd/MM/yyyy", u'/', 0, "30/01/2000", Jan30th2000, "30/01/2000"},
        {"dd.MM.yyyy", u'.', 1, "30/01/00", Jan30th2000, "30.01.00"},
        {"dd.MM.yyyy", u'.', 7, "01-30-00", Jan30th2000, "01.30.00"},
        // Year-first: the text stays as typed and nothing is exchanged.
        {"yyyy-MM-dd", u'-', 0, "2000-01-30", Jan30th2000, "2000-01-30"},
        {"yyyy-MM-dd", u'-', 2, "2000-01-30", Jan30th2000, "2000-01-30"},
        {"yyyy-MM-dd", u'-', 6, "2000-01-30", Jan30th2000, "2000-01-30"},
        {"yyyy-MM-dd", u'-', 8, "2000/01/30", Jan30th2000, "2000/01/30"},
        // A system short date none of the rules recognises reads nothing.
        {"MM/dd/yyyy", u'/', 6, "01/30/2000", 0, "01/30/2000"},
        {"yy/MM/dd", u'/', 0, "00/01/30", 0, "00/01/30"},
    };
    for (const auto& c : cases) {
        const LocaleInfo locale = Locale(c.system, c.separator);
        QString text = QString::fromLatin1(c.typed);
        SCOPED_TRACE(std::string(c.system) + " style " + std::to_string(c.style) + " " + c.typed);
        EXPECT_EQ(ParseDateByStyle(text, c.style, locale), c.expected);
        EXPECT_EQ(text, QString::fromLatin1(c.textAfter));
        EXPECT_EQ(ParseDateByStyle(QString::fromLatin1(c.typed), c.style, locale), c.expected);
    }
}

TEST(ParseDateByStyle, EveryStyleOnEverySystemReadsItsOwnFormatting) {
    const LocaleInfo systems[] = {LocaleInfo::MonthFirst(), LocaleInfo::DayFirst(), LocaleInfo::YearFirst(),
                                  Locale("d.M.yyyy", u'.')};
    for (const LocaleInfo& locale : systems) {
        for (DateSerial day : {Jan30th2000, DateSerial(40000), DateSerial(47000)}) {
            // Year-first systems read only their own order; styles 1..8 write another one.
            const int lastStyle = locale.shortDateFormat.startsWith(u'y') ? 0 : 8;
            for (int style = 0; style <= lastStyle; ++style) {
                QString text = FormatDateByStyle(day, style, locale);
                EXPECT_EQ(ParseDateByStyle(text, style, locale), day)
                    << locale.shortDateFormat.toStdString() << " style " << style << " " << text.toStdString();
            }
        }
    }
}

TEST(DateStyleSeparator, TheSystemsMarkOrOneThatCanBeTyped) {
    const struct {
        char16_t system;
        char16_t style;
    } cases[] = {{u'/', u'/'}, {u'.', u'.'}, {u'-', u'-'}, {u' ', u'/'}, {u'\u00a0', u'/'}, {u'\0', u'/'}, {u'x', u'/'}};
    for (const auto& c : cases)
        EXPECT_EQ(DateStyleSeparator(Locale("d/M/yyyy", c.system)), QChar(c.style)) << int(c.system);
}

TEST(DateStyles, BlankSeparatedSystemDatesAreShownAndReadWithSlashes) {
    // The C locale: "30 Jan 2000", parts separated by blanks.
    const LocaleInfo c = Locale("d MMM yyyy", u' ');
    EXPECT_EQ(FormatDateByStyle(Jan30th2000, 2, c), QStringLiteral("30/01/2000"));
    EXPECT_EQ(FormatDateByStyle(Jan30th2000, 5, c), QStringLiteral("01/30/00"));
    for (int style = 1; style <= 8; ++style) {
        QString text = FormatDateByStyle(Jan30th2000, style, c);
        EXPECT_EQ(ParseDateByStyle(text, style, c), Jan30th2000) << style << " " << text.toStdString();
        EXPECT_FALSE(text.contains(u' ')) << text.toStdString();
    }
    // A date typed with blanks, as the box showed it before, still reads.
    EXPECT_EQ(ParseDateByStyle(QStringLiteral("30 01 2000"), 2, c), Jan30th2000);
}

}  // namespace

TEST(DateStyles, ASystemShortDateLongerThanTheBoxGivesWayToNumbers) {
    const struct {
        const char* system;
        char16_t separator;
        const char* shown;  // 30 January 2000 in style 0
    } cases[] = {
        {"d MMM yyyy", u' ', "30/01/2000"},      // "31 Dec 1899": the day leads
        {"d MMMM yyyy", u' ', "30/01/2000"},
        {"MMM d, yyyy", u' ', "01/30/2000"},     // "Dec 31, 1899"
        {"yyyy. MM. dd.", u'.', "01.30.2000"},   // "1899. 12. 31."
        {"dd/MM/yyyy", u'/', "30/01/2000"},      // ten characters: the system's own text
        {"M/d/yyyy", u'/', "1/30/2000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.system);
        const LocaleInfo locale = Locale(c.system, c.separator);
        QString text = FormatDateByStyle(Jan30th2000, 0, locale);
        EXPECT_EQ(text, QString::fromLatin1(c.shown));
        EXPECT_LE(text.size(), DateBoxCharacters);
        EXPECT_EQ(ParseDateByStyle(text, 0, locale), Jan30th2000);
        EXPECT_EQ(text, QString::fromLatin1(c.shown));
        for (DateSerial day : {DateSerial(40000), DateSerial(47000)}) {
            QString other = FormatDateByStyle(day, 0, locale);
            EXPECT_EQ(ParseDateByStyle(other, 0, locale), day) << other.toStdString();
        }
    }
    // The system's own short date stays what it is where it is asked for as such.
    EXPECT_EQ(SystemShortDate(Jan30th2000, Locale("d MMM yyyy", u' ')), QStringLiteral("30 Jan 2000"));
    EXPECT_EQ(DateStyleInForce(0, Locale("d MMM yyyy", u' ')), 2);
    EXPECT_EQ(DateStyleInForce(5, Locale("d MMM yyyy", u' ')), 5);
}
