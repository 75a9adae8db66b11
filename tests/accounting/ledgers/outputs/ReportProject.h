#pragma once
// The small project every report output golden file describes: a compound entry, a
// sub-account, accented names and a "," in an entry ID, with accounts of every section.
#include "accounting/ledgers/outputs/OutputLocale.h"
#include "accounting/ledgers/outputs/WorksheetPlan.h"
#include "accounting/model/Project.h"
#include <QByteArray>
#include <QString>
#include <string>

Project ReportProject();
// The report project with its opening capital and its sale at 450,000,000,000,000: amounts
// and totals of 21 and 22 characters.
Project HugeReportProject();
// Point decimals, comma grouping, English month names, 15 twips per pixel, issued on
// 3 April 2017.
OutputLocale ReportLocale();
// Lines dated 31 March 2017 and before count.
DateSerial ReportDate();
DateSerial ReportStartDate();  // 1 March 2017

// Compares `bytes` with tests/fixtures/outputs/<name>; with SUITE_UPDATE_GOLDEN=1 in the
// environment the fixture is written instead. Returns an empty text when they are equal,
// else a description of the first difference.
QString GoldenDifference(const QString& name, const QByteArray& bytes);
QByteArray GoldenBytes(const QString& name);

// Python's html.parser over the page: its text content, or "ERROR ..." when the parser
// raised. Tags the parser saw are listed after "TAGS:" so tests can check none was injected.
QString HtmlParsed(const QString& page);
// The text that unrtf reads from the document; "" when unrtf fails.
QString RtfReadBack(const QByteArray& rtf);

// "" when every right-aligned text of the worksheet (its amounts) fits its column with a
// character to spare; else the first one a spreadsheet would cut.
std::string AmountCutInWorksheet(const WorksheetPlan& plan);
