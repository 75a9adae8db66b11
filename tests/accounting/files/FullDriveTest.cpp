#include "SmallProject.h"

#include "accounting/files/BinaryProjectFile.h"
#include "accounting/files/CsvProjectExport.h"
#include "accounting/files/ExportSave.h"
#include "accounting/files/LegacyExport.h"
#include "accounting/files/MailDraft.h"
#include "accounting/files/TextProjectFile.h"
#include "accounting/model/ReportFileError.h"
#include "common/RuntimeError.h"
#include "platform/ShellOpen.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

#include "tests/support/FileBytes.h"
#include "tests/support/FileSizeLimit.h"

namespace {

// The small project, or the same with 600 lines of long notes: every save and export of it
// is one write of tens of thousands of bytes, which a filling drive takes only part of.
Project ProjectOfSize(bool large)
{
    Project project = SmallProject();
    if (!large)
        return project;
    std::vector<JournalLine> lines;
    for (int i = 0; i < 600; ++i) {
        JournalLine line = project.JournalLines[static_cast<size_t>(i % 8)];
        line.Notes = QStringLiteral("Delivery %1 of the month, paid in full").arg(i);
        lines.push_back(line);
    }
    lines.resize(lines.size() + 2);  // the journal's spare lines
    project.JournalLines = lines;
    project.LastLine = 599;
    return project;
}

// A report's text as long as the project's.
QString ReportText(const Project& project)
{
    ProgressCounters counters;
    ProgressHook progress(counters);
    return QString::fromLatin1(CsvProjectBytes(project, SmallProjectLocale(), progress));
}

struct SaveKind {
    const char* name;
    const char* fileName;
    std::function<void(const QString& path, Project& project)> save;
};

const SaveKind SaveKinds[] = {
    {"project", "books.cvn",
     [](const QString& path, Project& project) {
         ProgressCounters counters;
         ProgressHook progress(counters);
         WriteBinaryProject(path, project, progress);
     }},
    {"text project", "books.txt",
     [](const QString& path, Project& project) {
         ProgressCounters counters;
         ProgressHook progress(counters);
         WriteTextProject(path, project, SmallProjectCaption, progress);
     }},
    {"CSV project", "books.csv",
     [](const QString& path, Project& project) {
         ProgressCounters counters;
         ProgressHook progress(counters);
         WriteCsvProject(path, project, SmallProjectLocale(), progress);
     }},
    {"legacy export", "books.QXA",
     [](const QString& path, Project& project) {
         ProgressCounters counters;
         ProgressHook progress(counters);
         WriteLegacyExport(path, project, progress);
     }},
    {"report CSV", "report.csv",
     [](const QString& path, Project& project) { SaveExportText(path, ReportText(project)); }},
    {"report RTF", "report.rtf",
     [](const QString& path, Project& project) {
         SaveExportRtf(path, QStringLiteral("{\\rtf1 ") + ReportText(project) + u'}');
     }},
    {"report HTML", "report.htm",
     [](const QString& path, Project& project) {
         SaveExportHtml(path, QStringLiteral("<html>") + ReportText(project) + QStringLiteral("</html>"));
     }},
};

}  // namespace

// A drive that fills during any save or export is told as a full drive, whether the file goes
// out in one write larger than the toolkit's buffer or in one it holds first; the file the
// save would have replaced is left byte for byte, and no temporary file is left beside it.
TEST(FullDrive, EverySaveAndExportSaysTheDriveIsFullAndKeepsTheOldFile)
{
    const QByteArray old = "the file as it was before the save";
    for (const bool large : {false, true}) {
        for (const SaveKind& kind : SaveKinds) {
            SCOPED_TRACE(std::string(kind.name) + (large ? ", one large write" : ", one small write"));
            QTemporaryDir dir;
            ASSERT_TRUE(dir.isValid());
            const QString path = dir.filePath(QString::fromLatin1(kind.fileName));
            {
                QFile file(path);
                ASSERT_TRUE(file.open(QIODevice::WriteOnly));
                file.write(old);
            }
            Project project = ProjectOfSize(large);
            // The whole file is written once with room to spare: it is larger than the room
            // the full drive leaves, and the large project's in one write past the buffer.
            {
                QTemporaryDir measure;
                const QString measured = measure.filePath(QString::fromLatin1(kind.fileName));
                kind.save(measured, project);
                const qint64 size = QFile(measured).size();
                ASSERT_GT(size, 200);
                if (large)
                    ASSERT_GT(size, 20000);
            }
            int number = 0;
            {
                const FileSizeLimit roomLeft(100);
                try {
                    kind.save(path, project);
                } catch (const RuntimeError& error) {
                    number = error.Number();
                }
            }
            EXPECT_EQ(FileErrorMessage(number), QStringLiteral("The current drive is full"));
            EXPECT_EQ(FileBytes(path), old);
            EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
                      QStringList{QString::fromLatin1(kind.fileName)});
        }
    }
}

// A mail draft cut short by a full drive is taken away, not handed to the mail program, and its
// failure carries the drive-full number.
TEST(FullDrive, AMailDraftCutShortIsRemovedWithTheDriveFullNumber)
{
    for (const int length : {100, 20000}) {
        SCOPED_TRACE(length);
        QTemporaryDir dir;
        RecordingShellOpen shell;
        int number = 0;
        {
            const FileSizeLimit roomLeft(50);
            try {
                ComposeMailDraft(QStringLiteral("TrialBalance"), QString(length, u'x'), QStringLiteral("s"),
                                 MailDraftTarget{dir.path(), {}, &shell});
            } catch (const RuntimeError& error) {
                number = error.Number();
            }
        }
        EXPECT_EQ(number, RuntimeErrorNumber::DiskFull);
        EXPECT_TRUE(shell.opened.isEmpty());
        EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
    }
}
