#include "platform/DateStyles.h"

#include <QLocale>
#include <gtest/gtest.h>

namespace {

// Day 0 is 30 December 1899, as the ReadDateByStyle test shows, and serials count days from there.
constexpr DateSerial Jan30th2000 = 36555;

// Sets only the short date format and the separator, leaving every other field of LocaleInfo at
// its default.
LocaleInfo Locale(const char* shortDateFormat, char16_t separator) {
    LocaleInfo l;
    l.shortDateFormat = QString::fromLatin1(shortDateFormat);
    l.dateSeparator = separator;
    return l;
}

// Styles 1, 2, 5 and 6 write the system's separator ('/' or '.'), while 3, 4, 7 and 8 always write
// '-'. An unknown style such as 9 or -1 gives an empty text.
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
    // The latest serial still formats; one day past it gives an empty text.
    EXPECT_EQ(FormatDateByStyle(DateSerials::Latest, 8, monthFirst), QStringLiteral("12-31-9999"));
    EXPECT_EQ(FormatDateByStyle(DateSerials::Latest + 1, 8, monthFirst), QString());
}

// One reading case. An expected serial of 0 means no date, and textAfter is the text as
// ParseDateByStyle leaves it.
struct ParseCase {
    const char* system;   // short date format of the system
    char16_t separator;
    int style;
    const char* typed;
    DateSerial expected;
    const char* textAfter;
};

// Two-digit years fall in 1930 to 2029, so '29' reads as 2029 (serial 47148) and '30' as 1930
// (10988). On a month-first system, the marks of a day-first text are turned into the system's
// separator, so '30-01-2000' in style 2 becomes '30/01/2000'. This happens even where the text
// then reads as no date, as '30-01' shows.
TEST(ParseDateByStyle, ReadsInTheStylesOrderOnEachKindOfSystem) {
    // Jan30th2000 - 365 is 30 January 1999, because the year between those two days holds no 29
    // February. Blanks around the date or around its separators are accepted, but a leading or
    // trailing separator, or a time after the date, is not.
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
        // Year-first systems read the numeric styles in their own order.
        {"yyyy-MM-dd", u'-', 2, "30-01-2000", Jan30th2000, "30-01-2000"},
        {"yyyy-MM-dd", u'-', 5, "01/30/00", Jan30th2000, "01/30/00"},
        {"yyyy/MM/dd", u'/', 3, "30-1-00", Jan30th2000, "30-1-00"},
        {"yyyy. MM. dd.", u'.', 1, "30.01.00", Jan30th2000, "30.01.00"},
        {"yyyy-MM-dd", u'-', 6, "30-01-2000", 0, "30-01-2000"},  // no month 30
        // The month with a leading zero, and a system that mixes its marks.
        {"MM/dd/yyyy", u'/', 0, "01-30-2000", Jan30th2000, "01/30/2000"},
        {"dd/MM yyyy", u'/', 0, "30/01 2000", Jan30th2000, "30/01 2000"},
        {"dd/MM/yyyy", u'/', 0, "30 / 01 / 2000", Jan30th2000, "30 / 01 / 2000"},
        {"dd/MM/yyyy", u'/', 0, "30/01/2000/", 0, "30/01/2000/"},
        {"dd/MM/yyyy", u'/', 0, "/30/01/2000", 0, "/30/01/2000"},
        // A system short date none of the rules recognises reads nothing in its own style; a
        // numeric style does not depend on it.
        {"yy/MM/dd", u'/', 0, "00/01/30", 0, "00/01/30"},
        {"yy/MM/dd", u'/', 6, "01/30/2000", Jan30th2000, "01/30/2000"},
    };
    for (const auto& c : cases) {
        const LocaleInfo locale = Locale(c.system, c.separator);
        QString text = QString::fromLatin1(c.typed);
        SCOPED_TRACE(std::string(c.system) + " style " + std::to_string(c.style) + " " + c.typed);
        // ParseDateByStyle rewrites text in place, and the next line checks what it left.
        EXPECT_EQ(ParseDateByStyle(text, c.style, locale), c.expected);
        EXPECT_EQ(text, QString::fromLatin1(c.textAfter));
        // A temporary must give the same serial, so the reading never depends on the caller
        // keeping the rewritten text.
        EXPECT_EQ(ParseDateByStyle(QString::fromLatin1(c.typed), c.style, locale), c.expected);
    }
}

// Whatever a style writes for a day, that same style reads back as that day. This is checked on
// month-first, day-first and year-first systems and on one with single-figure day and month.
TEST(ParseDateByStyle, EveryStyleOnEverySystemReadsItsOwnFormatting) {
    const LocaleInfo systems[] = {LocaleInfo::MonthFirst(), LocaleInfo::DayFirst(), LocaleInfo::YearFirst(),
                                  Locale("d.M.yyyy", u'.')};
    for (const LocaleInfo& locale : systems) {
        for (DateSerial day : {Jan30th2000, DateSerial(40000), DateSerial(47000)}) {
            for (int style = 0; style <= 8; ++style) {
                QString text = FormatDateByStyle(day, style, locale);
                EXPECT_EQ(ParseDateByStyle(text, style, locale), day)
                    << locale.shortDateFormat.toStdString() << " style " << style << " " << text.toStdString();
            }
        }
    }
}

// ParseDateByStyle returns 0 both for 30 December 1899 and for text that is no date.
// ReadDateByStyle gives the first as 0 and the rest as no value.
TEST(ReadDateByStyle, TellsTheFirstDayFromATextThatIsNoDate) {
    const LocaleInfo locale = LocaleInfo::DayFirst();
    EXPECT_EQ(ReadDateByStyle(QStringLiteral("30/12/1899"), 2, locale), std::optional<DateSerial>(0));
    EXPECT_EQ(ReadDateByStyle(QStringLiteral("30/01/2000"), 2, locale), std::optional<DateSerial>(Jan30th2000));
    // Each of these reads as nothing: no text, an impossible day, two parts, a zero day, four
    // parts, and a valid date followed by a letter.
    for (const char* text : {"", "31/02/2026", "12/2026", "00/01/2000", "1/2/3/4", "30/12/1899x"}) {
        EXPECT_EQ(ReadDateByStyle(QString::fromLatin1(text), 2, locale), std::nullopt) << text;
        EXPECT_EQ(ParseDateByStyle(QString::fromLatin1(text), 2, locale), 0) << text;
    }
}

// A system '/', '.' or '-' stands as it is. A blank, a no-break space, NUL or a letter such as 'x'
// is replaced by '/'.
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
    // Style 0 is not in this loop; style 0 for this same format is covered by the test that
    // follows.
    for (int style = 1; style <= 8; ++style) {
        QString text = FormatDateByStyle(Jan30th2000, style, c);
        EXPECT_EQ(ParseDateByStyle(text, style, c), Jan30th2000) << style << " " << text.toStdString();
        EXPECT_FALSE(text.contains(u' ')) << text.toStdString();
    }
    // A date typed with blanks, as the box showed it before, still reads.
    EXPECT_EQ(ParseDateByStyle(QStringLiteral("30 01 2000"), 2, c), Jan30th2000);
}

}  // namespace

// When the system short date is longer than DateBoxCharacters, style 0 shows numbers instead. For
// 'd MMM yyyy' that is what style 2 writes, and for 'MMM d, yyyy' and 'yyyy. MM. dd.' the month
// comes first. Formats that fit, such as ten-character 'dd/MM/yyyy', keep the system's own text.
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
        // Reading leaves the shown text untouched: the same expectation is checked before and
        // after.
        EXPECT_EQ(ParseDateByStyle(text, 0, locale), Jan30th2000);
        EXPECT_EQ(text, QString::fromLatin1(c.shown));
        // Other days also survive style 0 on each of these systems.
        for (DateSerial day : {DateSerial(40000), DateSerial(47000)}) {
            QString other = FormatDateByStyle(day, 0, locale);
            EXPECT_EQ(ParseDateByStyle(other, 0, locale), day) << other.toStdString();
        }
    }
    // The system's own short date stays what it is where it is asked for as such.
    EXPECT_EQ(SystemShortDate(Jan30th2000, Locale("d MMM yyyy", u' ')), QStringLiteral("30 Jan 2000"));
    // DateStyleInForce names the style actually used. On a too-long day-first format, 0 becomes 2,
    // while a numbered style passes through unchanged.
    EXPECT_EQ(DateStyleInForce(0, Locale("d MMM yyyy", u' ')), 2);
    EXPECT_EQ(DateStyleInForce(5, Locale("d MMM yyyy", u' ')), 5);
}

namespace {

struct StyleOrder {
    char first, second, third;  // 'd', 'm', 'y'
};

// A day typed as a user would: figures without leading zeros, in the given order.
QString Typed(const QDate& day, StyleOrder order, QChar separator, bool shortYear) {
    // Day and month carry no leading zeros, and a short year is its last two figures padded to
    // two, so 2005 gives '05'. For 29 February 2024 in day-first order, with '-' and a short year,
    // the text is '29-2-24'.
    auto part = [&](char which) {
        if (which == 'd') return QString::number(day.day());
        if (which == 'm') return QString::number(day.month());
        return shortYear ? QStringLiteral("%1").arg(day.year() % 100, 2, 10, QChar(u'0')) : QString::number(day.year());
    };
    return part(order.first) + separator + part(order.second) + separator + part(order.third);
}

}  // namespace

// Every style on real locales must read back its own text and also dates a user types. A typed
// date has no leading zeros, uses '/' or '-', and has a four-digit year or, within 1930 to 2029, a
// two-digit one. For style 0, the parts come in systemOrder.
TEST(DateStyles, EveryStyleReadsItsOwnDatesInEveryLocale) {
    const struct {
        const char* name;
        StyleOrder systemOrder;  // style 0: the system's order, or that of the style standing in for it
    } locales[] = {
        {"en_US", {'m', 'd', 'y'}}, {"de_DE", {'d', 'm', 'y'}}, {"en_GB", {'d', 'm', 'y'}},
        {"sv_SE", {'y', 'm', 'd'}}, {"fr_CA", {'y', 'm', 'd'}}, {"ja_JP", {'y', 'm', 'd'}},
        {"zh_CN", {'y', 'm', 'd'}}, {"hu_HU", {'m', 'd', 'y'}}, {"ko_KR", {'m', 'd', 'y'}},
        {"C", {'d', 'm', 'y'}},     {"lt_LT", {'y', 'm', 'd'}}, {"en_ZA", {'y', 'm', 'd'}},
        {"es_ES", {'d', 'm', 'y'}}, {"sl_SI", {'d', 'm', 'y'}},
    };
    // 1900 and 2099 lie outside the two-digit window, and 2024-02-29 is a leap day.
    const QDate days[] = {QDate(1900, 1, 1), QDate(2024, 2, 29), QDate(2025, 12, 14), QDate(2099, 12, 31)};
    for (const auto& l : locales) {
        const LocaleInfo locale = LocaleInfo::FromLocale(QLocale(QString::fromLatin1(l.name)));
        for (int style = 0; style <= 8; ++style) {
            // Odd styles write two-digit years; styles 1 to 4 put the day first, and 5 to 8 the
            // month.
            const bool shortYear = style % 2 == 1;
            const StyleOrder order =
                style == 0 ? l.systemOrder : (style <= 4 ? StyleOrder{'d', 'm', 'y'} : StyleOrder{'m', 'd', 'y'});
            for (const QDate& day : days) {
                // A two-digit-year style cannot show 1900 or 2099 so that it reads back; '00'
                // would read as 2000, so those days are skipped for it.
                if (shortYear && (day.year() < 1930 || day.year() > 2029)) continue;
                const DateSerial serial = *DateSerials::FromDate(day);
                const QString shown = FormatDateByStyle(serial, style, locale);
                SCOPED_TRACE(std::string(l.name) + " style " + std::to_string(style) + " " +
                             day.toString(Qt::ISODate).toStdString() + " shown " + shown.toStdString());
                EXPECT_LE(shown.size(), DateBoxCharacters);
                EXPECT_EQ(ParseDateByStyle(shown, style, locale), serial);
                // Whichever separator is typed, a style must read it, and it must read either year
                // length, even where its own text uses the other.
                for (QChar separator : {QChar(u'/'), QChar(u'-')}) {
                    const QString typed = Typed(day, order, separator, false);
                    EXPECT_EQ(ParseDateByStyle(typed, style, locale), serial) << typed.toStdString();
                    if (day.year() >= 1930 && day.year() <= 2029) {
                        const QString typedShort = Typed(day, order, separator, true);
                        EXPECT_EQ(ParseDateByStyle(typedShort, style, locale), serial) << typedShort.toStdString();
                    }
                }
            }
        }
    }
}

// WithFourDigitYears widens a two-figure or single 'y' to 'yyyy' and leaves 'yyyy' alone. It does
// not touch letters inside quotes, where a doubled quote stands for one.
TEST(LocaleInfo, TheSystemsShortDateCarriesTheWholeYear) {
    const struct {
        const char* toolkit;
        const char* widened;
    } cases[] = {
        {"M/d/yy", "M/d/yyyy"},           {"dd.MM.yy", "dd.MM.yyyy"},       {"yy. M. d.", "yyyy. M. d."},
        {"yyyy-MM-dd", "yyyy-MM-dd"},     {"d.MM.yy 'yy'.", "d.MM.yyyy 'yy'."}, {"d 'o''clock' yy", "d 'o''clock' yyyy"},
        {"y/M/d", "yyyy/M/d"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WithFourDigitYears(QString::fromLatin1(c.toolkit)), QString::fromLatin1(c.widened)) << c.toolkit;

    // Whatever locale the programs run in, its short date shows and writes the year whole.
    const QDate day(1925, 6, 1);
    // Every locale Qt knows must show '1925' whole, since '25' would read back as 2025 under the
    // 1930 to 2029 window.
    for (const QLocale& system : QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory)) {
        const LocaleInfo locale = LocaleInfo::FromLocale(system);
        const QString shown = SystemShortDate(*DateSerials::FromDate(day), locale);
        EXPECT_TRUE(shown.contains(u"1925"))
            << system.name().toStdString() << " " << shown.toStdString();
    }
}

// Styles 0, 2 and 6 on every locale, for days in 1900, 2025 and 2099, must fit DateBoxCharacters
// and read back.
TEST(DateStyles, EveryLocalesDatesFitTheBoxAndReadBack) {
    const DateSerial days[] = {*DateSerials::FromDate(QDate(1900, 1, 1)), *DateSerials::FromDate(QDate(2025, 12, 14)),
                               *DateSerials::FromDate(QDate(2099, 12, 31))};
    for (const QLocale& system : QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory)) {
        const LocaleInfo locale = LocaleInfo::FromLocale(system);
        for (int style : {0, 2, 6}) {
            for (DateSerial day : days) {
                const QString shown = FormatDateByStyle(day, style, locale);
                EXPECT_LE(shown.size(), DateBoxCharacters) << system.name().toStdString() << " " << shown.toStdString();
                EXPECT_EQ(ParseDateByStyle(shown, style, locale), day)
                    << system.name().toStdString() << " style " << style << " " << shown.toStdString();
            }
        }
    }
}

// Every character any style shows in any locale must be one the box takes, so whatever is shown
// can be typed again. '-', '/', digits and backspace are always taken, and letters and '+' never
// are.
TEST(DateBoxTakes, EveryLocalesDatesCanBeTypedAsTheBoxShowsThem) {
    const DateSerial day = *DateSerials::FromDate(QDate(2024, 2, 29));
    for (const QLocale& system : QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory)) {
        const LocaleInfo locale = LocaleInfo::FromLocale(system);
        for (int style = 0; style <= 8; ++style) {
            const QString shown = FormatDateByStyle(day, style, locale);
            for (QChar c : shown)
                EXPECT_TRUE(DateBoxTakes(c, locale)) << system.name().toStdString() << " style " << style << " "
                                                     << shown.toStdString() << " refuses U+" << std::hex << int(c.unicode());
        }
        for (QChar c : QStringLiteral("-/09\b"))
            EXPECT_TRUE(DateBoxTakes(c, locale)) << system.name().toStdString() << " " << int(c.unicode());
        for (QChar c : QStringLiteral("aZ+"))
            EXPECT_FALSE(DateBoxTakes(c, locale)) << system.name().toStdString() << " " << int(c.unicode());
    }
    // The system's own marks and blanks, as its short date shows them ("2024. 02. 29.").
    const LocaleInfo hungarian = Locale("yyyy. MM. dd.", u'.');
    for (QChar c : QStringLiteral(". "))
        EXPECT_TRUE(DateBoxTakes(c, hungarian)) << int(c.unicode());
    // A blank and '.' are taken where the system's short date uses them; a month-first system
    // refuses both.
    EXPECT_FALSE(DateBoxTakes(u' ', LocaleInfo::MonthFirst()));
    EXPECT_FALSE(DateBoxTakes(u'.', LocaleInfo::MonthFirst()));
    // The Hungarian short date, 13 characters with a trailing dot, reads in style 0.
    EXPECT_EQ(ParseDateByStyle(QStringLiteral("2024. 02. 29."), 0, hungarian), day);
}

// The system's date separator is a setting of its own: where it is not a mark of the system's
// short date, the styles still write it ("29.02.24" beside "2024-02-29"), so the box takes it.
TEST(DateBoxTakes, TheSeparatorTheStylesWriteEvenWhereTheSystemsShortDateHasNone) {
    // The short date uses '-', but the separator setting is '.'; the ASSERT confirms the short
    // date really has no dot.
    const LocaleInfo locale = Locale("yyyy-MM-dd", u'.');
    const DateSerial leapDay = *DateSerials::FromDate(QDate(2024, 2, 29));
    ASSERT_FALSE(SystemShortDate(leapDay, locale).contains(u'.'));
    // Styles 1, 2, 5 and 6 write the separator setting, so each of their texts holds '.'.
    for (int style : {1, 2, 5, 6}) {
        const QString shown = FormatDateByStyle(leapDay, style, locale);
        ASSERT_TRUE(shown.contains(u'.')) << shown.toStdString();
        for (QChar c : shown) EXPECT_TRUE(DateBoxTakes(c, locale)) << style << " " << shown.toStdString();
        EXPECT_EQ(ParseDateByStyle(shown, style, locale), leapDay) << shown.toStdString();
    }
    // A mark that neither the short date nor the separator uses is still refused.
    EXPECT_FALSE(DateBoxTakes(u',', locale));
}

// Every date a box reads in its locale can be typed whole: the system's own short date too,
// where it is longer than the dates the box shows.
TEST(DateBoxTypedLength, HoldsEveryDateTheBoxReads) {
    const QDate days[] = {QDate(2000, 12, 28), QDate(2024, 2, 29), QDate(1999, 9, 9)};
    for (const QLocale& system : QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory)) {
        const LocaleInfo locale = LocaleInfo::FromLocale(system);
        const int length = DateBoxTypedLength(locale);
        EXPECT_GE(length, DateBoxCharacters);
        for (const QDate& day : days) {
            const DateSerial serial = *DateSerials::FromDate(day);
            const QString systemDate = SystemShortDate(serial, locale);
            for (int style = 0; style <= 8; ++style) {
                // Only a system date that reads in some style has to fit the typed length, while
                // every style's own text must fit it.
                if (ParseDateByStyle(systemDate, style, locale) == serial)
                    EXPECT_LE(systemDate.size(), length) << system.name().toStdString() << " " << systemDate.toStdString();
                EXPECT_LE(FormatDateByStyle(serial, style, locale).size(), length) << system.name().toStdString();
            }
        }
    }
    // '2024. 02. 29.' is 13 characters, which the typed length must hold; a month-first system
    // needs no more than the box shows.
    EXPECT_EQ(DateBoxTypedLength(LocaleInfo::FromLocale(QLocale(QStringLiteral("hu_HU")))), 13);
    EXPECT_EQ(DateBoxTypedLength(LocaleInfo::MonthFirst()), DateBoxCharacters);
}
