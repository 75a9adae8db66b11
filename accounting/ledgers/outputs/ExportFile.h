#pragma once
// What one export writes: a text file (bytes of the code page, or UTF-8 where the code page
// lacks a character), an HTML page or a worksheet. The report
// builders choose the content by the dialog's file type; SaveExportFile writes it.
#include "accounting/ledgers/outputs/WorksheetPlan.h"
#include <QString>

struct ExportFile {
    bool isWorksheet = false;
    QString text;        // the whole text file, line ends included
    WorksheetPlan sheet;
    bool isHtml = false;  // the text is an HTML page, which names its character set

    static ExportFile Text(QString text) { return {false, std::move(text), {}}; }
    static ExportFile Html(QString page) { return {false, std::move(page), {}, true}; }
    static ExportFile Worksheet(WorksheetPlan plan) { return {true, {}, std::move(plan)}; }
};

// Writes atomically; throws RuntimeError with the file error on any failure.
void SaveExportFile(const QString& path, const ExportFile& file);
