/*
 * Checks the chart's lookups by folio and by name against plain linear scans of accounts
 * 0..AccountLast. ChartOf builds a chart from the given pairs, and the Scan helpers restate the
 * expected rules: the first match in chart order wins, folio lookups only hit positive folios, and
 * name lookups need an exact, non-empty name. Later tests change the chart through each setter and
 * query it again, so any cached index must follow every change. A seeded random chart compares all
 * three lookups for several AccountLast values.
 */
#include "accounting/model/ChartOfAccounts.h"

#include <QRandomGenerator>
#include <gtest/gtest.h>

namespace chart_lookup_test {

namespace {

Currency F(const char* text) { return *Currency::Parse(QString::fromLatin1(text)); }

// Clear sizes the chart to exactly the number of pairs before the setters write slots 0..n-1. An
// empty list leaves AccountLast at -1, meaning there are no accounts.
ChartOfAccounts ChartOf(std::initializer_list<std::pair<const char*, const char16_t*>> accounts) {
    ChartOfAccounts chart;
    chart.Clear(static_cast<int>(accounts.size()));
    int k = 0;
    for (const auto& [folio, name] : accounts) {
        chart.SetAccountFolio(k, F(folio));
        chart.SetAccountName(k, QString::fromUtf16(name));
        ++k;
    }
    chart.SetAccountLast(static_cast<int16_t>(k - 1));
    return chart;
}

// The plain scans the index must agree with.
QString ScanNameOfFolio(const ChartOfAccounts& c, Currency folio) {
    // Returns the first account in chart order whose folio matches and is above zero, so a later
    // duplicate folio is never reached.
    for (int k = 0; k <= c.AccountLast(); ++k)
        if (c.AccountFolio(k) == folio && c.AccountFolio(k) > Currency()) return c.AccountName(k);
    return {};
}
Currency ScanFolioOfName(const ChartOfAccounts& c, const QString& name) {
    // An empty name matches nothing, even a slot whose name is also empty. The folio comes back as
    // stored, so a negative folio can be returned.
    for (int k = 0; k <= c.AccountLast(); ++k)
        if (!name.isEmpty() && c.AccountName(k) == name) return c.AccountFolio(k);
    return {};
}
QString ScanIndexOfFolio(const ChartOfAccounts& c, Currency folio) {
    // Returns the index as text; "0" comes back both for account 0 and for no match, so the result
    // cannot tell the two apart.
    for (int k = 0; k <= c.AccountLast(); ++k)
        if (c.AccountFolio(k) == folio && c.AccountFolio(k) > Currency()) return QString::number(k);
    return QStringLiteral("0");
}

TEST(ChartLookup, FirstInChartOrderExactNamesPositiveFolios) {
    const ChartOfAccounts chart = ChartOf({
        {"1000", u"Cash"},
        {"0", u""},                 // free slot
        {"1020.1", u"Cheque"},
        {"1020.1", u"Cheque again"},  // same folio later: never found by folio
        {"1500", u"Cash"},          // same name later: never found by name
        {"-5", u"Negative"},
        {"1600", u"Land "},
    });
    EXPECT_EQ(chart.AccountNameOfFolio(F("1020.1")), QStringLiteral("Cheque"));
    // Zero and negative folios are never found, and a folio must match as a whole value: 1020 does
    // not find 1020.1.
    EXPECT_EQ(chart.AccountNameOfFolio(F("0")), QString());
    EXPECT_EQ(chart.AccountNameOfFolio(F("-5")), QString());
    EXPECT_EQ(chart.AccountNameOfFolio(F("1020")), QString());
    EXPECT_EQ(chart.FolioOfAccountName(QStringLiteral("Cash")), F("1000"));
    EXPECT_EQ(chart.FolioOfAccountName(QString()), Currency());
    // Names compare exactly, so case and trailing blanks both count.
    EXPECT_EQ(chart.FolioOfAccountName(QStringLiteral("cash")), Currency());
    EXPECT_EQ(chart.FolioOfAccountName(QStringLiteral("Land")), Currency());
    EXPECT_EQ(chart.FolioOfAccountName(QStringLiteral("Land ")), F("1600"));
    EXPECT_EQ(chart.FolioOfAccountName(QStringLiteral("Negative")), F("-5"));
    EXPECT_EQ(chart.AccountIndexOfFolio(F("1020.1")), QStringLiteral("2"));
    EXPECT_EQ(chart.AccountIndexOfFolio(F("1000")), QStringLiteral("0"));  // account 0
    EXPECT_EQ(chart.AccountIndexOfFolio(F("9999")), QStringLiteral("0"));  // nobody
}

TEST(ChartLookup, OnlyAccountsUpToAccountLastCount) {
    ChartOfAccounts chart = ChartOf({{"1000", u"Cash"}, {"2000", u"Bank"}, {"3000", u"Loan"}});
    EXPECT_EQ(chart.AccountNameOfFolio(F("3000")), QStringLiteral("Loan"));
    // Lowering AccountLast hides account 2 from every lookup, while the arrays keep all three
    // elements.
    chart.SetAccountLast(1);
    EXPECT_EQ(chart.ElementCount(), 3);
    EXPECT_EQ(chart.AccountNameOfFolio(F("3000")), QString());
    EXPECT_EQ(chart.FolioOfAccountName(QStringLiteral("Loan")), Currency());
    // An AccountLast of -1 leaves no account to search.
    chart.SetAccountLast(-1);
    EXPECT_EQ(chart.AccountNameOfFolio(F("1000")), QString());
}

TEST(ChartLookup, EveryChangeIsSeenByTheNextLookup) {
    ChartOfAccounts chart = ChartOf({{"1000", u"Cash"}, {"2000", u"Bank"}});
    ASSERT_EQ(chart.AccountNameOfFolio(F("2000")), QStringLiteral("Bank"));
    chart.SetAccountName(1, QStringLiteral("Bank Account"));
    EXPECT_EQ(chart.AccountNameOfFolio(F("2000")), QStringLiteral("Bank Account"));
    EXPECT_EQ(chart.FolioOfAccountName(QStringLiteral("Bank")), Currency());
    chart.SetAccountFolio(0, F("2000"));
    // Account 0 now also has folio 2000 and comes first in chart order, so it wins over account 1.
    EXPECT_EQ(chart.AccountIndexOfFolio(F("2000")), QStringLiteral("0"));
    EXPECT_EQ(chart.AccountNameOfFolio(F("1000")), QString());
    chart.SetAccount(0, ChartAccount{QStringLiteral("Petty"), F("1"), 0, {}, {}});
    EXPECT_EQ(chart.AccountNameOfFolio(F("2000")), QStringLiteral("Bank Account"));
    EXPECT_EQ(chart.FolioOfAccountName(QStringLiteral("Petty")), F("1"));
    chart.SetAccountLast(3);  // grows the arrays with free slots
    EXPECT_EQ(chart.ElementCount(), 4);
    chart.SetAccount(3, ChartAccount{QStringLiteral("Loan"), F("3000"), 3, {}, {}});
    EXPECT_EQ(chart.AccountIndexOfFolio(F("3000")), QStringLiteral("3"));
    // Shrinking to two elements drops account 3, so its folio falls back to the "0" of no match.
    chart.Resize(2);
    chart.SetAccountLast(1);
    EXPECT_EQ(chart.AccountIndexOfFolio(F("3000")), QStringLiteral("0"));
    // Clear empties every slot, so names set earlier are gone.
    chart.Clear(2);
    EXPECT_EQ(chart.FolioOfAccountName(QStringLiteral("Petty")), Currency());
}

TEST(ChartLookup, AgreesWithAScanOnARandomChart) {
    // Few distinct folios and names, so duplicates, zeros and free slots are common.
    QRandomGenerator random(1234);
    ChartOfAccounts chart;
    chart.Clear(400);
    for (int k = 0; k < 400; ++k) {
        // bounded(-2, 60) yields -2..59, so folios are raw multiples of 5000 from -10000 to
        // 295000. The query loop runs from -15000 to 310000 so that it also covers misses on both
        // sides.
        chart.SetAccountFolio(k, Currency::FromRaw(static_cast<int64_t>(random.bounded(-2, 60)) * 5000));
        const int n = random.bounded(0, 80);
        // About one name in sixteen is empty (n below 5 out of 80 values).
        chart.SetAccountName(k, n < 5 ? QString() : QStringLiteral("Acc %1").arg(n));
    }
    // Each AccountLast value is applied to the same chart before its queries run, going from the
    // full chart down to account 0 alone.
    for (int16_t last : {int16_t(399), int16_t(250), int16_t(0)}) {
        chart.SetAccountLast(last);
        for (int64_t raw = -15000; raw <= 310000; raw += 5000) {
            const Currency f = Currency::FromRaw(raw);
            EXPECT_EQ(chart.AccountNameOfFolio(f), ScanNameOfFolio(chart, f)) << raw;
            EXPECT_EQ(chart.AccountIndexOfFolio(f), ScanIndexOfFolio(chart, f)) << raw;
        }
        // Values of n from 0..4 and 80..81 name no account, so these queries also check misses.
        for (int n = 0; n < 82; ++n) {
            const QString name = QStringLiteral("Acc %1").arg(n);
            EXPECT_EQ(chart.FolioOfAccountName(name), ScanFolioOfName(chart, name)) << n;
        }
    }
}

}  // namespace

}  // namespace chart_lookup_test
