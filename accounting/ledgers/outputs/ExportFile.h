#pragma once
// What one export writes: a text file (bytes of the code page, or UTF-8 where the code page
// keeps not every character), an RTF document, an HTML page or a worksheet. The report
// builders choose the content by the dialog's file type; SaveExportFile writes it.
#include "accounting/files/ExportSave.h"
#include "accounting/ledgers/outputs/WorksheetPlan.h"
#include <QString>

struct ExportFile {
    bool isWorksheet = false;
    QString text;        // the whole text file, line ends included
    WorksheetPlan sheet;
    bool isHtml = false;  // the text is an HTML page, which names its character set
    bool isRtf = false;   // the text is an RTF document, which escapes what is not ASCII

    static ExportFile Text(QString text) { return {false, std::move(text), {}}; }
    static ExportFile Html(QString page) { return {false, std::move(page), {}, true}; }
    static ExportFile Rtf(QString document) { return {false, std::move(document), {}, false, true}; }
    static ExportFile Worksheet(WorksheetPlan plan) { return {true, {}, std::move(plan)}; }
};

// Writes atomically; throws RuntimeError with the file error on any failure, and ExportLoses,
// before anything is written, for a worksheet that would lose characters unless `loss` accepts it.
void SaveExportFile(const QString& path, const ExportFile& file, CharacterLoss loss = CharacterLoss::Refused);
