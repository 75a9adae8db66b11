// Every single-byte export of the statements in the locales whose figures or names reach past
// the code page: read back by readers of their own (Python's codecs, the tests' RTF reader,
// the worksheet's records), each file gives the text the window showed, with a code-page
// look-alike only where it reads the same, or the export said what it could not keep.
#include "BiffReader.h"
#include "PythonCodecs.h"
#include "ReportProject.h"
#include "RtfTokens.h"

#include "accounting/files/ExportSave.h"
#include "accounting/ledgers/outputs/ExportFile.h"
#include "accounting/statements/outputs/BalanceSheetOutputs.h"
#include "accounting/statements/outputs/TrialBalanceOutputs.h"
#include "platform/ScriptedPrompt.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace single_byte_exports_test {

namespace {

struct LocaleCase {
    const char* locale;
    char16_t group;    // the locale's thousands separator, as the window groups figures
    char16_t decimal;
    const char16_t* name;  // an account name typed in that language
    bool codePageKeepsName;
};

// The export types a window offers beside the worksheet: the question names those that keep every character.
const QStringList Offered{QStringLiteral("*.xls"), QStringLiteral("*.csv"), QStringLiteral("*.htm")};

const LocaleCase Cases[] = {
    {"fr_FR", u'\u202F', u',', u"Cr\u00e9dit \u00c9pargne \u0152uvres", true},
    {"fr_FR", u' ', u',', u"Caisse d'\u00e9pargne", true},
    {"fr_FR", u'\u2009', u',', u"Fournisseurs \u00e0 payer", true},
    {"sv_SE", u'\u00A0', u',', u"\u00c5terb\u00e4ring Skatteverket", true},
    {"sv_SE", u'\u202F', u',', u"L\u00f6ner och \u00e5terf\u00f6ring", true},
    {"hu_HU", u'\u00A0', u',', u"\u0150r\u00fcl\u0151 Bev\u00e9tel", false},
    {"hu_HU", u'.', u',', u"K\u00e9szp\u00e9nz", true},
    {"de_DE", u'.', u',', u"Gro\u00dfh\u00e4ndler M\u00fcller", true},
    {"pl_PL", u'\u00A0', u',', u"Zak\u0142ady \u0141\u00f3d\u017a", false},
    {"pl_PL", u'\u2007', u',', u"Ksi\u0119gowo\u015b\u0107", false},
    {"ja_JP", u',', u'.', u"\u58f2\u4e0a\u9ad8 \u6771\u4eac", false},
};

// What the reader gives for a character the code page keeps only by its look-alike.
QChar ReadBack(char16_t c)
{
    return c == u'\u202F' || c == u'\u2009' || c == u'\u2007' ? QChar(u'\u00A0') : QChar(c);
}

QString Describe(const LocaleCase& c)
{
    return QStringLiteral("%1 U+%2 %3").arg(QString::fromLatin1(c.locale)).arg(int(c.group), 4, 16, QChar(u'0'))
        .arg(QString::fromUtf16(c.name));
}

QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class SingleByteExports : public ::testing::TestWithParam<LocaleCase> {
protected:
    void SetUp() override
    {
        const LocaleCase& c = GetParam();
        locale.language = QLocale(QString::fromLatin1(c.locale));
        locale.numbers.GroupSeparator = QChar(c.group);
        locale.numbers.DecimalSeparator = QChar(c.decimal);
        name = QString::fromUtf16(c.name);
        project.Chart.SetAccountName(0, name);  // the bank: 7,266.00 on both statements
        amount = QStringLiteral("7") + QChar(c.group) + QStringLiteral("266") + QChar(c.decimal) + QStringLiteral("00");
        amountRead = QStringLiteral("7") + ReadBack(c.group) + QStringLiteral("266") + QChar(c.decimal) +
                     QStringLiteral("00");
    }

    // Each statement that shows the bank, as its export of that type.
    std::vector<ExportFile> Exports(const QString& type) const
    {
        return {TrialBalanceExportFile(type, BuildTrialBalance(project, {ReportDate(), false}), project, locale),
                BalanceSheetExportFile(type, BuildBalanceSheet(project, {ReportDate(), false}),
                                       BalanceSheetLayout::AssetsFirst, project, locale)};
    }

    QByteArray Saved(const ExportFile& file, const QString& type)
    {
        const QString path = dir.filePath(QStringLiteral("out.") + type);
        QFile::remove(path);
        SaveExportFile(path, file);
        return ReadAll(path);
    }

    Project project = ReportProject();
    OutputLocale locale = ReportLocale();
    QString name;
    QString amount;      // as the window shows it
    QString amountRead;  // as a reader of the code page's bytes reads it
    QTemporaryDir dir;
};

TEST_P(SingleByteExports, RtfIsSevenBitWithEveryCharacterEscaped)
{
    for (const ExportFile& file : Exports(QStringLiteral("rtf"))) {
        const QByteArray bytes = Saved(file, QStringLiteral("rtf"));
        ASSERT_TRUE(bytes.startsWith("{\\rtf1\\ansi\\ansicpg1252")) << Describe(GetParam()).toStdString();
        for (const char byte : bytes)
            ASSERT_LT(static_cast<unsigned char>(byte), 0x80) << Describe(GetParam()).toStdString();
        const RtfRead read = ReadRtfText(bytes);
        EXPECT_TRUE(read.wellFormed);
        EXPECT_TRUE(read.text.contains(name)) << read.text.toStdString();
        EXPECT_TRUE(read.text.contains(amountRead)) << read.text.toStdString();
    }
}

// CSV and HTML stay in the code page while it keeps every character, and switch to UTF-8, which
// keeps them all as typed, for a name it does not keep.
TEST_P(SingleByteExports, CsvAndHtmlReadBackAsShownInTheirDeclaredEncoding)
{
    const bool codePage = GetParam().codePageKeepsName;
    QList<std::pair<QByteArray, QString>> files;
    for (const QString type : {QStringLiteral("csv"), QStringLiteral("htm")}) {
        for (const ExportFile& file : Exports(type)) {
            if (file.isRtf || file.isWorksheet)
                continue;  // the balance sheet has no CSV form of its own
            const QByteArray bytes = Saved(file, type);
            if (file.isHtml) {
                EXPECT_EQ(bytes.contains("<meta charset=\"utf-8\">"), !codePage) << Describe(GetParam()).toStdString();
                files.push_back({bytes, codePage ? QStringLiteral("cp1252") : QStringLiteral("utf-8")});
            } else {
                EXPECT_EQ(bytes.startsWith("\xEF\xBB\xBF"), !codePage) << Describe(GetParam()).toStdString();
                files.push_back({bytes, codePage ? QStringLiteral("cp1252") : QStringLiteral("utf-8-sig")});
            }
        }
    }
    ASSERT_EQ(files.size(), 3);
    for (const std::optional<QString>& text : PythonDecoded(files)) {
        ASSERT_TRUE(text) << Describe(GetParam()).toStdString();
        EXPECT_TRUE(text->contains(name)) << text->toStdString();
        EXPECT_TRUE(text->contains(codePage ? amountRead : amount)) << text->toStdString();
    }
}

// The worksheet holds the code page only: its labels read back as shown, or the export names
// the name it would change before writing anything, and writes only when the user goes on.
TEST_P(SingleByteExports, WorksheetReadsBackAsShownOrAsksBeforeWriting)
{
    const bool codePage = GetParam().codePageKeepsName;
    QList<std::pair<QByteArray, QString>> sheets;
    for (const ExportFile& file : Exports(QStringLiteral("xls"))) {
        const QString path = dir.filePath(QStringLiteral("out.xls"));
        QFile::remove(path);
        ScriptedPrompt prompt;
        prompt.QueueAnswer(MessageAnswer::No);
        EXPECT_TRUE(RunReportingFileErrors(prompt, [&] {
            SaveAskingBeforeLoss(prompt, Offered, [&](CharacterLoss loss) { SaveExportFile(path, file, loss); });
        }));
        if (!codePage) {
            ASSERT_EQ(prompt.Messages().size(), 1);
            EXPECT_TRUE(prompt.Messages()[0].text.contains(QStringLiteral("\"") + name + QStringLiteral("\"")));
            EXPECT_TRUE(prompt.Messages()[0].text.contains(QStringLiteral(" A CSV or HTML export keeps them.")));
            EXPECT_EQ(prompt.Messages()[0].buttons, MessageButtons::YesNoDefaultNo);
            EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).filter(QStringLiteral("xls")), QStringList());

            prompt.QueueAnswer(MessageAnswer::Yes);
            SaveAskingBeforeLoss(prompt, Offered, [&](CharacterLoss loss) { SaveExportFile(path, file, loss); });
        } else {
            EXPECT_TRUE(prompt.Messages().isEmpty()) << prompt.MessageTexts().join(u'\n').toStdString();
        }
        const BiffSheet sheet = ReadBiff(ReadAll(path));
        ASSERT_TRUE(sheet.wellFormed) << Describe(GetParam()).toStdString();
        // The labels, a line each: no label holds a line end.
        QByteArray joined;
        for (const BiffLabel& label : sheet.labels)
            joined += label.bytes + '\n';
        // A letter the user let go is written without its accents, or as "?" where it has none,
        // never as its code point.
        EXPECT_FALSE(joined.contains("[U+"));
        if (codePage)
            EXPECT_FALSE(joined.contains('?'));
        sheets.push_back({joined, QStringLiteral("cp1252")});
    }
    ASSERT_EQ(sheets.size(), 2);
    for (const std::optional<QString>& text : PythonDecoded(sheets)) {
        ASSERT_TRUE(text) << Describe(GetParam()).toStdString();
        const QStringList labels = text->split(u'\n');
        EXPECT_TRUE(labels.contains(amountRead)) << labels.join(u'|').toStdString();
        EXPECT_EQ(labels.contains(name), codePage) << labels.join(u'|').toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Locales, SingleByteExports, ::testing::ValuesIn(Cases));

}  // namespace

}  // namespace single_byte_exports_test
