// Every file writer of the project writes the texts typed in the locale's own letters in the
// locale's code page, as another reader of that page (Python's codecs) reads them; and a file
// written in one locale's page and opened and saved in another's keeps every byte.
#include "SmallProject.h"

#include "accounting/files/BinaryProjectFile.h"
#include "accounting/files/CsvProjectExport.h"
#include "accounting/files/ExportSave.h"
#include "accounting/files/LegacyExport.h"
#include "accounting/files/MailDraft.h"
#include "accounting/files/PasswordEncoding.h"
#include "accounting/files/TextProjectFile.h"
#include "platform/CodePage.h"

#include <QBuffer>
#include <QLocale>
#include <QRandomGenerator>
#include <gtest/gtest.h>

#include "tests/support/LocaleLetters.h"
#include "tests/support/PythonCodecs.h"

namespace {

QByteArray WriteBinary(const Project& project, TextCuts* cuts = nullptr)
{
    ProgressCounters counters;
    ProgressHook progress(counters);
    TextCuts local;
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    WriteBinaryProject(buffer, project, progress, cuts ? *cuts : local);
    return bytes;
}

Project ReadBinary(QByteArray bytes)
{
    ProgressCounters counters;
    ProgressHook progress(counters);
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    Project project;
    // The password asked for is the one stored, as the user types it.
    class Host : public QuietProjectHost {
    public:
        std::optional<QString> AskPassword(const QString& stored) override { return stored; }
    } host;
    EXPECT_EQ(ReadBinaryProject(buffer, bytes.size(), project, host, progress), ProjectReadOutcome::Read);
    return project;
}

// The project with the locale's letters in every kind of text the files keep.
Project ProjectTyped(const QString& letters)
{
    Project project = SmallProject();
    project.BusinessName = letters;
    project.BusinessDetails = letters + QStringLiteral("\r\n") + letters;
    project.UserPassword = letters.left(8);
    project.Chart.SetAccountName(1, letters);
    project.JournalLines[0].Notes = letters;
    project.JournalLines[0].EntryId = letters.left(5);
    return project;
}

QByteArray AfterHead(const QByteArray& draft) { return draft.mid(draft.indexOf("\r\n\r\n") + 4); }

QByteArray NamedCharset(const QByteArray& bytes, const QByteArray& before)
{
    const qsizetype at = bytes.indexOf(before);
    if (at < 0)
        return {};
    const qsizetype start = at + before.size();
    qsizetype end = start;
    while (end < bytes.size() && bytes[end] != '"' && bytes[end] != '\r')
        ++end;
    return bytes.mid(start, end - start);
}

QByteArray PasswordBytes(const QString& encoded)
{
    QByteArray bytes;
    QStringList pieces = encoded.split(u':');
    pieces.removeLast();
    for (const QString& piece : pieces)
        bytes += char(int(piece.toDouble() * 2));
    return bytes;
}

}  // namespace

TEST(LocaleCodePageFiles, EveryWritersTextsReadBackByPythonInTheLocalesPage)
{
    // What each locale's writers wrote, read by Python in one run for all of them.
    const char* readers[] = {"text project", "CSV export", "mail draft", "HTML export", "report text", "password"};
    constexpr qsizetype ReaderCount = std::size(readers);
    QList<std::pair<QByteArray, QString>> written;
    QList<std::pair<QString, QString>> typed;
    QList<QByteArray> binaries, journals;
    QList<QString> groupSpaces;
    for (const LocaleLetters& l : LocalesWithLetters) {
        SCOPED_TRACE(l.locale);
        const LocaleInfo locale = LocaleInfo::FromLocale(QLocale(QString::fromLatin1(l.locale)));
        const QString letters = QString::fromUtf16(l.letters);
        const QString codec = CodePage::CodecName();
        const Project project = ProjectTyped(letters);
        ProgressCounters counters;
        ProgressHook progress(counters);
        TextCuts cuts;

        const QByteArray csv = CsvProjectBytes(project, locale, progress);
        const QByteArray draft = MailDraftText(QStringLiteral("<p>") + letters + QStringLiteral("</p>"), letters,
                                               QStringLiteral("Calvorn"));
        const QByteArray html = HtmlPageBytes(QStringLiteral("<html><body>") + letters + QStringLiteral("</body></html>"));
        const QByteArray report = ExportTextBytes(letters + QStringLiteral("\t1\u202F000,00"));
        EXPECT_FALSE(csv.startsWith("\xEF\xBB\xBF"));
        EXPECT_FALSE(report.startsWith("\xEF\xBB\xBF"));
        written << std::pair{TextProjectBytes(project, SmallProjectCaption, progress), codec} << std::pair{csv, codec}
                << std::pair{AfterHead(draft), QString::fromLatin1(NamedCharset(draft, "charset="))}
                << std::pair{html, QString::fromLatin1(NamedCharset(html, "<meta charset=\""))}
                << std::pair{report, codec} << std::pair{PasswordBytes(EncodePassword(letters)), codec};
        typed << std::pair{letters, codec} << std::pair{letters.left(5), codec};
        binaries << WriteBinary(project);
        journals << LegacyEntBytes(project, progress, cuts);
        // The narrow space that groups the figure is the no-break space where the page has one.
        groupSpaces << (CodePage::Holds(u"\u00A0") ? QStringLiteral("\u00A0") : QStringLiteral(" "));

        const Project back = ReadBinary(binaries.back());
        EXPECT_EQ(back.BusinessName, letters);
        EXPECT_EQ(back.BusinessDetails, project.BusinessDetails);
        EXPECT_EQ(back.UserPassword, project.UserPassword);
        EXPECT_EQ(back.Chart.AccountName(1), letters);
        EXPECT_EQ(back.JournalLines[0].Notes, letters);
        EXPECT_EQ(back.JournalLines[0].EntryId.TrimmedText(), letters.left(5).trimmed());
        EXPECT_FALSE(cuts.Any());
    }
    const auto read = PythonDecoded(written);
    const auto bytes = PythonEncoded(typed);
    for (qsizetype k = 0; k < qsizetype(std::size(LocalesWithLetters)); ++k) {
        SCOPED_TRACE(LocalesWithLetters[k].locale);
        const QString letters = QString::fromUtf16(LocalesWithLetters[k].letters);
        for (qsizetype i = 0; i < ReaderCount; ++i) {
            const auto& text = read[k * ReaderCount + i];
            ASSERT_TRUE(text.has_value()) << readers[i];
            EXPECT_TRUE(text->contains(letters)) << readers[i] << ": " << text->toStdString();
        }
        EXPECT_EQ(read[k * ReaderCount + 4], letters + QStringLiteral("\t1") + groupSpaces[k] + QStringLiteral("000,00"));
        EXPECT_EQ(read[k * ReaderCount + 5], letters);

        // The binary files hold the very bytes Python writes for the letters.
        const auto& whole = bytes[2 * k];
        const auto& id = bytes[2 * k + 1];
        ASSERT_TRUE(whole && id);
        EXPECT_GE(binaries[k].count(*whole), 4) << "business name, details, account name, notes";
        EXPECT_TRUE(binaries[k].contains(*id)) << "entry ID";
        EXPECT_TRUE(journals[k].contains(*whole)) << "legacy export's journal";
    }
}

// A project saved in one locale (its texts any bytes at all) and opened and saved again in a
// locale of a single-byte page is the same file, byte for byte.
TEST(LocaleCodePageFiles, AProjectSavedInOneLocaleAndResavedInAnotherKeepsEveryByte)
{
    QRandomGenerator random(98);
    auto randomBytes = [&random](int size) {
        QByteArray bytes(size, '\0');
        for (char& b : bytes)
            b = char(random.bounded(256));
        return bytes;
    };
    const char* singleByteLocales[] = {"pl_PL", "ru_RU", "el_GR", "tr_TR", "lt_LT", "fr_FR", "he_IL", "th_TH"};
    for (int round = 0; round < 40; ++round) {
        const LocaleLetters& writer = LocalesWithLetters[random.bounded(int(std::size(LocalesWithLetters)))];
        const char* reader = singleByteLocales[random.bounded(int(std::size(singleByteLocales)))];
        SCOPED_TRACE(std::string(writer.locale) + " then " + reader);
        LocaleInfo::FromLocale(QLocale(QString::fromLatin1(writer.locale)));
        Project project = SmallProject();
        project.BusinessName = CodePage::Decode(randomBytes(random.bounded(1, 40)));
        project.Chart.SetAccountName(2, CodePage::Decode(randomBytes(random.bounded(1, 40))));
        project.JournalLines[1].Notes = CodePage::Decode(randomBytes(random.bounded(1, 200)));
        project.UserPassword = CodePage::Decode(randomBytes(8).replace('\0', 'x'));
        const QByteArray written = WriteBinary(project);

        LocaleInfo::FromLocale(QLocale(QString::fromLatin1(reader)));
        ASSERT_EQ(WriteBinary(ReadBinary(written)).toHex(' '), written.toHex(' '));
    }
}

// In a double-byte page a text's length counts bytes: a fixed-width entry ID keeps the whole
// characters that fit in its 14 bytes, and a note beyond the 16-bit length loses its end between
// two characters, never half of one.
TEST(LocaleCodePageFiles, ADoubleByteTextIsCutBetweenItsCharacters)
{
    LocaleInfo::FromLocale(QLocale(QStringLiteral("ja_JP")));
    Project project = SmallProject();
    project.JournalLines[0].EntryId = QStringLiteral("\u73fe\u91d1\u73fe\u91d1\u73fe\u91d1\u73fe\u91d1");
    project.JournalLines[1].Notes = QString(16384, QChar(0x73fe));
    project.JournalLines[2].Notes = QStringLiteral("\u58f2\u639b\u91d1");
    TextCuts cuts;
    const QByteArray bytes = WriteBinary(project, &cuts);
    EXPECT_TRUE(cuts.Any());

    const Project back = ReadBinary(bytes);
    EXPECT_EQ(back.JournalLines[0].EntryId.TrimmedText(), QStringLiteral("\u73fe\u91d1\u73fe\u91d1\u73fe\u91d1\u73fe"));
    EXPECT_EQ(back.JournalLines[1].Notes, QString(16383, QChar(0x73fe)));
    EXPECT_EQ(back.JournalLines[2].Notes, project.JournalLines[2].Notes);
    // Saved again, the file is the same.
    EXPECT_EQ(WriteBinary(back), bytes);
}
