/*
 * Tests for ComposeMailDraft, which writes an .eml draft into a folder and hands its path to a
 * shell opener that here only records what it is given. Each test gets a fresh temporary folder
 * and recorder from the fixture, and Target points drafts there with a fixed producer text. The
 * tests check the draft's exact bytes and how Python's e-mail parser reads them back. They also
 * cover line breaks in header values, the reuse of a draft's name, links met under that name, the
 * ownership and rights of the drafts folder, and failures that leave nothing opened.
 */
#include "common/RuntimeError.h"
#include "accounting/files/MailDraft.h"
#include "platform/ShellOpen.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <unistd.h>

namespace mail_draft_test {

namespace {

// A file that cannot be opened reads as an empty array, so a missing draft fails the comparisons
// instead of throwing.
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
    QStringList headers;  // the header names, in order
    QString error;
};

// Runs python3 on the draft and waits up to 30 seconds; on a timeout or a nonzero exit only
// `error` is filled, with the process's error output and error string, which is why every caller
// asserts it is empty first.
ReadBack ReadAsMailReader(const QString& path)
{
    // The content type and charset are joined by ';', giving for example "text/html;windows-1252",
    // and the header names come back in file order.
    static const char* script = R"(
import email, email.policy, json, sys
with open(sys.argv[1], 'rb') as f:
    m = email.message_from_bytes(f.read(), policy=email.policy.default)
print(json.dumps({'subject': str(m['subject']), 'type': m.get_content_type() + ';' + str(m.get_content_charset()),
                  'body': m.get_content(), 'headers': m.keys()}))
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
    result.headers = o.value("headers").toVariant().toStringList();
    return result;
}

TEST_F(MailDraftTest, DraftHasTheHeaderLinesAndTheBody)
{
    // The body holds a NUL between A and B, and the expected bytes show it dropped. Every header
    // but Subject, MIME-Version, X-Unsent, X-MimeOLE and Content-Type is left empty, the body ends
    // in CRLF, and the first draft of a name is numbered 0.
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
    // The second subject carries '=', '?', '_', '%' and quotes, which the header encoding must
    // escape, and is long enough to need several encoded words.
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
        // The parser may hand back bare line feeds and the draft adds a closing CRLF, so line
        // breaks are made alike and the end trimmed before comparing.
        EXPECT_EQ(read.body.trimmed().replace(QStringLiteral("\r\n"), QStringLiteral("\n")),
                  QString(body).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
        // A replacement character would mean some byte was not valid in the declared charset.
        EXPECT_FALSE(read.subject.contains(QChar(0xfffd)) || read.body.contains(QChar(0xfffd)));
        // Header lines that carry encoded words stay within the 76 characters mail programs expect.
        const QByteArray text = ReadAll(path);
        // Splitting at '\n' and trimming takes off each line's CR and any folding space before the
        // 76-character limit is checked.
        for (const QByteArray& line : text.left(text.indexOf("\r\n\r\n")).split('\n'))
            EXPECT_LE(line.trimmed().size(), 76) << line.toStdString();
    }
}

// Text that windows-1252 cannot hold switches the whole draft to utf-8 rather than writing '?' for
// the missing characters.
TEST_F(MailDraftTest, TextTheCodePageLacksIsWrittenInUtf8AndReadsBack)
{
    // Month names of other scripts, as the statements' titles carry them.
    const QString chinese = QStringLiteral("Trial Balance as 29 \u4e8c\u6708 2024");
    const QString japanese = QStringLiteral("1 1\u6708 2000 to 29 2\u6708 2024 Caf\u00e9");
    const struct {
        QString subject, body;
    } cases[] = {
        {chinese, QStringLiteral("<p>") + chinese + QStringLiteral("</p>")},
        {QStringLiteral("Plain subject"), QStringLiteral("<p>") + japanese + QStringLiteral("</p>")},
        // Long enough for several encoded words, none of which may split a character.
        {japanese + QStringLiteral(" ") + chinese + QStringLiteral(" \U0001F600 ") + chinese, QStringLiteral("<p>x</p>")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.subject.toStdString());
        const QString path = ComposeMailDraft("TrialBalance", c.body, c.subject, Target());
        const QByteArray text = ReadAll(path);
        // The search starts at the blank line, so it covers only the body and would catch
        // characters replaced by '?'.
        EXPECT_FALSE(text.mid(text.indexOf("\r\n\r\n")).contains('?')) << text.toStdString();
        EXPECT_TRUE(text.contains("Content-Type: text/html; charset=utf-8\r\n"));
        const ReadBack read = ReadAsMailReader(path);
        ASSERT_TRUE(read.error.isEmpty()) << read.error.toStdString();
        EXPECT_EQ(read.subject, c.subject);
        EXPECT_EQ(read.contentType, QStringLiteral("text/html;utf-8"));
        EXPECT_EQ(read.body.trimmed(), c.body);
        for (const QByteArray& line : text.left(text.indexOf("\r\n\r\n")).split('\n'))
            EXPECT_LE(line.trimmed().size(), 76) << line.toStdString();
    }
}

TEST_F(MailDraftTest, NoHeaderValueCanAddHeaderLines)
{
    // CR and LF are taken out of the subject, so "Profit\r\nBcc: x@y\n" stays one Subject line
    // reading "ProfitBcc: x@y".
    const QString path = ComposeMailDraft("IncomeStatement", "", "Profit\r\nBcc: x@y\n", Target());
    const QByteArray text = ReadAll(path);
    EXPECT_TRUE(text.contains("\r\nSubject: ProfitBcc: x@y\r\nDate: \r\n"));
    EXPECT_FALSE(text.contains("\r\nBcc"));
    EXPECT_TRUE(ReadAll(ComposeMailDraft("X", "", "", Target())).contains("\r\nSubject: \r\n"));

    // A project whose file name holds line breaks names itself in the producer.
    MailDraftTarget target = Target();
    // The producer's line breaks are removed the same way, while its trailing spaces are kept as
    // they stand.
    target.producer = QStringLiteral("Calvorn V9.41 : /home/u/m\nBcc: evil@example.com\r\nX-Y: z.cvn    ");
    const QString named = ComposeMailDraft("BalanceSheet", "<p>x</p>", "Sheet\rCc: a@b", target);
    EXPECT_TRUE(ReadAll(named).contains(
        "\r\nX-MimeOLE: Produced By Calvorn V9.41 : /home/u/mBcc: evil@example.comX-Y: z.cvn    \r\n"));
    const ReadBack read = ReadAsMailReader(named);
    ASSERT_TRUE(read.error.isEmpty()) << read.error.toStdString();
    // Exactly these ten names in this order means no Bcc, Cc or X-Y header came out of the values.
    EXPECT_EQ(read.headers, (QStringList{"Reply-To", "To", "From", "Subject", "Date", "X-Mailer", "MIME-Version",
                                         "X-Unsent", "X-MimeOLE", "Content-Type"}));
}

TEST_F(MailDraftTest, ADraftNoProgramHoldsIsReplacedAndNoLinkIsFollowed)
{
    // The recording shell holds no file open, so the second draft of the same name takes
    // BalanceSheet0.eml again and its body replaces the first.
    const QString first = ComposeMailDraft("BalanceSheet", "one", "s", Target());
    const QString second = ComposeMailDraft("BalanceSheet", "two", "s", Target());
    EXPECT_EQ(second, first);
    EXPECT_TRUE(first.endsWith("BalanceSheet0.eml"));
    EXPECT_TRUE(ReadAll(first).contains("\r\ntwo\r\n"));
    EXPECT_FALSE(ReadAll(first).contains("one"));

    // A link under the name is passed over, never written through.
    const QString outside = QDir(dir.path()).filePath("outside.txt");
    QFile::remove(first);
    // The link points at a file that does not exist; writing through it would create outside.txt.
    QFile::link(outside, first);
    const QString past = ComposeMailDraft("BalanceSheet", "three", "s", Target());
    EXPECT_TRUE(past.endsWith("BalanceSheet1.eml"));
    EXPECT_FALSE(QFile::exists(outside));
    // The first path was handed over twice, once for each draft written to it, and the third draft
    // went to the next number.
    EXPECT_EQ(shell.opened, (QStringList{first, first, past}));
}

TEST_F(MailDraftTest, DraftsGoToAFolderOfTheUsersOwn)
{
    // With no folder named: a folder of the user's own inside the temporary folder.
    const QByteArray oldTmp = qgetenv("tmp");
    qputenv("tmp", QFile::encodeName(dir.path()));
    const QString path = ComposeMailDraft("TrialBalance", "x", "s", MailDraftTarget{{}, {}, &shell});
    qputenv("tmp", oldTmp);
    const QFileInfo drafts(QFileInfo(path).path());
    EXPECT_EQ(QFileInfo(drafts.path()).canonicalFilePath(), QFileInfo(dir.path()).canonicalFilePath());
    EXPECT_TRUE(drafts.fileName().startsWith("Calvorn-drafts")) << drafts.fileName().toStdString();
    EXPECT_TRUE(path.endsWith("/TrialBalance0.eml"));

    // A missing folder is made owner-only; a folder of the user's own loses the rights of others.
    const QFileDevice::Permissions ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                               QFileDevice::ExeOwner | QFileDevice::ReadUser |
                                               QFileDevice::WriteUser | QFileDevice::ExeUser;
    // The expected rights list the User flags as well as the Owner ones, since Qt sets both for a
    // file that the current user owns.
    EXPECT_EQ(drafts.permissions(), ownerOnly);
    const QString open = dir.filePath("open");
    // The folder is made with rights for group and others as well, which composing a draft into it
    // must take away.
    ASSERT_TRUE(QDir().mkdir(open, QFileDevice::Permissions(0x7755)));
    ComposeMailDraft("TrialBalance", "x", "s", MailDraftTarget{open, {}, &shell});
    EXPECT_EQ(QFileInfo(open).permissions(), ownerOnly);

    // A link to a folder, a plain file and a folder of another user are refused.
    const QString elsewhere = dir.filePath("elsewhere");
    ASSERT_TRUE(QDir().mkdir(elsewhere));
    ASSERT_TRUE(QFile::link(elsewhere, dir.filePath("linked")));
    QFile plain(dir.filePath("plain"));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    QStringList refused{dir.filePath("linked"), dir.filePath("plain")};
    const QString foreign = dir.filePath("foreign");
    // Only root can give a folder to another user, so that case is tried only when running as
    // root.
    if (geteuid() == 0) {
        ASSERT_TRUE(QDir().mkdir(foreign, QFileDevice::Permissions(0x7700)));
        ASSERT_EQ(chown(QFile::encodeName(foreign).constData(), 65534, 65534), 0);
        refused << foreign;
    }
    const qsizetype opened = shell.opened.size();
    for (const QString& folder : refused) {
        try {
            ComposeMailDraft("TrialBalance", "x", "s", MailDraftTarget{folder, {}, &shell});
            ADD_FAILURE() << folder.toStdString();
        } catch (const RuntimeError& e) {
            // A link, a plain file and another user's folder all fail with the same error number.
            EXPECT_EQ(e.Number(), 75) << folder.toStdString();
        }
    }
    // No refused folder gets a draft handed over, and nothing is written through the link into the
    // folder it points to.
    EXPECT_EQ(shell.opened.size(), opened);
    EXPECT_TRUE(QDir(elsewhere).isEmpty());
}

TEST_F(MailDraftTest, FailureIsReportedAndNothingIsOpened)
{
    MailDraftTarget target = Target();
    // A folder two levels down that does not exist is not made, so composing throws and nothing
    // reaches the shell.
    target.folder = dir.filePath("missing/deeper");
    EXPECT_THROW(ComposeMailDraft("AccountLedger", "x", "s", target), RuntimeError);
    EXPECT_TRUE(shell.opened.isEmpty());
}

}  // namespace

}  // namespace mail_draft_test
