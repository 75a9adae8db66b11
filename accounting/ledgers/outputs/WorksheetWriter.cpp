#include "accounting/ledgers/outputs/WorksheetWriter.h"

#include "accounting/files/ExportSave.h"
#include "common/RuntimeError.h"
#include "platform/CodePage.h"
#include "controls/ExcelFile.h"

#include <QDir>
#include <QLocale>
#include <QStringList>
#include <algorithm>
#include <QFile>
#include <QTemporaryFile>

namespace {
constexpr double MarginInches = 0.5;
constexpr int16_t FontPoints = 9;
// Plain, bold, underlined, bold italic: cells choose them as 0, 64, 128 and 192.
constexpr int FontFormats[] = {0, 1, 4, 3};
constexpr int16_t Ok = 0;
constexpr int32_t LabelCell = 2;
// The record's row field counts 65,536 rows; a later row would wrap onto the first ones.
constexpr int LastWorksheetRow = 65536;
constexpr int LastWorksheetColumn = 256;

// Bytes of a page header or footer record, where an "&" is written twice.
constexpr int HeaderBytes = 255;

QString Counted(qsizetype n)
{
    // Grouped as the program's own messages are, whatever the system's locale.
    return QLocale(QLocale::English, QLocale::UnitedStates).toString(static_cast<qlonglong>(n));
}

// What the format cannot hold is said before anything is written, with what to do instead; a
// report never places a cell before the first row or column, nor past the last column.
void RefuseWhatTheSheetCannotHold(const WorksheetPlan& plan)
{
    int lastRow = 0;
    for (const WorksheetCell& cell : plan.cells) {
        if (cell.row < 1 || cell.column < 1 || cell.column > LastWorksheetColumn)
            throw RuntimeError(RuntimeErrorNumber::Overflow,
                               QStringLiteral("cell %1,%2").arg(cell.row).arg(cell.column));
        lastRow = std::max(lastRow, cell.row);
    }
    if (lastRow > LastWorksheetRow)
        throw ExportRefused(QStringLiteral("The worksheet holds at most %1 rows and this export needs %2; "
                                           "export as CSV.")
                                .arg(Counted(LastWorksheetRow), Counted(lastRow)));
    const qsizetype headerBytes = CodePage::Encode(plan.headerFooter).size() + plan.headerFooter.count(u'&');
    if (headerBytes > HeaderBytes)
        throw ExportRefused(QStringLiteral("The worksheet's page header holds at most %1 characters (an \"&\" "
                                           "counts twice) and the business name needs %2; shorten the business "
                                           "name or export as CSV.")
                                .arg(Counted(HeaderBytes), Counted(headerBytes)));
}
constexpr int NamedLosses = 5;

// The texts a worksheet would not keep whole, each once, in the order they are written.
QStringList TextsNotKept(const WorksheetPlan& plan)
{
    QStringList lost;
    const auto check = [&lost](const QString& text) {
        if (!CodePage::Keeps(text) && !lost.contains(text))
            lost << text;
    };
    check(plan.headerFooter);
    for (const WorksheetCell& cell : plan.cells)
        check(cell.text);
    return lost;
}

// The user is told which texts would change and where they are kept, before anything is
// written; only a Yes writes the worksheet with stand-ins for those characters.
void AskBeforeCharactersAreLost(const WorksheetPlan& plan, CharacterLoss loss)
{
    if (loss == CharacterLoss::Accepted)
        return;
    const QStringList lost = TextsNotKept(plan);
    if (lost.isEmpty())
        return;
    QStringList named;
    for (qsizetype i = 0; i < lost.size() && i < NamedLosses; ++i)
        named << QStringLiteral("\"%1\"").arg(lost[i]);
    QString list = named.join(QStringLiteral(", "));
    if (lost.size() > NamedLosses)
        list += QStringLiteral(" and %1 more").arg(Counted(lost.size() - NamedLosses));
    throw ExportLoses(QStringLiteral("An Excel 2.1 worksheet cannot hold every character of %1. "
                                     "A CSV or HTML export keeps them.\n\n"
                                     "Save the worksheet anyway, with those characters written without "
                                     "their accents, or as \"?\" where they have none?")
                          .arg(list));
}
}  // namespace

int16_t WriteWorksheetPlan(ExcelFile& file, const WorksheetPlan& plan)
{
    file.PrintGridLines(false);
    for (const int margin : {ExcelFile::TopMargin, ExcelFile::LeftMargin, ExcelFile::RightMargin,
                             ExcelFile::BottomMargin})
        file.SetMargin(margin, MarginInches);
    for (const int format : FontFormats)
        file.SetFont(plan.fontName, FontPoints, format);
    for (const WorksheetColumn& column : plan.columns)
        file.SetColumnWidth(column.column, column.column, column.width);
    file.SetHeader(plan.headerFooter);
    file.SetFooter(plan.headerFooter);
    for (const WorksheetCell& cell : plan.cells)
        file.WriteValue(LabelCell, cell.font, cell.alignment, cell.locked, cell.row, cell.column,
                        cell.text);
    return file.FirstFailure();
}

QByteArray WorksheetBytes(const WorksheetPlan& plan, CharacterLoss loss)
{
    RefuseWhatTheSheetCannotHold(plan);
    AskBeforeCharactersAreLost(plan, loss);
    // The shared writer writes only to files; the worksheet is built in a scratch file and
    // then saved like every other export.
    QTemporaryFile scratch(QDir::tempPath() + QStringLiteral("/worksheet-XXXXXX.xls"));
    if (!scratch.open())
        throw RuntimeError(RuntimeErrorNumber::PermissionDenied, scratch.errorString());
    scratch.close();

    int16_t status = Ok;
    {
        ExcelFile file;
        status = file.CreateFile(scratch.fileName());
        if (status == Ok)
            status = WriteWorksheetPlan(file, plan);
        const int16_t closed = file.IsOpen() ? file.CloseFile() : Ok;
        if (status == Ok)
            status = closed;
    }
    if (status != Ok)
        throw RuntimeError(status, scratch.fileName());

    QFile written(scratch.fileName());
    if (!written.open(QIODevice::ReadOnly))
        throw RuntimeError(RuntimeErrorNumber::PathFileAccess, written.errorString());
    return written.readAll();
}

void SaveWorksheet(const QString& path, const WorksheetPlan& plan, CharacterLoss loss)
{
    SaveExportBytes(path, WorksheetBytes(plan, loss));
}
