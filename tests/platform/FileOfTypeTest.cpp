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

// A name typed in an open dialog reads the listed type's file, or one typed whole with another
// type the program opens; a file typed whole of a type it does not open is named as typed,
// never looked for under the listed type's extension; a name that finds nothing is named as
// the user named it.
TEST(FileOfType, AnOpenFindsTheFileTheUserNamedOrSaysWhatIsThere)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const char* name : {"book.cvn", "notes.TXT", "base.csv", "plain", "q1.2024"})
        Touch(dir.filePath(QString::fromLatin1(name)));
    using Found = NamedFile::Found;
    const struct {
        const char* typed;
        const char* path;
        Found found;
    } cases[] = {
        {"book", "book.cvn", Found::Readable},          {"book.cvn", "book.cvn", Found::Readable},
        {"notes.txt", "notes.TXT", Found::Readable},    {"base.csv", "base.csv", Found::OfAnotherType},
        {"q1.2024", "q1.2024", Found::OfAnotherType},   {"nosuch.txt", "nosuch.txt", Found::Missing},
        {"nosuch", "nosuch.cvn", Found::Missing},       {"plain", "plain.cvn", Found::Missing},
        {"nosuch.csv", "nosuch.csv", Found::Missing},
    };
    const QString before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(dir.path()));
    for (const auto& c : cases) {
        const NamedFile file = FileToOpenOfType(QString::fromLatin1(c.typed), QStringLiteral(".cvn"),
                                                 {QStringLiteral(".cvn"), QStringLiteral(".txt")});
        EXPECT_EQ(file.path, QString::fromLatin1(c.path)) << c.typed;
        EXPECT_EQ(file.found, c.found) << c.typed;
    }
    QDir::setCurrent(before);
}

}  // namespace
