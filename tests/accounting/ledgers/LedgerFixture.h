/*
 * Lets the ledger tests build a Project in memory. Account appends chart accounts, Entry appends
 * journal lines, and Build copies the builder's project with those lines and sets LastLine.
 * PointLocale and CommaLocale give ProgramState values whose separators decide how folios and
 * amounts are shown.
 */
#pragma once
// Small journals written the way a bookkeeper reads them: accounts by folio and name, entries
// as debit and credit postings, the last posting carrying the note.
#include "accounting/model/ProgramState.h"
#include "accounting/model/Project.h"

#include <QDate>
#include <initializer_list>

inline DateSerial Day(int year, int month, int day)
{
    // The result is dereferenced without a check, so callers must pass a date that FromDate
    // accepts.
    return *DateSerials::FromDate(QDate(year, month, day));
}

inline Currency Money(double value)
{
    return Currency::FromDouble(value);
}

struct Posting {
    // The tests pass 1 for reconciled lines and 2 for lines that totals and listings leave out.
    uint8_t side = LineSide::Debit;
    double folio = 0;
    double amount = 0;
    uint8_t reconcile = ReconcileStates::NotReconciled;
};

inline Posting Dr(double folio, double amount, uint8_t reconcile = 0)
{
    return {LineSide::Debit, folio, amount, reconcile};
}
inline Posting Cr(double folio, double amount, uint8_t reconcile = 0)
{
    return {LineSide::Credit, folio, amount, reconcile};
}

class JournalBuilder {
public:
    // Two decimals for T-account figures, set on the template project that every Build copies.
    JournalBuilder() { project_.DecimalsTAccounts = 2; }

    JournalBuilder& Account(double folio, const QString& name)
    {
        ChartOfAccounts& chart = project_.Chart;
        // Appends after the current last account. The chart's storage grows only when it has no
        // slot at k, and AccountLast is advanced to k after the name and folio are set.
        const int k = chart.AccountLast() + 1;
        if (chart.ElementCount() <= k)
            chart.Resize(k + 1);
        chart.SetAccountName(k, name);
        chart.SetAccountFolio(k, Money(folio));
        chart.SetAccountLast(static_cast<int16_t>(k));
        return *this;
    }

    JournalBuilder& Entry(DateSerial date, std::initializer_list<Posting> postings,
                          const QString& note = QStringLiteral("_"), const QString& id = QStringLiteral("1"))
    {
        // All postings share the date and ID. The counter finds the last posting, the only one
        // given the note, so a multi-posting call writes one entry that ends on a note line.
        size_t i = 0;
        for (const Posting& p : postings) {
            JournalLine line;
            line.EntryId = id;
            line.EntryDate = date;
            line.Side = p.side;
            line.AccountFolio = Money(p.folio);
            line.Amount = Money(p.amount);
            line.ReconcileState = p.reconcile;
            if (++i == postings.size())
                line.Notes = note;
            lines_.push_back(line);
        }
        return *this;
    }

    // The journal with a little blank room beyond LastLine, as an opened journal has.
    Project Build()
    {
        // Works on a copy, so Build can be called again after more entries; an empty builder gives
        // LastLine -1.
        Project project = project_;
        project.JournalLines = lines_;
        project.LastLine = static_cast<int32_t>(lines_.size()) - 1;
        // Eight blank lines follow LastLine, so JournalLines.size() is not the line count.
        project.JournalLines.resize(lines_.size() + 8);
        return project;
    }

private:
    Project project_;
    std::vector<JournalLine> lines_;
};

inline ProgramState PointLocale()
{
    ProgramState state;
    // Decimal point with comma grouping; CommaLocale swaps the two.
    state.DecimalSeparator = u'.';
    state.ThousandSeparator = u',';
    return state;
}

inline ProgramState CommaLocale()
{
    ProgramState state;
    state.DecimalSeparator = u',';
    state.ThousandSeparator = u'.';
    return state;
}
