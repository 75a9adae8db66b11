#include "platform/FileErrors.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>
#include <cerrno>
#include <gtest/gtest.h>

#include "tests/platform/QtPrinting.h"
#include "tests/support/FileBytes.h"
#include "tests/support/FileSizeLimit.h"
#include <unistd.h>

namespace N = RuntimeErrorNumber;

TEST(FileErrors, OsErrorsMapToTheNumbersTheProgramsTest)
{
    struct Case { int osError; int number; };
    const Case cases[] = {
        {ENOENT, N::FileNotFound},       {ENOTDIR, N::PathNotFound},     {ENAMETOOLONG, N::BadFileName}, 
        {EACCES, N::PathFileAccess},     {EPERM, N::PathFileAccess},     {EROFS, N::PathFileAccess},
        {EISDIR, N::PathFileAccess},     {EBUSY, N::PermissionDenied},   {ETXTBSY, N::PermissionDenied},
        {EAGAIN, N::PermissionDenied},   {ENOSPC, N::DiskFull},          {EDQUOT, N::DiskFull},
        {ENXIO, N::DeviceUnavailable},   {ENODEV, N::DeviceUnavailable}, {ENOMEDIUM, N::DiskNotReady},
        {EIO, N::DriveFailed},           {ENOMEM, N::OutOfMemory},       {EMFILE, 67},
        {EBADF, N::BadFileNameOrNumber}, {EEXIST, 58},
        // Anything unforeseen is still reported as a file access failure, never as success.
        {0, N::PathFileAccess},          {EPIPE, N::PathFileAccess},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FileErrors::NumberForErrno(c.osError), c.number) << "errno " << c.osError;
}

class FailedFile : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(folder.isValid()); }
    QString PathOf(const QString& name) const { return folder.filePath(name); }
    QTemporaryDir folder;
};

TEST_F(FailedFile, MissingFileAndMissingFolder)
{
    QFile missing(PathOf(QStringLiteral("absent.cvn")));
    ASSERT_FALSE(missing.open(QIODevice::ReadOnly));
    EXPECT_EQ(FileErrors::NumberFor(missing), N::FileNotFound);

    QFile plain(PathOf(QStringLiteral("plain")));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    QFile belowAFile(PathOf(QStringLiteral("plain/inside.cvn")));
    ASSERT_FALSE(belowAFile.open(QIODevice::WriteOnly));
    EXPECT_EQ(FileErrors::NumberFor(belowAFile), N::PathNotFound);
}

TEST_F(FailedFile, FolderOpenedAsFileAndEmptyName)
{
    QFile folderAsFile(folder.path());
    ASSERT_FALSE(folderAsFile.open(QIODevice::ReadWrite));
    EXPECT_EQ(FileErrors::NumberFor(folderAsFile), N::PathFileAccess);

    QFile unnamed;
    ASSERT_FALSE(unnamed.open(QIODevice::ReadOnly));
    EXPECT_EQ(FileErrors::NumberFor(unnamed), N::BadFileNameOrNumber);
}

TEST_F(FailedFile, ReadOnlyFileGivesPathFileAccess)
{
    QString target;
    if (geteuid() != 0) {
        target = PathOf(QStringLiteral("locked.cvn"));
        QFile create(target);
        ASSERT_TRUE(create.open(QIODevice::WriteOnly));
        create.close();
        ASSERT_TRUE(QFile::setPermissions(target, QFileDevice::ReadOwner));
    } else if (QFile::exists(QStringLiteral("/sys/kernel/notes"))) {
        target = QStringLiteral("/sys/kernel/notes");  // refused even to the superuser
    } else {
        GTEST_SKIP() << "no file is read-only to the superuser here";
    }
    QFile file(target);
    ASSERT_FALSE(file.open(QIODevice::WriteOnly | QIODevice::Append));
    EXPECT_EQ(FileErrors::NumberFor(file), N::PathFileAccess);
}

// A device other than a file that takes fewer bytes than it is given is a failure too.
TEST(FileErrorsWrite, ADeviceThatTakesNothingFails)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    ASSERT_TRUE(buffer.open(QIODevice::ReadOnly));  // takes no bytes at all
    EXPECT_THROW(FileErrors::Write(buffer, "abc"), RuntimeError);
    QBuffer open(&bytes);
    ASSERT_TRUE(open.open(QIODevice::WriteOnly));
    FileErrors::Write(open, "abc");
    EXPECT_EQ(bytes, "abc");
}

TEST_F(FailedFile, FullDiskOnWrite)
{
    if (!QFile::exists(QStringLiteral("/dev/full")))
        GTEST_SKIP() << "no /dev/full";
    QFile full(QStringLiteral("/dev/full"));
    ASSERT_TRUE(full.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
    EXPECT_EQ(full.write(QByteArray(4096, 'x')), -1);
    EXPECT_EQ(FileErrors::NumberFor(full), N::DiskFull);
}

TEST_F(FailedFile, ThrowCarriesTheNumberAndTheFileName)
{
    QFile missing(PathOf(QStringLiteral("absent.txt")));
    ASSERT_FALSE(missing.open(QIODevice::ReadOnly));
    try {
        FileErrors::Throw(missing);
        FAIL() << "no exception";
    } catch (const RuntimeError& error) {
        EXPECT_EQ(error.Number(), N::FileNotFound);
        EXPECT_TRUE(error.Detail().contains(QStringLiteral("absent.txt")));
    }
}

namespace {

// Saves `bytes` over `path` through a temporary file, as every save does; the error number of
// the failure, or 0.
int SaveFailure(const QString& path, const QByteArray& bytes, qsizetype piece = 100)
{
    QSaveFile file(path);
    try {
        if (!file.open(QIODevice::WriteOnly))
            FileErrors::Throw(file);
        for (qsizetype at = 0; at < bytes.size(); at += piece)
            FileErrors::Write(file, bytes.mid(at, piece));
        FileErrors::Commit(file);
    } catch (const RuntimeError& error) {
        return error.Number();
    }
    return 0;
}

}  // namespace

// A drive that fills during the save: the save fails as a full drive, and the file it would
// have replaced is left whole. The toolkit's own commit took the cut-off file for a whole one.
TEST_F(FailedFile, ASaveOntoAFullDriveFailsAsSuchAndKeepsTheOldFile)
{
    const QString path = PathOf(QStringLiteral("kept.cvn"));
    const QByteArray old(1000, 'o');
    ASSERT_EQ(SaveFailure(path, old), 0);
    // In small pieces, which the file's buffer holds until it is full, and in pieces larger than
    // the buffer, which the OS takes only part of: no error is recorded for those by the toolkit.
    for (const qsizetype piece : {100, 20000}) {
        for (const qsizetype room : {0, 4000}) {
            SCOPED_TRACE(std::to_string(piece) + " byte writes, room for " + std::to_string(room));
            {
                const FileSizeLimit roomLeft(static_cast<std::size_t>(room));
                EXPECT_EQ(SaveFailure(path, QByteArray(30000, 'n'), piece), N::DiskFull);
            }
            EXPECT_EQ(FileBytes(path), old);
            EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("kept.cvn")});
        }
    }
    // With room, the same writes give the whole file.
    EXPECT_EQ(SaveFailure(path, QByteArray(30000, 'n'), 20000), 0);
    EXPECT_EQ(FileBytes(path), QByteArray(30000, 'n'));
}

// A name longer than the file system holds is told as such, not as a missing folder.
TEST_F(FailedFile, ANameTooLongForTheFileSystemIsABadFileName)
{
    const QString path = PathOf(QString(300, u'n') + QStringLiteral(".cvn"));
    EXPECT_EQ(SaveFailure(path, QByteArray(10, 'x')), N::BadFileName);
    QFile reading(path);
    ASSERT_FALSE(reading.open(QIODevice::ReadOnly));
    EXPECT_EQ(FileErrors::NumberFor(reading), N::BadFileName);
    EXPECT_TRUE(QDir(folder.path()).entryList(QDir::Files).isEmpty());
}
