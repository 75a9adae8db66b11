/*
 * Builds a Project from chart and journal specs given as text, and compares a StatementList with
 * expected names and amounts. ProjectOf fills chart slot k from the k-th AccountSpec and journal
 * line i from the i-th LineSpec, parsing folios and amounts with Amount. It sets AccountLast and
 * LastLine to the last filled index and leaves spare slots and lines after them, so a statement
 * that reads past either bound shows it in a test's figures.
 */
#pragma once
// A small project built from a chart and journal lines written as text, for the statement
// tests.
#include "accounting/model/Project.h"
#include "accounting/statements/StatementList.h"
#include <gtest/gtest.h>
#include <vector>

namespace statements_test {

// The text must be one that Currency::Parse accepts, because the result is dereferenced at once.
inline Currency Amount(const char* text) { return *Currency::Parse(QString::fromLatin1(text)); }

// The folio is parsed as an amount, so a sub-account such as "1020.1" shares the whole part of its
// main account "1020".
struct AccountSpec {
    const char* folio;
    const char* name;
    uint8_t type;
};

// Tests leave reconcile at 0 or set it to 1, and those lines count; lines set to 2 are left out of
// the statements.
struct LineSpec {
    DateSerial date;
    uint8_t side;  // 1 debit, 2 credit
    const char* folio;
    const char* amount;
    uint8_t reconcile = 0;
};

inline constexpr uint8_t Dr = LineSide::Debit;
inline constexpr uint8_t Cr = LineSide::Credit;
inline constexpr DateSerial Day = 45000;  // an ordinary working day

inline Project ProjectOf(const std::vector<AccountSpec>& accounts, const std::vector<LineSpec>& lines) {
    Project project;
    // AccountLast is set below to the last filled slot, so the five extra slots are never filled
    // and lie past it.
    project.Chart.Clear(static_cast<int>(accounts.size()) + 5);  // spare slots past AccountLast
    for (size_t k = 0; k < accounts.size(); ++k) {
        project.Chart.SetAccountFolio(static_cast<int>(k), Amount(accounts[k].folio));
        project.Chart.SetAccountName(static_cast<int>(k), QString::fromLatin1(accounts[k].name));
        project.Chart.SetAccountType(static_cast<int>(k), accounts[k].type);
    }
    // AccountLast is an index, so three accounts give 2, and an empty list gives -1.
    project.Chart.SetAccountLast(static_cast<int16_t>(accounts.size()) - 1);
    project.JournalLines.resize(lines.size() + 10);  // spare lines past LastLine must not count
    for (size_t i = 0; i < lines.size(); ++i) {
        JournalLine& line = project.JournalLines[i];
        line.EntryDate = lines[i].date;
        line.Side = lines[i].side;
        line.AccountFolio = Amount(lines[i].folio);
        line.Amount = Amount(lines[i].amount);
        line.ReconcileState = lines[i].reconcile;
    }
    // Each spare line gets a debit of 999. Any builder that read past LastLine would then change a
    // total and fail its test.
    for (size_t i = lines.size(); i < project.JournalLines.size(); ++i) {
        project.JournalLines[i].Side = Dr;
        project.JournalLines[i].Amount = Amount("999");
    }
    // LastLine is the index of the last real line: a thousand lines give 999, and none give -1.
    project.LastLine = static_cast<int32_t>(lines.size()) - 1;
    return project;
}

struct NamedAmount {
    const char* name;
    const char* amount;
};

// The count is asserted before the loop, so rows are never indexed past the list's end.
inline void ExpectList(const StatementList& list, const std::vector<NamedAmount>& rows) {
    ASSERT_EQ(list.count, static_cast<int32_t>(rows.size()));
    for (size_t k = 0; k < rows.size(); ++k) {
        EXPECT_EQ(list.names[k], QString::fromLatin1(rows[k].name)) << "row " << k;
        EXPECT_EQ(list.amounts[k], Amount(rows[k].amount)) << "row " << k;
    }
}

}  // namespace statements_test
