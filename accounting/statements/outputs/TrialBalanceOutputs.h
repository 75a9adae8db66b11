#pragma once
// Every output of a trial balance but the printout: the clipboard's RTF document and TAB
// text, the HTML page (e-mail body and ".htm" file), the CSV text and the worksheet. All
// show the rows whose balance is not zero, in list order, and the same totals row: the debit
// total and the credit total, written when either is not zero, so an unbalanced trial
// balance looks unbalanced in every output.
#include "accounting/ledgers/outputs/ExportFile.h"
#include "accounting/ledgers/outputs/OutputLocale.h"
#include "accounting/ledgers/outputs/WorksheetPlan.h"
#include "accounting/statements/TrialBalance.h"
#include "accounting/ledgers/outputs/ReportMail.h"
#include <QString>

class Project;

inline const QString TrialBalanceMailBase = QStringLiteral("TrialBalance");

QString TrialBalanceRtf(const TrialBalance& tb, const Project& project, const OutputLocale& locale);
QString TrialBalanceTabText(const TrialBalance& tb, const Project& project,
                            const OutputLocale& locale);
QString TrialBalanceCsv(const TrialBalance& tb, const Project& project, const OutputLocale& locale);
QString TrialBalanceHtml(const TrialBalance& tb, const Project& project,
                         const OutputLocale& locale);
WorksheetPlan TrialBalanceWorksheet(const TrialBalance& tb, const Project& project,
                                    const OutputLocale& locale);
QString TrialBalanceMailSubject(const TrialBalance& tb, const Project& project,
                                const OutputLocale& locale);

// The file of the dialog's type, chosen case-sensitively: "rtf", "csv", "htm" (the page and
ReportMail TrialBalanceMail(const TrialBalance& tb, const Project& project, const OutputLocale& locale);

// CR LF), any other type the worksheet.
ExportFile TrialBalanceExportFile(const QString& fileTypeExt, const TrialBalance& tb,
                                  const Project& project, const OutputLocale& locale);
