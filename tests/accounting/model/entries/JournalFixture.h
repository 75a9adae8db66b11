/*
 * Helpers that build test journals line by line over a four-account chart. JournalOf starts from
 * NewStart and overwrites lines from index 0. Select goes through NSelEntry, so entry bounds come
 * from the journal itself.
 */
#pragma once
// Small journals written line by line, over a chart of a few accounts.
#include "accounting/model/Project.h"

#include <QString>
#include <initializer_list>

namespace fixture {

// Parses a literal such as "1020.1"; folios and amounts are both Currency values.
inline Currency Money(const char* text) { return Currency::Parse(QString::fromLatin1(text)).value(); }

inline JournalLine Line(uint8_t side, const char* folio, const char* amount, const QString& notes = {})
{
    JournalLine line;
    line.Side = side;
    line.AccountFolio = Money(folio);
    line.Amount = Money(amount);
    line.Notes = notes;
    // Every fixture line carries date 45000, which tests check to confirm a line was left
    // untouched.
    line.EntryDate = 45000;
    return line;
}
inline JournalLine Debit(const char* folio, const char* amount, const QString& notes = {})
{
    return Line(LineSide::Debit, folio, amount, notes);
}
inline JournalLine Credit(const char* folio, const char* amount, const QString& notes = {})
{
    return Line(LineSide::Credit, folio, amount, notes);
}

// Debtors 1200, Sales 4000, Bank 1020 and its sub-account 1020.1.
inline void SmallChart(ChartOfAccounts& chart)
{
    // The chart has 14 slots with last index 13, and only slots 0..3 are named.
    chart.Clear(14);
    const struct { const char* name; const char* folio; } accounts[] = {
        {"Debtors", "1200"}, {"Sales", "4000"}, {"Bank", "1020"}, {"Bank Savings", "1020.1"}};
    int k = 0;
    for (const auto& a : accounts) {
        chart.SetAccountName(k, QString::fromLatin1(a.name));
        chart.SetAccountFolio(k, Money(a.folio));
        ++k;
    }
    chart.SetAccountLast(13);
}

// A fresh project (NewStart's spare room) whose journal is exactly `lines`.
inline Project JournalOf(std::initializer_list<JournalLine> lines)
{
    Project p;
    p.AutoIncrementId = 1;
    p.NewStart();
    SmallChart(p.Chart);
    int32_t i = 0;
    for (const JournalLine& line : lines) p.JournalLines[static_cast<size_t>(i++)] = line;
    // An empty list leaves LastLine at -1, for the caller to set.
    p.LastLine = i - 1;
    return p;
}

inline void Select(Project& p, int32_t line) { p.NSelEntry(line); }

}  // namespace fixture
