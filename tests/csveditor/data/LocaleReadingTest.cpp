/*
 * Checks how typed text is read as a number or a date and how a file's first bytes decide its
 * encoding. Numbers are read as Currency raw values, dates as a count of days with the time of day
 * as a fraction. Each case gives a text and the exact value or failure expected from it.
 */
#include "csveditor/data/LocaleDate.h"
#include "csveditor/data/LocaleNumber.h"
#include "csveditor/data/TextEncoding.h"

#include <QDate>
#include <gtest/gtest.h>

namespace {

// A raw value is the number times 10000, so "-12.5" reads as -125000 and "1,234,567.89" as
// 12345678900. Digits past the fourth decimal round half to even, so 0.00005 goes down to 0 and
// 0.00015 up to 2. The raw range is the int64 range, so one unit past INT64_MAX is out of range.
TEST(ReadLocaleNumber, FormsAndExactness) {
    const struct {
        const char* text;
        NumberReading reading;
        int64_t raw;
    } cases[] = {
        {"0", NumberReading::Number, 0},
        {"  -12.5 ", NumberReading::Number, -125000},
        {"+.5", NumberReading::Number, 5000},
        {"1,234,567.89", NumberReading::Number, 12345678900},
        {"(3)", NumberReading::Number, -30000},
        {"0.00005", NumberReading::Number, 0},      // half to even: down
        {"0.00015", NumberReading::Number, 2},      // half to even: up
        {"0.000050001", NumberReading::Number, 1},  // past half
        {"1e-4", NumberReading::Number, 1},
        {"12E+2", NumberReading::Number, 12000000},
        {"922337203685477.5807", NumberReading::Number, INT64_MAX},
        {"-922337203685477.5808", NumberReading::Number, INT64_MIN},
        {"922337203685477.5808", NumberReading::OutOfRange, 0},
        {"1e300", NumberReading::OutOfRange, 0},
        {"1e-300", NumberReading::Number, 0},
        {"", NumberReading::NotNumber, 0},
        {"-", NumberReading::NotNumber, 0},
        {".", NumberReading::NotNumber, 0},
        {",5", NumberReading::NotNumber, 0},
        {"1.2.3", NumberReading::NotNumber, 0},
        {"12abc", NumberReading::NotNumber, 0},
        {"1e", NumberReading::NotNumber, 0},
        {"(3", NumberReading::NotNumber, 0},
        // Group separators stand only between groups of three digits of the whole part.
        {"1,234", NumberReading::Number, 12340000},
        {"0,123.5", NumberReading::Number, 1235000},
        {"-1,000,000", NumberReading::Number, -10000000000},
        {"2500,50", NumberReading::NotNumber, 0},
        {"-900,00", NumberReading::NotNumber, 0},
        {"1234,567", NumberReading::NotNumber, 0},
        {"1,2345", NumberReading::NotNumber, 0},
        {"1,23.5", NumberReading::NotNumber, 0},
        {"1,234,", NumberReading::NotNumber, 0},
        {"1,,234", NumberReading::NotNumber, 0},
        {"1,234,56e2", NumberReading::NotNumber, 0},
    };
    for (const auto& c : cases) {
        // It is seeded with -7 so that a reading which left the value untouched would not match a
        // case expecting 0.
        Currency value = Currency::FromRaw(-7);
        EXPECT_EQ(ReadLocaleNumber(QString::fromLatin1(c.text), LocaleInfo::MonthFirst(), value), c.reading) << c.text;
        if (c.reading == NumberReading::Number) {
            EXPECT_EQ(value.Raw(), c.raw) << c.text;
            Currency fromBytes;
            // The byte overload must give the same reading and the same value as the QString one
            // for every readable case.
            EXPECT_EQ(ReadLocaleNumber(std::string_view(c.text), LocaleInfo::MonthFirst(), fromBytes), c.reading);
            EXPECT_EQ(fromBytes, value) << c.text;
        }
    }
}

TEST(ReadLocaleDate, OrdersTimesAndLimits) {
    // Serials count days from 1899-12-30, so 1900-01-01 is 2.
    auto serial = [](int y, int m, int d) { return static_cast<double>(QDate(1899, 12, 30).daysTo(QDate(y, m, d))); };
    EXPECT_EQ(ReadLocaleDate(u"12/31/1999", LocaleInfo::MonthFirst()), serial(1999, 12, 31));
    EXPECT_EQ(ReadLocaleDate(u"31/12/1999", LocaleInfo::DayFirst()), serial(1999, 12, 31));
    EXPECT_EQ(ReadLocaleDate(u"1999-12-31", LocaleInfo::DayFirst()), serial(1999, 12, 31));
    // Two-digit years up to 29 fall in the 2000s and 30 or more in the 1900s.
    EXPECT_EQ(ReadLocaleDate(u"1/2/29", LocaleInfo::MonthFirst()), serial(2029, 1, 2));
    EXPECT_EQ(ReadLocaleDate(u"1/2/30", LocaleInfo::MonthFirst()), serial(1930, 1, 2));
    // A date without a year takes the current year.
    EXPECT_EQ(ReadLocaleDate(u"3/4", LocaleInfo::MonthFirst()), serial(QDate::currentDate().year(), 3, 4));
    EXPECT_EQ(ReadLocaleDate(u"12:00", LocaleInfo::MonthFirst()), 0.5);
    EXPECT_EQ(ReadLocaleDate(u"12 AM", LocaleInfo::MonthFirst()), 0.0);
    // Before the zero day the time runs away from zero: 12/29/1899 is -1, and 6:00 adds a quarter
    // day to give -1.25, not -0.75. The next line writes it back with seconds.
    EXPECT_EQ(ReadLocaleDate(u"12/29/1899 6:00", LocaleInfo::MonthFirst()), -1.25);
    EXPECT_EQ(LocaleDateText(-1.25, LocaleInfo::MonthFirst()), "12/29/1899 6:00:00");
    // These are rejected in order: an impossible day, an hour past 23, too many parts, a lone
    // number, trailing text, minute 60 and leading text.
    for (const char16_t* bad : {u"2/30/2024", u"25:00", u"1/2/3/4", u"12", u"12/31/1999x", u"1:60", u"x1/2/2024"})
        EXPECT_EQ(ReadLocaleDate(QStringView(bad), LocaleInfo::MonthFirst()), std::nullopt) << QStringView(bad).toString().toStdString();
}

TEST(TextEncodings, DetectsUtf8OnlyFromItsEvidence) {
    // A byte order mark is reported on its own flag.
    EXPECT_EQ(TextEncodings::Detect("\xef\xbb\xbf" "abc").byteOrderMark, true);
    // Plain ASCII gives no evidence of UTF-8, so it stays with the code page.
    EXPECT_EQ(TextEncodings::Detect("plain ascii, long enough for the word test").encoding, TextEncoding::CodePage);
    EXPECT_EQ(TextEncodings::Detect("caf\xc3\xa9 au lait and some more text").encoding, TextEncoding::Utf8);
    // A lone high byte, an overlong form, a cut sequence and an encoded surrogate each rule out
    // UTF-8.
    EXPECT_EQ(TextEncodings::Detect("caf\xe9").encoding, TextEncoding::CodePage);
    EXPECT_EQ(TextEncodings::Detect("\xc0\xaf overlong").encoding, TextEncoding::CodePage);
    EXPECT_EQ(TextEncodings::Detect("cut \xe2\x82").encoding, TextEncoding::CodePage);
    EXPECT_EQ(TextEncodings::Detect("\xed\xa0\x80 surrogate").encoding, TextEncoding::CodePage);
    EXPECT_EQ(TextEncodings::Detect("\xf0\x9f\x98\x80 emoji").encoding, TextEncoding::Utf8);
}

}  // namespace
