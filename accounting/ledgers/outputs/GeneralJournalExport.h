#pragma once
// The general journal listing as a file: the CSV text and the worksheet plan of the lines a
// selection lists, in listing order.
#include "accounting/ledgers/JournalSelection.h"
#include "accounting/ledgers/outputs/ExportFile.h"
#include "accounting/ledgers/outputs/OutputLocale.h"
#include "accounting/ledgers/outputs/WorksheetPlan.h"
#include <QString>

class Project;

QString GeneralJournalCsv(const JournalSelection& listing, const Project& project,
                          const OutputLocale& locale);
// Each entry's note row carries " / " and the entry's own ID (from its first debit line with
// an ID); the pending ID starts afresh with every export and every entry.
WorksheetPlan GeneralJournalWorksheet(const JournalSelection& listing, const Project& project,
                                      const OutputLocale& locale);

// Exactly "csv" writes the CSV text; any other type the worksheet.
ExportFile GeneralJournalExportFile(const QString& fileTypeExt, const JournalSelection& listing,
                                    const Project& project, const OutputLocale& locale);
