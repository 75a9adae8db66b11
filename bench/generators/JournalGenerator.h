#pragma once
// Test data of realistic size for the benchmarks: a journal of N lines of balanced entries
// and a chart of many accounts.
#include "accounting/model/Project.h"

#include <cstdint>

// Replaces the project's journal by `lineCount` lines (at least 2) of balanced entries of
// 2 to 6 lines, debit lines first, posted to the accounts of the project's chart (folios
// above 0), dated in order over `years` years from 1 January 2019, with sequential IDs and
// notes of everyday length; the array keeps the spare room an opened journal has.
// NextEntryNumber follows the last ID. The same seed gives the same journal.
void GenerateJournal(Project& project, int32_t lineCount, uint32_t seed = 1, int years = 5);

// Replaces the chart by `accountCount` accounts with distinct folios (main accounts with a
// few sub-accounts each) and distinct names, in chart order.
void GenerateChart(ChartOfAccounts& chart, int accountCount, uint32_t seed = 1);
