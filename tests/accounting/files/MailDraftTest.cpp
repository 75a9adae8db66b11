#include "common/RuntimeError.h"
#include "accounting/files/MailDraft.h"
#include "platform/ShellOpen.h"

#include <QDir>
#include <QFile>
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

TEST_F(MailDraftTest, DraftHasTheHeaderLinesAndTheBody)
{
    const QString path = ComposeMailDraft("TrialBalance", QStringLiteral("<p>A\0B</p>\r\n<p>\u00e9</p>"),
                                          "Trial Balance", Target());
    EXPECT_EQ(path, QDir(dir.path()).filePath("TrialBalance0.eml"));
    EXPECT_EQ(ReadAll(path), QByteArray("Reply-To: \r\nTo: \r\nFrom: \r\nSubject: Trial Balance\r\nDate: \r\n"
                                        "X-Mailer: \r\nMIME-Version: 1.0\r\nX-Unsent: 1\r\n"
                                        "X-MimeOLE: Produced By Calvorn V9.41 : \r\n"
                                        "Content-Type: text/html\r\n\r\n<p>AB</p>\r\n<p>\xe9</p>\r\n"));
    EXPECT_EQ(shell.opened, QStringList{path});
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
