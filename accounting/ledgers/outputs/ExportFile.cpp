/*
 * Sends an export to the writer for its kind, testing worksheet, then RTF, then HTML; any other
 * file is saved as text.
 */
#include "accounting/ledgers/outputs/ExportFile.h"

#include "accounting/files/ExportSave.h"
#include "accounting/ledgers/outputs/WorksheetWriter.h"

void SaveExportFile(const QString& path, const ExportFile& file, CharacterLoss loss)
{
    if (file.isWorksheet)
        SaveWorksheet(path, file.sheet, loss);
    else if (file.isRtf)
        SaveExportRtf(path, file.text);
    else if (file.isHtml)
        SaveExportHtml(path, file.text);
    else
        SaveExportText(path, file.text);
}
