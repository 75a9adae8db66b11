#include "platform/FileOfType.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

void Touch(const QString& path)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
}

// Only the extension's case is let go, and a file spelled as asked always wins.
TEST(FileOfType, AFileWhoseExtensionDiffersOnlyInCaseIsTheOneNamed)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const char* name : {"UP.CVN", "both.cvn", "both.CVN", "Small.cvn", "notes.Txt"})
        Touch(dir.filePath(QString::fromLatin1(name)));
    const struct {
        const char* asked;
        const char* found;
    } cases[] = {
        {"UP.cvn", "UP.CVN"},   {"UP.CVN", "UP.CVN"},       {"both.cvn", "both.cvn"},    {"both.CVN", "both.CVN"},
        {"small.cvn", "small.cvn"},  // the name's own case counts
        {"notes.txt", "notes.Txt"}, {"fresh.cvn", "fresh.cvn"}, {"UP", "UP"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SpelledOnDisk(dir.filePath(QString::fromLatin1(c.asked))), dir.filePath(QString::fromLatin1(c.found)))
            << c.asked;
    }

    const QString before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(dir.path()));
    EXPECT_EQ(FileOfType(QStringLiteral("UP"), QStringLiteral(".cvn"), TypedNameUse::Open), QStringLiteral("UP.CVN"));
    EXPECT_EQ(FileOfType(QStringLiteral("UP.txt"), QStringLiteral(".cvn"), TypedNameUse::Save), QStringLiteral("UP.CVN"));
    EXPECT_EQ(FileOfType(QStringLiteral("notes"), QStringLiteral(".txt"), TypedNameUse::Save), QStringLiteral("notes.Txt"));
    QDir::setCurrent(before);
}

}  // namespace
