// The fuzzers' seed corpus of truncated, garbled and oversized files, replayed through the
// readers in every test build: each file ends in a project, a refusal or a run-time error.
#include "common/RuntimeError.h"
#include "accounting/files/BinaryProjectFile.h"
#include "accounting/files/TextProjectFile.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

class KnowsThePassword : public QuietProjectHost {
public:
    std::optional<QString> AskPassword(const QString& userPassword) override { return userPassword; }
};

QDir CorpusFolder(const char* kind)
{
    return QDir(QStringLiteral(SUITE_FIXTURES "/../../fuzz/corpus/") + QLatin1String(kind));
}

// -1 for a file that was read, else the run-time error number.
template <typename ReadFunction>
int Outcome(ReadFunction read)
{
    try {
        read();
        return -1;
    } catch (const RuntimeError& error) {
        return error.Number();
    }
}

// The outcome of reading each file of the corpus, by file name.
template <typename Reader>
std::map<QString, int> ReplayCorpus(const char* kind, Reader read)
{
    const QDir folder = CorpusFolder(kind);
    std::map<QString, int> outcomes;
    for (const QString& name : folder.entryList(QDir::Files)) {
        QFile file(folder.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
        QByteArray bytes = file.readAll();
        outcomes[name] = Outcome([&] { read(bytes); });
    }
    EXPECT_GE(outcomes.size(), 5u);
    return outcomes;
}

TEST(CorpusReplay, BinaryReaderEndsInAProjectOrAFileError)
{
    auto outcomes = ReplayCorpus("binary", [](QByteArray& bytes) {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        Project project;
        KnowsThePassword host;
        ProgressCounters counters;
        ProgressHook progress(counters);
        ReadBinaryProject(buffer, bytes.size(), project, host, progress);
    });
    EXPECT_EQ(outcomes["small.cvn"], -1);
    EXPECT_EQ(outcomes["password_abc.cvn"], -1);
    EXPECT_EQ(outcomes["version8.cvn"], -1);
    for (const char* hostile : {"empty.cvn", "truncated_in_chart.cvn", "truncated_in_journal.cvn",
                                "oversized_last_line.cvn", "oversized_name.cvn", "oversized_account_last.cvn"})
        EXPECT_EQ(outcomes[hostile], RuntimeErrorNumber::InputPastEnd) << hostile;
}

TEST(CorpusReplay, TextReaderEndsInAProjectARefusalOrAFileError)
{
    auto outcomes = ReplayCorpus("text", [](QByteArray& bytes) {
        Project project;
        project.DateStyleIndex = 2;
        KnowsThePassword host;
        ProgressCounters counters;
        ProgressHook progress(counters);
        ReadTextProject(bytes, project, LocaleInfo::MonthFirst(), host, progress);
    });
    // A date that cannot be placed (bad_date.txt) is refused with a message, not an error.
    for (const char* readable : {"small.txt", "long_run.txt", "no_accounts.txt", "not_ours.txt", "oversized_line.txt",
                                 "bad_date.txt"})
        EXPECT_EQ(outcomes[readable], -1) << readable;
    EXPECT_EQ(outcomes["short_fields.txt"], RuntimeErrorNumber::TypeMismatch);
    EXPECT_EQ(outcomes["oversized_folio.txt"], RuntimeErrorNumber::Overflow);
}

}  // namespace
