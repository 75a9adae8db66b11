#include "common/RuntimeError.h"
#include "accounting/files/MailDraft.h"
#include "platform/ShellOpen.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class MailDraftTest : public ::testing::Test {
protected:
    MailDraftTarget Target() { return MailDraftTarget{dir.path(), QStringLiteral("Calvorn V9.41 : "), &shell}; }
    QTemporaryDir dir;
    RecordingShellOpen shell;
};

// What a standards-following mail reader makes of a draft: Python's e-mail parser with its
// default policy, handing back the decoded subject, content type and body.
struct ReadBack {
    QString subject, contentType, body;
    QString error;
};

ReadBack ReadAsMailReader(const QString& path)
{
    static const char* script = R"(
import email, email.policy, json, sys
with open(sys.argv[1], 'rb') as f:
    m = email.message_from_bytes(f.read(), policy=email.policy.default)
print(json.dumps({'subject': str(m['subject']), 'type': m.get_content_type() + ';' + str(m.get_content_charset()),
                  'body': m.get_content()}))
)";
    QProcess python;
    python.start(QStringLiteral("python3"), {QStringLiteral("-c"), QString::fromLatin1(script), path});
    ReadBack result;
    if (!python.waitForFinished(30000) || python.exitCode() != 0) {
        result.error = QString::fromLocal8Bit(python.readAllStandardError()) + python.errorString();
        return result;
    }
    const QJsonObject o = QJsonDocument::fromJson(python.readAllStandardOutput()).object();
    result.subject = o.value("subject").toString();
    result.contentType = o.value("type").toString();
    result.body = o.value("body").toString();
    return result;
}

TEST_F(MailDraftTest, DraftHasTheHeaderLinesAndTheBody)
{
    const QString path = ComposeMailDraft("TrialBalance", QStringLiteral("<p>A\0B</p>\r\n<p>C</p>"),
                                          "Trial Balance", Target());
    EXPECT_EQ(path, QDir(dir.path()).filePath("TrialBalance0.eml"));
    EXPECT_EQ(ReadAll(path), QByteArray("Reply-To: \r\nTo: \r\nFrom: \r\nSubject: Trial Balance\r\nDate: \r\n"
                                        "X-Mailer: \r\nMIME-Version: 1.0\r\nX-Unsent: 1\r\n"
                                        "X-MimeOLE: Produced By Calvorn V9.41 : \r\n"
                                        "Content-Type: text/html; charset=windows-1252\r\n\r\n<p>AB</p>\r\n<p>C</p>\r\n"));
    EXPECT_EQ(shell.opened, QStringList{path});
}

TEST_F(MailDraftTest, AccentedTextReadsBackInAMailReader)
{
    const QString accented = QStringLiteral("Caf\u00e9 M\u00fcller \u2013 1 234,50 \u20ac");
    const QStringList subjects = {
        accented,
        // Long enough for several encoded words, with the characters the encoding escapes.
        accented + QStringLiteral(" = Soll? _Haben_ 100 % \u00e4\u00f6\u00fc\u00df \"Gr\u00fc\u00dfe\" ") + accented,
    };
    for (const QString& subject : subjects) {
        const QString body = QStringLiteral("<p>") + accented + QStringLiteral("</p>\r\n<p>\u00e9</p>");
        const QString path = ComposeMailDraft("TrialBalance", body, subject, Target());
        const ReadBack read = ReadAsMailReader(path);
        ASSERT_TRUE(read.error.isEmpty()) << read.error.toStdString();
        EXPECT_EQ(read.subject, subject);
        EXPECT_EQ(read.contentType, QStringLiteral("text/html;windows-1252"));
        EXPECT_EQ(read.body.trimmed().replace(QStringLiteral("\r\n"), QStringLiteral("\n")),
                  QString(body).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
        EXPECT_FALSE(read.subject.contains(QChar(0xfffd)) || read.body.contains(QChar(0xfffd)));
        // Header lines that carry encoded words stay within the 76 characters mail programs expect.
        const QByteArray text = ReadAll(path);
        for (const QByteArray& line : text.left(text.indexOf("\r\n\r\n")).split('\n'))
            EXPECT_LE(line.trimmed().size(), 76) << line.toStdString();
    }
}

TEST_F(MailDraftTest, SubjectCannotAddHeaderLines)
{
    const QString path = ComposeMailDraft("IncomeStatement", "", "Profit\r\nBcc: x@y\n", Target());
    const QByteArray text = ReadAll(path);
    EXPECT_TRUE(text.contains("\r\nSubject: ProfitBcc: x@y\r\nDate: \r\n"));
    EXPECT_FALSE(text.contains("\r\nBcc"));
    EXPECT_TRUE(ReadAll(ComposeMailDraft("X", "", "", Target())).contains("\r\nSubject: \r\n"));
}

TEST_F(MailDraftTest, ExistingDraftsAreNeitherReplacedNorFollowed)
{
    const QString first = ComposeMailDraft("BalanceSheet", "one", "s", Target());
    // A link planted under the next name must not be written through.
    const QString outside = QDir(dir.path()).filePath("outside.txt");
    QFile::link(outside, QDir(dir.path()).filePath("BalanceSheet1.eml"));
    const QString third = ComposeMailDraft("BalanceSheet", "two", "s", Target());
    EXPECT_TRUE(third.endsWith("BalanceSheet2.eml"));
    EXPECT_TRUE(ReadAll(first).contains("\r\none\r\n"));
    EXPECT_TRUE(ReadAll(third).contains("\r\ntwo\r\n"));
    EXPECT_FALSE(QFile::exists(outside));
}

TEST_F(MailDraftTest, FailureIsReportedAndNothingIsOpened)
{
    MailDraftTarget target = Target();
    target.folder = dir.filePath("missing");
    EXPECT_THROW(ComposeMailDraft("AccountLedger", "x", "s", target), RuntimeError);
    EXPECT_TRUE(shell.opened.isEmpty());
}

}  // namespace
