/*
 * Fixture for the drive list tests, with names picked to give filtering and sorting edge cases to
 * meet: upper-case and doubled extensions, two dots inside a folder name, hidden entries that
 * start with a dot, an extension in the middle of a name, and one read-only file. Sources supplies
 * fixed drives and a profile folder, so the list does not depend on the machine's own volumes.
 */
#pragma once
// A temporary folder made current for one test, with sub-folders and files of several kinds;
// the process's current folder is put back afterwards.
#include "controls/DriveControlEntries.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

class BrowserFolder : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Saved first, so TearDown can restore it even when an assertion ends SetUp early.
        previous_ = QDir::currentPath();
        ASSERT_TRUE(temp_.isValid());
        QDir dir(temp_.path());
        for (const char* folder : {"beta", "Alpha", "a..b", ".hidden"})
            ASSERT_TRUE(dir.mkdir(QString::fromLatin1(folder)));
        for (const char* file : {"b.cvn", "a.CVN", "x.cvn.bak", "notes.txt", "sheet.xls.cvn", "ro.cvn", ".secret.cvn"})
            Touch(dir.filePath(QString::fromLatin1(file)));
        // Read permission only, so the list must mark ro.cvn as a read-only file.
        QFile::setPermissions(dir.filePath(QStringLiteral("ro.cvn")), QFile::ReadOwner | QFile::ReadGroup);
        ASSERT_TRUE(QDir::setCurrent(temp_.path()));
        // Read back through QDir, so later comparisons use the same form that currentPath returns.
        folder_ = QDir::currentPath();
    }

    void TearDown() override { QDir::setCurrent(previous_); }

    static void Touch(const QString& path)
    {
        QFile f(path);
        // An assertion here returns from Touch only; the failure is still recorded for the test.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("x");
    }

    // Two volumes and one the platform cannot type, and a profile folder.
    static DriveSources Sources()
    {
        DriveSources s;
        s.drives = [] {
            return QList<DriveInfo>{{QStringLiteral("/"), QString(), DriveKind::Fixed},
                                    {QStringLiteral("/media/usb"), QStringLiteral("STICK"), DriveKind::Removable},
                                    {QStringLiteral("/mnt/odd"), QStringLiteral("ODD"), DriveKind::Unknown}};
        };
        s.profileFolder = [] { return QStringLiteral("/home/keeper"); };
        return s;
    }

    // The up entry as the list names it: the native current folder, a separator and "..".
    QString Up() const { return QDir::toNativeSeparators(folder_) + QDir::separator() + QStringLiteral(".."); }

    QTemporaryDir temp_;
    QString previous_;
    QString folder_;
};
