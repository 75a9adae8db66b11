/*
 * Checks ApplyStartupDefaults on a project and program state, reading from a settings store kept
 * in a temporary folder, so each test starts with nothing stored unless it saves values first. The
 * defaults cover fonts, decimal places, file options and an empty journal made by NewStart.
 * Separate tests check the grey shade table, the built-in default chart and the entry group
 * copies.
 */
#include "accounting/model/StartupDefaults.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Members are built in declaration order, so folder exists before settings takes its path. Start
// must come after any Save so that the stored values are read.
struct StartedProgram {
    QTemporaryDir folder;
    SettingsStore settings{folder.path()};
    Project project;
    ProgramState state;
    void Start() { ApplyStartupDefaults(project, state, settings); }
};

TEST(StartupDefaults, WithNoSettingsStored) {
    StartedProgram s;
    s.Start();
    const Project& p = s.project;
    EXPECT_EQ(p.UserFontName, QStringLiteral("Arial"));
    EXPECT_EQ(p.UserFontCharset, 0);
    EXPECT_EQ(p.DecimalsJournals, 2);
    EXPECT_EQ(p.DecimalsTAccounts, 2);
    EXPECT_EQ(p.DecimalsTrialBalance, 0);
    EXPECT_EQ(p.DecimalsIncomeStatement, 0);
    EXPECT_EQ(p.DecimalsBalanceSheet, 0);
    EXPECT_EQ(p.AutoIncrementId, 1);
    EXPECT_EQ(p.DateStyleIndex, 0);
    EXPECT_EQ(p.DashFolios, 0);
    // Business name and password stay unset rather than empty.
    EXPECT_FALSE(p.BusinessName.has_value());
    EXPECT_FALSE(p.UserPassword.has_value());
    EXPECT_EQ(p.FileVersion, 9);
    EXPECT_FLOAT_EQ(s.state.PrintScale, 1.0f);
    EXPECT_EQ(s.state.FileTypeExt.ToQString(), QStringLiteral("xls"));
    EXPECT_FALSE(s.state.PasswordEntered.has_value());
    // The empty journal: one entry, ID "1", dated today.
    EXPECT_EQ(p.LastLine, 1);
    EXPECT_EQ(p.NextEntryNumber, 2);
    EXPECT_EQ(p.JournalLines[0].EntryId.TrimmedText(), QStringLiteral("1"));
    EXPECT_EQ(p.JournalLines[1].EntryDate, DateSerials::Today());
    EXPECT_EQ(p.SelectedLine, 0);
    EXPECT_EQ(p.EntryFirstLine, 0);
    EXPECT_EQ(p.EntryLastLine, 1);
}

TEST(StartupDefaults, FontFromTheSettingsStore) {
    const struct {
        QString font;
        QString charset;
        QString wantFont;
        int wantCharset;
    } cases[] = {
        {QStringLiteral("Tahoma"), QStringLiteral("161"), QStringLiteral("Tahoma"), 161},
        {QString(), QStringLiteral(" 2 "), QString(), 2},
        {QStringLiteral("Verdana"), QStringLiteral("Greek"), QStringLiteral("Verdana"), 0},  // no number
        {QStringLiteral("Verdana"), QStringLiteral("70000"), QStringLiteral("Verdana"), 0},  // no 16-bit number
    };
    // The charset text is trimmed and read as a 16-bit number, and anything else gives 0. An empty
    // stored font name is kept as empty, not replaced by the default font.
    for (const auto& c : cases) {
        StartedProgram s;
        s.settings.Save(CalvornApplication, SettingsSection, QStringLiteral("Font"), c.font);
        s.settings.Save(CalvornApplication, SettingsSection, QStringLiteral("FontChr"), c.charset);
        s.Start();
        EXPECT_EQ(s.project.UserFontName, c.wantFont) << c.charset.toStdString();
        EXPECT_EQ(s.project.UserFontCharset, c.wantCharset) << c.charset.toStdString();
    }
}

TEST(StartupDefaults, GreyShades) {
    const GreyShadeTable g = GreyShades();
    const int firstTen[] = {240, 239, 238, 238, 238, 237, 236, 236, 236, 235};
    // Levels fall from 240 at shade 1 to 215 at shade 50.
    for (int i = 1; i <= 10; ++i) EXPECT_EQ(g.Level(i), firstTen[i - 1]) << i;
    const int lastFour[] = {216, 216, 216, 215};
    for (int i = 47; i <= 50; ++i) EXPECT_EQ(g.Level(i), lastFour[i - 47]) << i;
    // Indexing returns the level repeated in all three bytes, so level 240 gives 0xF0F0F0; slot 0
    // is unused and zero.
    EXPECT_EQ(g[1], 0xF0F0F0u);
    EXPECT_EQ(g[3], 0xEEEEEEu);
    EXPECT_EQ(g[50], 0xD7D7D7u);
    EXPECT_EQ(g[0], 0u);
}

TEST(StartupDefaults, DefaultChart) {
    ChartOfAccounts chart;
    LoadDefaultChart(chart);
    // The built-in chart has 154 accounts and is not in folio order: 4400 sits before 4200.
    ASSERT_EQ(chart.AccountLast(), 153);
    ASSERT_EQ(chart.ElementCount(), 154);
    const struct {
        int index;
        const char* folio;
        const char16_t* name;
        int type;
    } cases[] = {
        {0, "1000", u"Petty Cash", 0},
        {2, "1020", u"Bank Accounts", 0},
        {3, "1020.1", u"Regular Checking Account", 0},
        {16, "1230.0001", u"Finish Goods Inventory - Product #1", 0},
        {27, "1500.1001", u"Investments Term Deposit A", 2},
        {49, "1910", u"Accumulated Amortization, Organization Costs ", 2},
        {84, "4400", u"Interest Received", 5},
        {85, "4200", u"Discount Received", 5},
        {149, "3000", u"Capital", 7},
        {153, "1", u"Balance B/F", 8},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(chart.AccountName(c.index), QString::fromUtf16(c.name)) << c.index;
        EXPECT_EQ(chart.AccountFolio(c.index), *Currency::Parse(QString::fromLatin1(c.folio))) << c.index;
        EXPECT_EQ(chart.AccountType(c.index), c.type) << c.index;
    }
    // Names are kept exactly, trailing blank included.
    EXPECT_TRUE(chart.AccountName(49).endsWith(u' '));
    // Counts accounts per type code 0..8. The expected counts add up to 154, so every account has
    // a type in range.
    int typeCounts[9] = {};
    for (int k = 0; k <= 153; ++k) {
        ++typeCounts[chart.AccountType(k)];
        EXPECT_TRUE(chart.AccountNote(k).isEmpty());
        EXPECT_TRUE(chart.AccountDetail(k).isEmpty());
        EXPECT_GT(chart.AccountFolio(k), Currency()) << k;
    }
    const int expectedCounts[9] = {26, 18, 29, 3, 22, 15, 36, 4, 1};
    for (int t = 0; t < 9; ++t) EXPECT_EQ(typeCounts[t], expectedCounts[t]) << t;
}

TEST(StartupDefaults, EntryGroupsAreEqualIndependentCopies) {
    StartedProgram s;
    s.Start();
    Project& p = s.project;
    // Every group is a two-line entry equal to the buffer, with its ID never written.
    for (const EntryGroup& g : p.EntryGroups) {
        EXPECT_EQ(g, p.EntryGroupBuffer);
        EXPECT_EQ(g[0].Side, LineSide::Debit);
        EXPECT_EQ(g[1].Side, LineSide::Credit);
        EXPECT_EQ(g[1].Notes, QStringLiteral("_"));
        EXPECT_TRUE(g[0].EntryId.IsNeverWritten());
    }
    for (const EntryGroupName& name : p.EntryGroupNames) EXPECT_EQ(name.ToQString(), QString(120, QChar(u'\0')));
    // Changing a line in one group must leave the other groups and the buffer alone, so they are
    // separate copies.
    p.EntryGroups[3][0].Notes = QStringLiteral("changed");
    EXPECT_EQ(p.EntryGroups[4][0].Notes, QString());
    EXPECT_EQ(p.EntryGroupBuffer[0].Notes, QString());
}

}  // namespace
