// The benchmark program on a small project file: sub-accounts on their own rows, zero rows,
// excluded and future lines left out, a name outside ASCII, the smallest amount.
#include "StatementsFileRun.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// STATEMENTS_TEST_DIR is pasted in as a string literal, so fixtures are found relative to the test
// directory, not the working directory.
QString InTestDir(const char* name) { return QStringLiteral(STATEMENTS_TEST_DIR "/") + QString::fromLatin1(name); }

QByteArray Golden() {
    QFile file(InTestDir("StatementsFileGolden.txt"));
    // EXPECT is used because gtest's ASSERT cannot be used in a function that returns a value. If
    // the open fails, readAll gives empty bytes and the golden comparison fails as well.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

TEST(StatementsFile, ListingEqualsTheGoldenText) {
    const StatementsFileResult result =
        RunStatementsFile(InTestDir("StatementsFileFixture.cvn"), std::nullopt, DateSerials::Today());
    EXPECT_EQ(result.exitCode, 0) << result.error.toStdString();
    EXPECT_EQ(result.output.toStdString(), Golden().toStdString());
}

TEST(StatementsFile, PasswordOpensOnlyWithTheRightOne) {
    const QString path = InTestDir("StatementsFilePassword.cvn");
    EXPECT_EQ(RunStatementsFile(path, QStringLiteral("letmein"), DateSerials::Today()).output, Golden());
    // Both a missing password and a wrong one must give exit code 1 and write nothing.
    for (const std::optional<QString>& wrong : {std::optional<QString>(), std::optional<QString>(QStringLiteral("guess"))}) {
        const StatementsFileResult refused = RunStatementsFile(path, wrong, DateSerials::Today());
        EXPECT_EQ(refused.exitCode, 1);
        EXPECT_TRUE(refused.output.isEmpty());
    }
}

TEST(StatementsFile, MissingOrForeignFileFailsWithoutOutput) {
    // A path that does not exist and a text file that is not a project must each fail with a
    // message and no listing.
    for (const char* name : {"NoSuchFile.cvn", "StatementsFileGolden.txt"}) {
        SCOPED_TRACE(name);
        const StatementsFileResult result = RunStatementsFile(InTestDir(name), std::nullopt, DateSerials::Today());
        EXPECT_NE(result.exitCode, 0);
        EXPECT_TRUE(result.output.isEmpty());
        EXPECT_FALSE(result.error.isEmpty());
    }
}

TEST(StatementsFile, FileCutShortAnywhereFailsCleanly) {
    QFile fixture(InTestDir("StatementsFileFixture.cvn"));
    ASSERT_TRUE(fixture.open(QIODevice::ReadOnly));
    const QByteArray whole = fixture.readAll();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("cut.cvn"));
    // Every length through the journal's last records, and a sample of the earlier ones.
    const qsizetype everyByteFrom = whole.size() - 120;
    // With a 1000-byte file, sizes go 0, 13, ... 871, 884, then step by one up to 999. The full
    // length is never written, so every file tried is cut short.
    for (qsizetype size = 0; size < whole.size(); size += size < everyByteFrom ? 13 : 1) {
        QFile cut(path);
        ASSERT_TRUE(cut.open(QIODevice::WriteOnly | QIODevice::Truncate));
        cut.write(whole.left(size));
        cut.close();
        const StatementsFileResult result = RunStatementsFile(path, std::nullopt, DateSerials::Today());
        // ASSERT stops at the first size that gets through, and the message names that size.
        ASSERT_NE(result.exitCode, 0) << "size " << size;
        ASSERT_TRUE(result.output.isEmpty()) << "size " << size;
    }
}

}  // namespace
