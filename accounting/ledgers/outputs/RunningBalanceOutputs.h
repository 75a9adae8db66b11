#pragma once
// Every output of a running-balance ledger but the printout: the CSV text, the worksheet,
// the HTML page (".htm" file and e-mail body) and the clipboard's TAB text, from the rows as
// they stand (reversed when the window reversed them).
#include "accounting/ledgers/RunningBalanceLedger.h"
#include "accounting/ledgers/outputs/ExportFile.h"
#include "accounting/ledgers/outputs/OutputLocale.h"
#include "accounting/ledgers/outputs/WorksheetPlan.h"
#include "accounting/ledgers/outputs/ReportMail.h"
#include <QString>

class Project;

inline const QString RunningBalanceMailBase = QStringLiteral("AccountLedger");

// What the window's boxes show: the headings repeat them as the user sees them.
struct RunningBalanceBoxes {
    QString account;  // the account combo
    QString folio;    // the folio box; "" when no account is chosen
    QString start;    // the two date boxes
    QString end;
};

QString RunningBalanceCsv(const RunningBalanceLedger& ledger, const RunningBalanceBoxes& boxes,
                          const Project& project, const OutputLocale& locale);
WorksheetPlan RunningBalanceWorksheet(const RunningBalanceLedger& ledger,
                                      const RunningBalanceBoxes& boxes, const Project& project,
                                      const OutputLocale& locale);
// "" when no account is chosen. The holder's details are those of the ledger's own account
// (none when it is not in the chart), whatever the folio box holds now.
QString RunningBalanceHtml(const RunningBalanceLedger& ledger, const RunningBalanceBoxes& boxes,
                           const Project& project, const OutputLocale& locale);
QString RunningBalanceClipboardText(const RunningBalanceLedger& ledger,
                                    const RunningBalanceBoxes& boxes, const Project& project,
                                    const OutputLocale& locale);
QString RunningBalanceMailSubject(const RunningBalanceBoxes& boxes, const Project& project);

// The draft "AccountLedger": the page of the rows as they stand.
ReportMail RunningBalanceMail(const RunningBalanceLedger& ledger, const RunningBalanceBoxes& boxes,
                              const Project& project, const OutputLocale& locale);

// Exactly "csv" the CSV text, exactly "htm" the page and CR LF, any other type the worksheet.
ExportFile RunningBalanceExportFile(const QString& fileTypeExt, const RunningBalanceLedger& ledger,
                                    const RunningBalanceBoxes& boxes, const Project& project,
                                    const OutputLocale& locale);
