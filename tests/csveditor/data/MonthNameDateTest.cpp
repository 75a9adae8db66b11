// Dates with the month written as a name load as dates in the locale's language and in
// English, and sort by date.
#include "SheetTestSupport.h"

#include "csveditor/data/LocaleDate.h"

#include <QLocale>
#include <gtest/gtest.h>

namespace month_name_date_test {

namespace {

// The day count from 1899-12-30, the same serial that ReadLocaleDate returns.
double Serial(int year, int month, int day) { return QDate(1899, 12, 30).daysTo(QDate(year, month, day)); }

LocaleInfo English() { return LocaleInfo::FromLocale(QLocale(QLocale::English, QLocale::UnitedStates)); }
LocaleInfo German() { return LocaleInfo::FromLocale(QLocale(QLocale::German, QLocale::Germany)); }

struct NamedDateCase {
    const char* text;
    // A year of 0 means the text must not read as a date.
    int year, month, day;  // year 0: not a date
};

void ExpectReadings(const LocaleInfo& locale, std::initializer_list<NamedDateCase> cases) {
    for (const NamedDateCase& c : cases) {
        const auto date = ReadLocaleDate(QString::fromUtf8(c.text), locale);
        if (c.year == 0) {
            EXPECT_FALSE(date.has_value()) << c.text;
        } else {
            // ASSERT stops the test here, because dereferencing an empty reading on the next line
            // would be undefined.
            ASSERT_TRUE(date.has_value()) << c.text;
            EXPECT_EQ(*date, Serial(c.year, c.month, c.day)) << c.text;
        }
    }
}

// Full, short, dotted, upper-case and "Sept" names are accepted in day-month-year, month-day-year
// and year-month-day orders. Invalid days, unknown or padded names, missing separators and extra
// fields are rejected.
TEST(NamedMonthDates, EnglishLocaleReadsNamesInEveryCommonOrder) {
    ExpectReadings(English(), {{"15-Mar-2024", 2024, 3, 15},
                               {"March 15 2024", 2024, 3, 15},
                               {"March 15, 2024", 2024, 3, 15},
                               {"MARCH 15 2024", 2024, 3, 15},
                               {"Mar. 5, 2024", 2024, 3, 5},
                               {"15 September 2024", 2024, 9, 15},
                               {"Sept 5 2024", 2024, 9, 5},
                               {"2024-Dec-01", 2024, 12, 1},
                               {"1-Jan-99", 1999, 1, 1},
                               {"31-Feb-2024", 0, 0, 0},
                               {"15-Foo-2024", 0, 0, 0},
                               {"Marching 15 2024", 0, 0, 0},
                               {"Item 15 2024", 0, 0, 0},
                               {"Ma 15 2024", 0, 0, 0},
                               {"15 Mar 2024 x", 0, 0, 0},
                               {"15Mar2024", 0, 0, 0},
                               {"Mar 15 2024 15", 0, 0, 0}});
    const auto withTime = ReadLocaleDate(QStringLiteral("Mar 15, 2024 2:30 PM"), English());
    ASSERT_TRUE(withTime.has_value());
    // 2:30 PM is 14.5 hours, so 14.5/24 of a day is added to the date's serial.
    EXPECT_DOUBLE_EQ(*withTime, Serial(2024, 3, 15) + 14.5 / 24);
    const auto thisYear = ReadLocaleDate(QStringLiteral("15 Mar"), English());
    ASSERT_TRUE(thisYear.has_value());
    EXPECT_EQ(*thisYear, Serial(QDate::currentDate().year(), 3, 15));
}

// Month names are matched regardless of case, umlauts included. A name with extra letters is
// rejected, and English names are read as well as German ones.
TEST(NamedMonthDates, GermanLocaleReadsItsOwnNamesAndEnglishOnes) {
    ExpectReadings(German(), {{"15. März 2024", 2024, 3, 15},
                              {"15. MÄRZ 2024", 2024, 3, 15},
                              {"15. Mär. 2024", 2024, 3, 15},
                              {"1. Oktober 2024", 2024, 10, 1},
                              {"24-Dez-2024", 2024, 12, 24},
                              {"3. Mai 2024", 2024, 5, 3},
                              {"15-Mar-2024", 2024, 3, 15},
                              {"15. Märzen 2024", 0, 0, 0}});
}

// A column of such dates in a file: typed as dates, sorted by date rather than by text.
TEST(NamedMonthDates, LoadAsDatesAndSortByDate) {
    struct FileCase {
        LocaleInfo locale;
        QByteArray bytes;
    };
    const FileCase files[] = {
        {English(), "item,when\r\na,\"March 2, 2024\"\r\nb,15-Jan-2024\r\nc,Feb 29 2024\r\nd,31-Dec-2023\r\n"},
        {German(), "Posten,Datum\r\na,2. März 2024\r\nb,15-Jan-2024\r\nc,29. Februar 2024\r\nd,31. Dez. 2023\r\n"}};
    for (const FileCase& file : files) {
        SheetModel model = Loaded(file.bytes, file.locale);
        // Column 1 of rows 1 to 4 holds the dates; row 0 is the header.
        for (int r = 1; r <= 4; ++r) EXPECT_EQ(model.Kind(1, r), CellKind::Date) << file.bytes.toStdString() << r;
        model.SetCurrentCell(1, 1);
        // Sorting by date gives 31 Dec 2023, 15 Jan 2024, 29 Feb 2024, 2 Mar 2024, so the names
        // read "dbca". Sorting the same column as text would give a different order.
        model.SortRows(0);
        const QString order = model.TextForm(0, 1) + model.TextForm(0, 2) + model.TextForm(0, 3) + model.TextForm(0, 4);
        EXPECT_EQ(order, "dbca") << file.bytes.toStdString();
        // After the sort, row 4 holds a's date, 2 March 2024.
        EXPECT_EQ(model.DateAt(1, 4), Serial(2024, 3, 2));
    }
}

}  // namespace

}  // namespace month_name_date_test
