#pragma once
// Every output of a balance sheet but the printout: the clipboard's RTF document and TAB
// text (both layouts), the HTML page (e-mail body and ".htm" file, both layouts) and the
// worksheet, which always keeps the working-capital order. All render the sheet's one line
// plan, so they show the same sections, conditions and totals as the window.
#include "accounting/ledgers/outputs/ExportFile.h"
#include "accounting/ledgers/outputs/OutputLocale.h"
#include "accounting/ledgers/outputs/WorksheetPlan.h"
#include "accounting/statements/BalanceSheetPlan.h"
#include "accounting/ledgers/outputs/ReportMail.h"
#include <QString>

class Project;

inline const QString BalanceSheetMailBase = QStringLiteral("BalanceSheet");

QString BalanceSheetRtf(const BalanceSheet& sheet, BalanceSheetLayout layout, const Project& project,
                        const OutputLocale& locale);
QString BalanceSheetTabText(const BalanceSheet& sheet, BalanceSheetLayout layout,
                            const Project& project, const OutputLocale& locale);
QString BalanceSheetHtml(const BalanceSheet& sheet, BalanceSheetLayout layout,
                         const Project& project, const OutputLocale& locale);
WorksheetPlan BalanceSheetWorksheet(const BalanceSheet& sheet, const Project& project,
                                    const OutputLocale& locale);
QString BalanceSheetMailSubject(const BalanceSheet& sheet, const Project& project,
                                const OutputLocale& locale);

ReportMail BalanceSheetMail(const BalanceSheet& sheet, BalanceSheetLayout layout,
                            const Project& project, const OutputLocale& locale);

// "rtf", "htm" (the page and CR LF), any other type the worksheet; case-sensitive.
ExportFile BalanceSheetExportFile(const QString& fileTypeExt, const BalanceSheet& sheet,
                                  BalanceSheetLayout layout, const Project& project,
                                  const OutputLocale& locale);
