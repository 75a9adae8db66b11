#pragma once
// What one export writes: a text file (bytes of the code page) or a worksheet. The report
// builders choose the content by the dialog's file type; SaveExportFile writes it.
#include "accounting/ledgers/outputs/WorksheetPlan.h"
#include <QString>

struct ExportFile {
    bool isWorksheet = false;
    QString text;        // the whole text file, line ends included
    WorksheetPlan sheet;

    static ExportFile Text(QString text) { return {false, std::move(text), {}}; }
    static ExportFile Worksheet(WorksheetPlan plan) { return {true, {}, std::move(plan)}; }
};

// Writes atomically; throws RuntimeError with the file error on any failure.
void SaveExportFile(const QString& path, const ExportFile& file);
