#include "SmallProject.h"

#include "common/RuntimeError.h"
#include "accounting/files/CsvProjectExport.h"
#include "accounting/files/LegacyExport.h"

#include <QFile>
#include <QLocale>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace exports_test {

namespace {

QByteArray Csv(const Project& project)
{
    ProgressCounters counters;
    ProgressHook progress(counters);
    return CsvProjectBytes(project, SmallProjectLocale(), progress);
}

QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(CsvProjectExport, SmallProjectMatchesTheGoldenFile)
{
    EXPECT_EQ(QString::fromLatin1(Csv(SmallProject())), QString::fromLatin1(Fixture("small.csv")));
}

TEST(CsvProjectExport, DefaultProjectHasEveryAccountAndTheEmptyEntry)
{
    Project project = DefaultProject();
    project.JournalLines[0].EntryDate = project.JournalLines[1].EntryDate = 42799;
    project.DateStyleIndex = 6;
    const QList<QByteArray> lines = Csv(project).split('\n');
    ASSERT_EQ(lines.size(), 1 + 154 + 1 + 2 + 1);  // the last piece follows the final CR LF
    EXPECT_EQ(lines[0], "\r");
    EXPECT_EQ(lines[155], "\r");
    EXPECT_EQ(lines[156], "03/05/2017,1,0,, 0 ,,\r");
    EXPECT_EQ(lines[157], "03/05/2017,1,0,,, 0 ,\r");  // "_" has an empty note part
}

TEST(CsvProjectExport, LineFieldsFollowSideAndIdFilling)
{
    Project project = SmallProject();
    project.JournalLines[0].Side = LineSide::None;
    project.JournalLines[1].EntryId = QStringLiteral("17");
    project.JournalLines[1].EntryId.Set(5, QChar(u'\0'));
    const QList<QByteArray> lines = Csv(project).split('\n');
    EXPECT_EQ(lines[8], "05/03/2017,1,6100,Rent,,,\r");
    EXPECT_EQ(lines[9], "05/03/2017,17,1230.1,Debtors Smith, 234.5 ,,\r");
}

// A name or note the code page keeps only by a look-alike stays in the code page; one it does
// not keep at all switches the whole file to UTF-8 rather than lose it to "?".
TEST(CsvProjectExport, TextsTheCodePageKeepsNotSwitchTheFileToUtf8)
{
    struct Case {
        int line;  // -1: the account name of the first account, else that line's note
        QString text;
        QByteArray expected;  // the line's field as written, or "" for UTF-8 of the text itself
    };
    const Case cases[] = {
        {-1, QStringLiteral("Caisse \u00e9pargne"), "Caisse \xE9pargne"},
        {0, QStringLiteral("Loyer 1\u202F000"), "Loyer 1\xA0" "000"},
        {-1, QStringLiteral("Zak\u0142ady \u0141\u00f3d\u017a"), ""},
        {1, QStringLiteral("\u6771\u4eac"), ""},
    };
    for (const Case& c : cases) {
        Project project = SmallProject();
        if (c.line < 0)
            project.Chart.SetAccountName(0, c.text);
        else
            project.JournalLines[static_cast<size_t>(c.line)].Notes = c.text + u'_';
        const QByteArray bytes = Csv(project);
        if (c.expected.isEmpty()) {
            EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBF")) << c.text.toStdString();
            EXPECT_TRUE(QString::fromUtf8(bytes).contains(c.text)) << c.text.toStdString();
        } else {
            EXPECT_FALSE(bytes.startsWith("\xEF\xBB\xBF")) << c.text.toStdString();
            EXPECT_TRUE(bytes.contains(c.expected)) << bytes.toStdString();
        }
        EXPECT_FALSE(bytes.contains('?')) << c.text.toStdString();
    }
}

// The legacy layout has no other encoding: a look-alike where one reads the same, and never
// "?" in place of a character.
// The texts are in the locale's code page: a Polish name is its Central European bytes, and a
// figure's narrow space its no-break space.
TEST(LegacyExport, TextsAreTheLocalesLettersWithLookAlikes)
{
    LocaleInfo::FromLocale(QLocale(QStringLiteral("pl_PL")));
    Project project = SmallProject();
    project.BusinessName = QStringLiteral("Boulangerie 1\u202F000 \u0141\u00f3d\u017a");
    TextCuts cuts;
    const QByteArray qxa = LegacyQxaBytes(project, cuts);
    EXPECT_TRUE(qxa.contains("Boulangerie 1\xA0" "000 \xA3\xF3" "d\x9F"));
    EXPECT_FALSE(qxa.left(LegacyChartOffset).contains('?'));
}

TEST(LegacyExport, SmallProjectMatchesTheGoldenFiles)
{
    Project project = SmallProject();
    TextCuts cuts;
    const QByteArray qxa = LegacyQxaBytes(project, cuts);
    const QByteArray head = Fixture("small.QXA.head");
    const QByteArray chart = Fixture("small.QXA.chart");
    ASSERT_EQ(qxa.size(), LegacyChartOffset + chart.size());
    EXPECT_EQ(qxa.left(head.size()).toHex(' '), head.toHex(' '));
    EXPECT_EQ(qxa.mid(head.size(), LegacyChartOffset - head.size()).count('\0'), LegacyChartOffset - head.size());
    EXPECT_EQ(qxa.mid(LegacyChartOffset).toHex(' '), chart.toHex(' '));

    ProgressCounters counters;
    ProgressHook progress(counters);
    EXPECT_EQ(LegacyEntBytes(project, progress, cuts).toHex(' '), Fixture("small.ENT").toHex(' '));
    EXPECT_EQ(project.JournalLines[7].ReconcileState, 2);  // written as 0, kept as 2
    EXPECT_FALSE(cuts.Any());
}

TEST(LegacyExport, HeaderRecordsGrowWithTheChart)
{
    TextCuts cuts;
    const Project project = DefaultProject();
    const QByteArray qxa = LegacyQxaBytes(project, cuts);
    // 15 bytes before six records of 33 + 8 x 154 bytes, each ending in its folio array.
    for (int r = 0; r < 6; ++r) {
        const qsizetype array = 15 + r * 1265 + 23;
        EXPECT_EQ(qxa.mid(array, 10).toHex(' '), "01 00 9a 00 00 00 00 00 00 00") << r;
        EXPECT_EQ(qxa.mid(array + 10 + 8 * 153, 8), qxa.mid(LegacyChartOffset + 2 + 8 * 153, 8)) << r;
    }
    EXPECT_EQ(qxa.mid(15 + 6 * 1265, 4).toHex(' '), "00 00 00 00");  // no business name or details
    EXPECT_EQ(qxa.mid(LegacyChartOffset, 2).toHex(' '), "99 00");
}

TEST(LegacyExport, FilesAreWrittenBesideTheBaseNameAndReplacedWhole)
{
    QTemporaryDir dir;
    const QString base = dir.filePath("books");
    Project project = SmallProject();
    project.EntryGroups[9][1].Notes = QStringLiteral("last group");
    ProgressCounters counters;
    ProgressHook progress(counters);
    for (int time = 0; time < 2; ++time)
        WriteLegacyExport(base + ".QXA", project, progress);
    EXPECT_EQ(QFileInfo(base + ".QXA").size(), LegacyChartOffset + Fixture("small.QXA.chart").size());
    EXPECT_EQ(ReadAll(base + ".ENT"), Fixture("small.ENT"));
    EXPECT_FALSE(QFileInfo::exists(base + "01.Grp"));
    EXPECT_EQ(project.EntryGroupBuffer, project.EntryGroups[9]);
}

TEST(LegacyExport, ReadOnlyEntFileFailsAfterACompleteQxaFile)
{
    QTemporaryDir dir;
    const QString base = dir.filePath("books");
    {
        QFile ent(base + ".ENT");
        ASSERT_TRUE(ent.open(QIODevice::WriteOnly));
        ent.write("old");
    }
    QFile::setPermissions(base + ".ENT", QFileDevice::ReadOwner);
    Project project = SmallProject();
    ProgressCounters counters;
    ProgressHook progress(counters);
    try {
        WriteLegacyExport(base + ".QXA", project, progress);
        ADD_FAILURE();
    } catch (const RuntimeError& error) {
        EXPECT_EQ(error.Number(), RuntimeErrorNumber::PathFileAccess);
    }
    EXPECT_EQ(QFileInfo(base + ".QXA").size(), LegacyChartOffset + Fixture("small.QXA.chart").size());
    EXPECT_EQ(ReadAll(base + ".ENT"), QByteArray("old"));
}

}  // namespace

}  // namespace exports_test
