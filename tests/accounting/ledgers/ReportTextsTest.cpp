/*
 * Pins down the text forms used in ledger reports: amount texts with and without a leading zero,
 * folio and Dr/Cr balance texts, the blank-when-zero test, locale month names in long dates, and
 * the separator fallback of NumberStyle::Of. Rounding in these cases is half to even, and negative
 * amounts show in parentheses or as Cr rather than with a minus sign.
 */
#include "accounting/ledgers/ReportTexts.h"

#include "LedgerFixture.h"

#include <gtest/gtest.h>

namespace {

// Decimal separator, group separator, then a flag; with it false, BalanceText prints ,50 rather
// than 0,50.
const NumberStyle Point{u'.', u',', true};
const NumberStyle Comma{u',', u'.', true};

TEST(ReportTexts, AmountsWithAndWithoutLeadingZero)
{
    struct Case {
        double value;
        int decimals;
        NumberStyle style;
        const char* plain;
        const char* leadingZero;
    } cases[] = {
        {0.5, 2, Point, ".50", "0.50"},
        {-0.5, 2, Point, "(.50)", "(0.50)"},
        {0, 2, Point, ".00", "0.00"},
        {0, 0, Point, "0", "0"},
        {1234567.125, 2, Point, "1,234,567.12", "1,234,567.12"},  // halves to even
        {-1234.5, 0, Point, "(1,234)", "(1,234)"},
        {-0.004, 2, Point, ".00", "0.00"},  // rounds to zero: no sign
        {1234.5, 3, Comma, "1.234,500", "1.234,500"},
        {0.25, 1, Comma, ",2", "0,2"},
    };
    // AmountText leaves out the zero before the separator (.50), except for a whole-number zero,
    // shown as 0; 1234.5 at 0 decimals keeps the even 1234.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.plain);
        EXPECT_EQ(AmountText(Money(c.value), c.decimals, c.style), c.plain);
        EXPECT_EQ(AmountTextLeadingZero(Money(c.value), c.decimals, c.style), c.leadingZero);
    }
}

TEST(ReportTexts, FolioAndBalanceTexts)
{
    // PlainNumberText writes no trailing zeros or grouping; FolioText's third argument puts a
    // hyphen in place of the decimal separator.
    EXPECT_EQ(PlainNumberText(Money(1020.1), u'.'), "1020.1");
    EXPECT_EQ(PlainNumberText(Money(1020), u','), "1020");
    EXPECT_EQ(FolioText(Money(1020.25), u',', false), "1020,25");
    EXPECT_EQ(FolioText(Money(1020.25), u',', true), "1020-25");
    EXPECT_EQ(FolioText(Money(0), u'.', true), "0");

    // Negative balances print as a positive amount with Cr, and zero or positive ones with Dr.
    EXPECT_EQ(BalanceText(Money(-1234.5), 2, Point), "1,234.50 Cr");
    EXPECT_EQ(BalanceText(Money(0.5), 2, Point), "0.50 Dr");
    EXPECT_EQ(BalanceText(Money(0), 2, Point), "0.00 Dr");
    EXPECT_EQ(BalanceText(Money(0.5), 2, NumberStyle{u',', u'.', false}), ",50 Dr");
    // The most negative Currency is expected as its magnitude with Cr, not as a wrapped or
    // minus-signed figure.
    EXPECT_EQ(BalanceText(Currency::Min(), 0, Point), "922,337,203,685,478 Cr");
}

TEST(ReportTexts, BlankWhenTheRoundedValueIsZero)
{
    struct Case {
        double value;
        int decimals;
        bool blank;
    } cases[] = {
        {0, 2, true},     {0.004, 2, true},  {0.005, 2, true},  // a tie goes to the even 0
        {0.0051, 2, false}, {-0.5, 2, false}, {-0.4, 0, true},
        {0.5, 0, true},   {1.5, 0, false},   {0.0001, 4, false}, {0.5, 2, false},
    };
    // The check rounds half to even: 0.005 at 2 decimals and 0.5 at 0 become zero and blank, while
    // 1.5 goes to 2 and 0.0051 to 0.01.
    for (const Case& c : cases)
        EXPECT_EQ(BlankWhenZero(Money(c.value), c.decimals), c.blank) << c.value << " " << c.decimals;
}

TEST(ReportTexts, LongDatesUseTheLocalesMonthNames)
{
    const QLocale english(QLocale::English, QLocale::UnitedKingdom);
    // LongDateText pads the day to two digits and the ShortDay form does not; a serial past
    // DateSerials::Latest gives an empty text.
    EXPECT_EQ(LongDateText(Day(2026, 1, 5), english), "05 January 2026");
    EXPECT_EQ(LongDateTextShortDay(Day(2026, 1, 5), english), "5 January 2026");
    EXPECT_EQ(LongDateText(Day(2026, 3, 5), QLocale(QLocale::German)), "05 März 2026");
    EXPECT_EQ(LongDateText(DateSerials::Latest + 1, english), "");
}

TEST(ReportTexts, NumberStyleFallsBackWhereTheLocaleWasNotRead)
{
    // A default ProgramState has no separators read, so NumberStyle::Of falls back to point and
    // comma.
    const NumberStyle unread = NumberStyle::Of(ProgramState{});
    EXPECT_EQ(unread.DecimalSeparator, u'.');
    EXPECT_EQ(unread.GroupSeparator, u',');
    const NumberStyle comma = NumberStyle::Of(CommaLocale());
    EXPECT_EQ(comma.DecimalSeparator, u',');
    EXPECT_EQ(comma.GroupSeparator, u'.');
}

}  // namespace
