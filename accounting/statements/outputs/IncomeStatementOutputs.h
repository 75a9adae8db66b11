#pragma once
// Every output of an income statement but the printout: the clipboard's RTF document and TAB
// text, the HTML page (e-mail body and ".htm" file) and the worksheet, all from the lists and
// totals of one computation.
#include "accounting/ledgers/outputs/ExportFile.h"
#include "accounting/ledgers/outputs/OutputLocale.h"
#include "accounting/ledgers/outputs/WorksheetPlan.h"
#include "accounting/statements/IncomeStatement.h"
#include "accounting/ledgers/outputs/ReportMail.h"
#include <QString>

class Project;

inline const QString IncomeStatementMailBase = QStringLiteral("IncomeStatement");

QString IncomeStatementRtf(const IncomeStatement& is, const Project& project,
                           const OutputLocale& locale);
QString IncomeStatementTabText(const IncomeStatement& is, const Project& project,
                               const OutputLocale& locale);
QString IncomeStatementHtml(const IncomeStatement& is, const Project& project,
                            const OutputLocale& locale);
WorksheetPlan IncomeStatementWorksheet(const IncomeStatement& is, const Project& project,
                                       const OutputLocale& locale);
QString IncomeStatementMailSubject(const IncomeStatement& is, const Project& project,
                                   const OutputLocale& locale);

ReportMail IncomeStatementMail(const IncomeStatement& is, const Project& project,
                               const OutputLocale& locale);

// "rtf", "htm" (the page and CR LF), any other type the worksheet; case-sensitive.
ExportFile IncomeStatementExportFile(const QString& fileTypeExt, const IncomeStatement& is,
                                     const Project& project, const OutputLocale& locale);
