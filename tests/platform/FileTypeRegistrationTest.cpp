/*
 * Registers a file type on non-Windows builds by writing a MIME package XML file and a desktop
 * entry into a given data folder, then reads both back. ProjectFiles builds the FileTypeInfo each
 * test starts from and then varies: the program path, the icon, the type name or the extension.
 * ReadText and LineStarting find single key lines in the written files. The tests cover the
 * written content, quoting of the Exec line, refusal of unusable info, and failure when the data
 * folder cannot hold subfolders.
 */
#include "platform/FileTypeRegistration.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "tests/platform/QtPrinting.h"

#ifndef Q_OS_WIN

namespace {

// Returns an empty string if the file cannot be opened, so a file that was never written fails the
// later contains and startsWith checks instead of crashing.
QString ReadText(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

// Returns the first line with the given prefix, or an empty string when none matches. The Icon=
// check relies on that empty result when no icon is given.
QString LineStarting(const QString& text, const QString& start)
{
    for (const QString& line : text.split(u'\n')) {
        if (line.startsWith(start))
            return line;
    }
    return {};
}

// Fields in order: the extension with its dot, the type name, the description, the program path,
// and an empty icon path.
FileTypeInfo ProjectFiles(const QString& programPath)
{
    return FileTypeInfo{QStringLiteral(".cvn"), QStringLiteral("Cvnfile"), QStringLiteral("Calvorn File"), programPath, {}};
}

}  // namespace

TEST(FileTypeRegistration, WritesMimeTypeAndDesktopEntryIntoTheDataFolder)
{
    QTemporaryDir data;
    ASSERT_TRUE(RegisterFileType(ProjectFiles(QStringLiteral("/opt/calvorn/Calvorn")), data.path()));

    // The tests expect the files to be named from the lowercased type name, as
    // mime/packages/cvnfile.xml and applications/cvnfile.desktop, with MIME type
    // application/x-cvnfile.
    const QString mime = ReadText(data.filePath(QStringLiteral("mime/packages/cvnfile.xml")));
    EXPECT_TRUE(mime.contains(QStringLiteral("<mime-type type=\"application/x-cvnfile\">"))) << mime.toStdString();
    EXPECT_TRUE(mime.contains(QStringLiteral("<glob pattern=\"*.cvn\"/>"))) << mime.toStdString();
    EXPECT_TRUE(mime.contains(QStringLiteral("<comment>Calvorn File</comment>"))) << mime.toStdString();

    const QString entry = ReadText(data.filePath(QStringLiteral("applications/cvnfile.desktop")));
    EXPECT_TRUE(entry.startsWith(QStringLiteral("[Desktop Entry]\n"))) << entry.toStdString();
    EXPECT_EQ(LineStarting(entry, QStringLiteral("Exec=")), QStringLiteral("Exec=\"/opt/calvorn/Calvorn\" %f"));
    EXPECT_EQ(LineStarting(entry, QStringLiteral("MimeType=")), QStringLiteral("MimeType=application/x-cvnfile;"));
    EXPECT_EQ(LineStarting(entry, QStringLiteral("Name=")), QStringLiteral("Name=Calvorn"));
    EXPECT_EQ(LineStarting(entry, QStringLiteral("Type=")), QStringLiteral("Type=Application"));
    EXPECT_TRUE(LineStarting(entry, QStringLiteral("Icon=")).isEmpty());
}

TEST(FileTypeRegistration, ProgramPathIsQuotedAndEscapedAsOneArgument)
{
    struct Case { QString program; QString exec; };
    // The escaping is two-level: a backslash for the quoted argument, then the desktop-file string
    // escaping on top. For example, a path containing a quote is written in the file as a
    // backslash pair before the quote. The dollar sign and backtick get the same pair, a single
    // backslash becomes four, and % doubles to %%.
    const Case cases[] = {
        {QStringLiteral("/home/ann/My Programs/Calvorn"), QStringLiteral("Exec=\"/home/ann/My Programs/Calvorn\" %f")},
        {QStringLiteral("/opt/a\"b/Calvorn"), QStringLiteral("Exec=\"/opt/a\\\\\"b/Calvorn\" %f")},
        {QStringLiteral("/opt/$HOME/Calvorn"), QStringLiteral("Exec=\"/opt/\\\\$HOME/Calvorn\" %f")},
        {QStringLiteral("/opt/back\\slash/Calvorn"), QStringLiteral("Exec=\"/opt/back\\\\\\\\slash/Calvorn\" %f")},
        {QStringLiteral("/opt/`id`/Calvorn"), QStringLiteral("Exec=\"/opt/\\\\`id\\\\`/Calvorn\" %f")},
        {QStringLiteral("/opt/100%f/Calvorn"), QStringLiteral("Exec=\"/opt/100%%f/Calvorn\" %f")},
    };
    for (const Case& c : cases) {
        // A fresh folder for each case keeps an earlier case's entry from satisfying a later
        // check.
        QTemporaryDir data;
        ASSERT_TRUE(RegisterFileType(ProjectFiles(c.program), data.path()));
        const QString entry = ReadText(data.filePath(QStringLiteral("applications/cvnfile.desktop")));
        EXPECT_EQ(LineStarting(entry, QStringLiteral("Exec=")), c.exec) << c.program.toStdString();
    }
}

TEST(FileTypeRegistration, IconIsNamedWhenGivenAndUnusableInfoIsRefused)
{
    QTemporaryDir data;
    FileTypeInfo info = ProjectFiles(QStringLiteral("/opt/calvorn/Calvorn"));
    info.iconPath = QStringLiteral("/opt/calvorn/calvorn.png");
    ASSERT_TRUE(RegisterFileType(info, data.path()));
    const QString entry = ReadText(data.filePath(QStringLiteral("applications/cvnfile.desktop")));
    EXPECT_EQ(LineStarting(entry, QStringLiteral("Icon=")), QStringLiteral("Icon=/opt/calvorn/calvorn.png"));

    FileTypeInfo escaping = ProjectFiles(QStringLiteral("/opt/calvorn/Calvorn"));
    // A type name that climbs out with ../ must be refused, and no entry may appear outside the
    // data folder. An extension without its leading dot must also be refused.
    escaping.typeName = QStringLiteral("../../outside");
    EXPECT_FALSE(RegisterFileType(escaping, data.path()));
    FileTypeInfo noExtension = ProjectFiles(QStringLiteral("/opt/calvorn/Calvorn"));
    noExtension.extension = QStringLiteral("cvn");
    EXPECT_FALSE(RegisterFileType(noExtension, data.path()));
    EXPECT_FALSE(QFile::exists(data.filePath(QStringLiteral("../outside.desktop"))));
}

TEST(FileTypeRegistration, UnwritableDataFolderReportsFailure)
{
    QTemporaryDir data;
    const QString blocker = data.filePath(QStringLiteral("file"));
    QFile file(blocker);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    // The data folder given is a regular file, so no subfolder can be created under it and
    // registration must return false.
    EXPECT_FALSE(RegisterFileType(ProjectFiles(QStringLiteral("/opt/calvorn/Calvorn")), blocker));
}

#endif
