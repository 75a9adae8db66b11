/*
 * Checks pure start-up and layout rules against fixed inputs: which screens are refused, how many
 * journal rows fit, how the program path and locale characters are formed, which date style a
 * short-date format yields, how the journal columns scale with the window, and how the
 * account-name list is sorted and de-duplicated.
 */
#include "accounting/ui/AccountNameModel.h"
#include "accounting/ui/JournalLayout.h"
#include "accounting/ui/StartupRules.h"
#include <gtest/gtest.h>

namespace {

TEST(StartupRules, RowCountAndScreenCheck)
{
    struct Case { int w, h, tpp; bool narrow; int lastRow; };
    const Case cases[] = {
        {800, 600, 15, false, 20},   // 9000 / 450
        {799, 600, 15, true, 20},    // 11985 twips: refused
        {1280, 800, 15, false, 27},  // 12000 / 450 = 26.67
        {1280, 1024, 15, false, 34}, // 34.13
        {640, 675, 15, true, 22},    // 22.5 rounds to the even 22
        {800, 705, 15, false, 24},   // 23.5 rounds to the even 24
        {600, 600, 20, false, 27},   // 12000 twips wide passes exactly
    };
    // Width and height are pixels times twips per pixel. A width under 12000 twips is refused. The
    // last row is the height in twips divided by 450, rounded half to even: for example, 600 × 15
    // = 9000, and 9000 / 450 = 20.
    for (const Case& c : cases) {
        const ScreenMetrics screen(QSize(c.w, c.h), c.tpp);
        EXPECT_EQ(StartupRules::ScreenTooNarrow(screen), c.narrow) << c.w << "x" << c.h;
        EXPECT_EQ(StartupRules::LastJournalRowFor(screen), c.lastRow) << c.w << "x" << c.h;
    }
}

TEST(StartupRules, ProgramPathHasOneSeparator)
{
    // A root that already ends in a separator gets no second one; a folder that does not end in
    // one gets it.
    EXPECT_EQ(StartupRules::RegisteredProgramPath("C:\\", "Calvorn"), "C:\\Calvorn");
    EXPECT_EQ(StartupRules::RegisteredProgramPath("/", "Calvorn"), "/Calvorn");
    EXPECT_EQ(StartupRules::RegisteredProgramPath("/opt/suite", "Calvorn"), "/opt/suite/Calvorn");
}

TEST(StartupRules, SeparatorsComeFromTheLocaleItself)
{
    // A locale without grouping used to yield "0" and "1" from a formatted number.
    LocaleInfo noGrouping = LocaleInfo::DayFirst();
    // With no group separator in the locale info, the thousand separator must still not be taken
    // from a digit of a formatted number.
    noGrouping.groupSeparator = QChar();
    const auto chars = StartupRules::LocaleCharactersFor(noGrouping, QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(chars.decimalSeparator, QChar(u','));
    EXPECT_NE(chars.thousandSeparator, QChar(u'0'));
    EXPECT_EQ(chars.currencyLabel, QString::fromUtf8("€ :"));  // "0,00 €": not the leading digit
    EXPECT_EQ(StartupRules::LocaleCharactersFor(LocaleInfo(), QLocale::c()).currencyLabel, "");

    const auto us = StartupRules::LocaleCharactersFor(LocaleInfo::MonthFirst(), QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(us.thousandSeparator, QChar(u','));
    EXPECT_EQ(us.decimalSeparator, QChar(u'.'));
    EXPECT_EQ(us.currencyLabel, "$ :");
}

TEST(StartupRules, DateStyleProbe)
{
    struct Case { const char* format; int before; int after; };
    const Case cases[] = {
        {"dd/MM/yyyy", 0, 0},      // "31/12/1899": ten characters keep the style
        {"M/d/yyyy", 5, 5},
        {"d MMMM yyyy", 0, 2},     // "31 December 1899"
        {"MMMM d, yyyy", 0, 6},    // "December 31, 1899"
        {"dddd, d MMMM yyyy", 0, 6},  // starts with the weekday, not "3"
    };
    // Each case starts from a default LocaleInfo with only the short-date format set.
    for (const Case& c : cases) {
        LocaleInfo locale;
        locale.shortDateFormat = QString::fromLatin1(c.format);
        EXPECT_EQ(StartupRules::ProbedDateStyle(locale, c.before), c.after) << c.format;
    }
}

TEST(JournalLayout, ColumnsFollowTheWidth)
{
    // Inner width 20235 (designed window less its borders).
    const auto g = JournalLayout::ForInnerSize(QSize(20235, 8535));
    EXPECT_EQ(g.folioWidth, 1186);        // 16740 * 1215 / 17145 = 1186.3
    EXPECT_EQ(g.accountNameWidth, 7015);  // 7015.4
    EXPECT_EQ(g.amountWidth, 1479);       // 1479.2
    EXPECT_EQ(g.noteWidth, 10413);        // 10412.8
    EXPECT_EQ(g.pageWidth, 1175 + 10413 + 1900);
    EXPECT_EQ(g.scrollLeft, 60 + g.pageWidth - 225);
    EXPECT_EQ(g.command1Left, g.scrollLeft - 3450 - 225);
    EXPECT_EQ(g.panelLeft, g.pageWidth + 330);
    EXPECT_EQ(g.userOpsTop, 8035);
    EXPECT_EQ(g.bottomHelpTop, 8255);
    EXPECT_EQ(g.command1Top, 7985);
    EXPECT_EQ(g.scrollHeight, 8535 - 1100);

    // A width below 13320 rises to it while 15000 stays; a height of 2000 rises to 6015 either
    // way.
    EXPECT_EQ(JournalLayout::ClampOuter(QSize(9000, 2000)), QSize(13320, 6015));
    EXPECT_EQ(JournalLayout::ClampOuter(QSize(15000, 2000)), QSize(15000, 6015));
}

TEST(AccountNameModel, SortedWithoutRegardToCaseAndEachNameOnce)
{
    ChartOfAccounts chart;
    chart.SetAccountLast(5);
    // The blank name at index 2 is left out and the second "Cash" is listed once. Case variants
    // both stay, with the capitalised one first.
    const char* names[] = {"bank", "Cash", "", "Bank", "cash", "Cash"};
    for (int k = 0; k <= 5; ++k) chart.SetAccountName(k, QString::fromLatin1(names[k]));
    // A name beyond AccountLast is not listed.
    chart.Resize(8);
    chart.SetAccountName(7, "Zed");
    AccountNameModel model;
    model.Fill(chart);
    EXPECT_EQ(model.stringList(), QStringList({"Bank", "bank", "Cash", "cash"}));
}

}  // namespace
