#pragma once
// Turns a worksheet plan into an Excel 2.1 file through the shared worksheet writer. Every
// export checks the writer's results: a worksheet that could not be written whole is
// reported as a file error and leaves no half file behind.
#include "accounting/files/ExportSave.h"
#include "accounting/ledgers/outputs/WorksheetPlan.h"
#include <QByteArray>
#include <QString>

class ExcelFile;

// The set-up every report uses (no grid lines, half-inch margins, the four fonts, the column
// widths, header and footer) and then the cells, on a file that CreateFile has opened. The
// first failure of the writer, 0 when none.
int16_t WriteWorksheetPlan(ExcelFile& file, const WorksheetPlan& plan);

// The worksheet's bytes; throws RuntimeError with the writer's error number when it failed,
// and error 6 for a cell before the first row or column or beyond column 256. A plan with more
// rows than the file counts (65,536) or a page header longer than its record holds throws
// ExportRefused before anything is written. A text with a character the code page keeps not
// (CodePage::Keeps) throws ExportLoses naming it, unless `loss` accepts it.
QByteArray WorksheetBytes(const WorksheetPlan& plan, CharacterLoss loss = CharacterLoss::Refused);

// Writes the worksheet to `path` atomically; throws RuntimeError on any failure.
void SaveWorksheet(const QString& path, const WorksheetPlan& plan, CharacterLoss loss = CharacterLoss::Refused);
