// The save step every export shares: the final name, the atomic write, and failures shown as
// file errors with nothing half-written left behind.
#include "BiffReader.h"

#include "accounting/files/ExportSave.h"
#include "accounting/ledgers/outputs/ExportFile.h"
#include "accounting/ledgers/outputs/WorksheetWriter.h"
#include "common/RuntimeError.h"
#include "platform/ScriptedPrompt.h"
#include "tests/support/FileSizeLimit.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A file that cannot be opened reads as empty bytes.
QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The plan is one bold, locked title plus rows 2-399 of 200 characters each, which is far more
// than the 100-byte limit used below.
WorksheetPlan SmallPlan()
{
    WorksheetPlan plan;
    plan.fontName = QStringLiteral("Arial");
    plan.headerFooter = QStringLiteral("Acme");
    plan.AddColumnsInPixels({500, 100}, 15.0);
    plan.AddCell(1, 1, CellFont::Bold, CellAlign::Left, CellLocked, QStringLiteral("Title"));
    for (int row = 2; row < 400; ++row)
        plan.AddCell(row, 1, CellFont::Plain, CellAlign::Left, 0, QString(200, u'x'));
    return plan;
}

// The chosen type takes the place of another type's extension; typed or not, its own extension
// gives the same file, and any other dot is part of the name.
TEST(ExportSave, FinalNameTakesTheChosenTypeInPlaceOfAnotherTypesExtension)
{
    const std::pair<const char*, const char*> cases[] = {
        {"May.txt", "May.csv"},
        {"journal.backup.xls", "journal.backup.csv"},
        {"noext", "noext.csv"},
        {"/data/v1.2/report", "/data/v1.2/report.csv"},
        {"q1.2024", "q1.2024.csv"},
        {"q1.2024.csv", "q1.2024.csv"},
        {"May.CSV", "May.CSV"},
    };
    // The dot in "v1.2" sits in a directory, and "2024" is no export type, so both stay. "May.CSV"
    // shows that matching the type's own extension ignores case.
    for (const auto& [chosen, expected] : cases)
        EXPECT_EQ(ExportFileName(chosen, "csv"), expected);
}

TEST(ExportSave, WorksheetReadsBackAsItsPlan)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("sheet.xls");
    SaveExportFile(path, ExportFile::Worksheet(SmallPlan()));
    const BiffSheet sheet = ReadBiff(ReadAll(path));
    ASSERT_TRUE(sheet.wellFormed);
    EXPECT_EQ(sheet.gridLines, 0);
    EXPECT_EQ(sheet.margins, (std::vector<std::pair<int, double>>{{40, 0.5}, {38, 0.5}, {39, 0.5}, {41, 0.5}}));
    ASSERT_EQ(sheet.fonts.size(), 4u);
    EXPECT_EQ(sheet.fonts[1].format, 1);
    EXPECT_EQ(sheet.fonts[2].format, 4);
    EXPECT_EQ(sheet.fonts[2].height, 9);
    // Column widths of 500 and 100 pixels come back as widths 62 and 12.
    EXPECT_EQ(sheet.columnWidths, (std::vector<std::pair<int, int>>{{1, 62}, {2, 12}}));
    EXPECT_EQ(sheet.header, "Acme");
    EXPECT_EQ(sheet.footer, "Acme");
    // There are 399 labels: the title plus the 398 filler rows.
    EXPECT_EQ(sheet.labels.size(), 399u);
    EXPECT_EQ(sheet.Label(1, 1)->locked, 64);
}

TEST(ExportSave, AFullDiskReportsTheFileErrorAndKeepsTheOldFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("sheet.xls");
    SaveExportText(path, QStringLiteral("old"));
    ScriptedPrompt prompt;
    // Each kind of export, in one write the file's buffer holds and in one larger than it.
    const ExportFile exports[] = {
        ExportFile::Worksheet(SmallPlan()),
        ExportFile::Text(QString(200, u'y')),
        ExportFile::Text(QString(20000, u'y')),
        ExportFile::Rtf(QStringLiteral("{\\rtf1 ") + QString(200, u'y') + u'}'),
        ExportFile::Rtf(QStringLiteral("{\\rtf1 ") + QString(20000, u'y') + u'}'),
        ExportFile::Html(QStringLiteral("<html>") + QString(200, u'y')),
        ExportFile::Html(QStringLiteral("<html>") + QString(20000, u'y')),
    };
    {
        // The limit lives in its own scope, so it is lifted before the checks that read the file
        // back.
        const FileSizeLimit limit(100);
        for (const ExportFile& file : exports)
            EXPECT_FALSE(RunReportingFileErrors(prompt, [&] { SaveExportFile(path, file); }));
    }
    // Each of the seven exports reports the same message exactly once.
    EXPECT_EQ(prompt.MessageTexts(), QStringList(std::size(exports), QStringLiteral("The current drive is full")));
    EXPECT_EQ(ReadAll(path), "old");
    // Hidden files are listed too, so a leftover temporary file from the write would make this
    // fail.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList({"sheet.xls"}));
}

TEST(ExportSave, AWorksheetTheWriterRefusesLeavesNoFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("sheet.xls");
    WorksheetPlan plan = SmallPlan();
    // The font name is 300 characters long.
    plan.fontName = QString(300, u'F');  // a font name the font record cannot hold
    try {
        SaveWorksheet(path, plan);
        FAIL() << "the refused font was not reported";
    } catch (const RuntimeError& error) {
        EXPECT_EQ(error.Number(), RuntimeErrorNumber::Overflow);
    }
    // The refusal comes before any file exists at the path.
    EXPECT_FALSE(QFile::exists(path));
}

// What the worksheet cannot hold is named with its limit and the way out, before any file is
// written; an old file of that name stays as it was.
TEST(ExportSave, AWorksheetTooLargeForItsFormatSaysTheLimitAndWritesNothing)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("long.xls");
    SaveExportText(path, QStringLiteral("old"));

    WorksheetPlan rows = SmallPlan();
    // Row 65537 is one past the 65,536-row limit the message states.
    rows.AddCell(65537, 1, CellFont::Plain, CellAlign::Left, 0, QStringLiteral("would land on row 1"));
    WorksheetPlan header = SmallPlan();
    // 200 plain characters plus 28 ampersands, each doubled, make 256 bytes, one over the 255
    // limit.
    header.headerFooter = QString(200, u'a') + QString(28, u'&');  // 256 bytes once each "&" is doubled
    ScriptedPrompt prompt;
    EXPECT_FALSE(RunReportingFileErrors(prompt, [&] { SaveExportFile(path, ExportFile::Worksheet(rows)); }));
    EXPECT_FALSE(RunReportingFileErrors(prompt, [&] { SaveExportFile(path, ExportFile::Worksheet(header)); }));
    EXPECT_EQ(prompt.MessageTexts(),
              QStringList({"The worksheet holds at most 65,536 rows and this export needs 65,537; export as CSV.",
                           "The worksheet's page header holds at most 255 characters (an \"&\" counts twice) and the "
                           "business name needs 256; shorten the business name or export as CSV."}));
    EXPECT_EQ(ReadAll(path), "old");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList({"long.xls"}));

    // At the limits the worksheet is written whole.
    rows.cells.back().row = 65536;
    header.headerFooter.chop(1);
    rows.headerFooter = header.headerFooter;
    SaveWorksheet(path, rows);
    const BiffSheet sheet = ReadBiff(ReadAll(path));
    EXPECT_EQ(sheet.Text(65536, 1), "would land on row 1");
    // The saved header stores each "&" doubled.
    EXPECT_EQ(sheet.header, QString(header.headerFooter).replace(u'&', QStringLiteral("&&")));
}

TEST(ExportSave, AReadOnlyTargetIsReportedAndUntouched)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("old.csv");
    SaveExportText(path, QStringLiteral("kept"));
    // Making the file owner-read-only means the save must fail and leave "kept" in place.
    QFile::setPermissions(path, QFileDevice::ReadOwner);
    ScriptedPrompt prompt;
    EXPECT_FALSE(RunReportingFileErrors(prompt, [&] { SaveExportText(path, QStringLiteral("new")); }));
    ASSERT_EQ(prompt.MessageTexts().size(), 1);
    EXPECT_EQ(ReadAll(path), "kept");
    EXPECT_TRUE(RunReportingFileErrors(prompt, [&] { SaveExportText(dir.filePath("new.csv"), QStringLiteral("\u00e9")); }));
    // The written bytes show "é" stored as the single byte 0xE9.
    EXPECT_EQ(ReadAll(dir.filePath("new.csv")), "\xe9");
}

}  // namespace
