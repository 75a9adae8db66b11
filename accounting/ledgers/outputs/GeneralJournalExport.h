#pragma once
// The general journal listing as a file: the CSV text and the worksheet plan of the lines a
// selection lists, in listing order.
#include "accounting/ledgers/JournalSelection.h"
#include "accounting/ledgers/outputs/ExportFile.h"
#include "accounting/ledgers/outputs/OutputLocale.h"
#include "accounting/ledgers/outputs/WorksheetPlan.h"
#include <QString>
#include <cstdint>

class Project;
class ProgressHook;

// Lines per step of the export's bar: the list's count / 100, halves to even. A list of 50
// lines or fewer gives 0, so that every line after the first steps the bar.
int32_t JournalExportProgressStep(int64_t listCount);

// `progress`, when given, steps before listed line i whenever i has passed ProgressNext.
QString GeneralJournalCsv(const JournalSelection& listing, const Project& project,
                          const OutputLocale& locale, ProgressHook* progress = nullptr);
// Each entry's note row carries " / " and the entry's own ID (from its first debit line with
// an ID); the pending ID starts afresh with every export and every entry.
WorksheetPlan GeneralJournalWorksheet(const JournalSelection& listing, const Project& project,
                                      const OutputLocale& locale, ProgressHook* progress = nullptr);

// Exactly "csv" writes the CSV text; any other type the worksheet.
ExportFile GeneralJournalExportFile(const QString& fileTypeExt, const JournalSelection& listing,
                                    const Project& project, const OutputLocale& locale,
                                    ProgressHook* progress = nullptr);
