/*
 * Exercises the desktop platform layer against the live machine: choosing the temp folder from
 * environment variables, deciding which mounts are user volumes and of what kind, listing mounts,
 * turning typed text into URLs to open, resolving font families, and moving text and RTF through
 * the clipboard. ScopedEnvironment changes one variable and puts it back at scope exit, so no test
 * leaves environment state for the next. The clipboard test runs the system clipboard and the
 * in-memory clipboard through the same rule: setting plain text drops any RTF set with it.
 */
#include "platform/Clipboard.h"
#include "platform/Drives.h"
#include "platform/Fonts.h"
#include "platform/ShellOpen.h"

#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QMimeData>
#include <gtest/gtest.h>

#include "tests/platform/QtPrinting.h"

namespace {

// Sets an environment variable for one test and puts the old value back.
class ScopedEnvironment {
public:
    // Whether the variable was set is recorded apart from its old bytes, so the destructor can
    // tell unset from set-to-empty. A null QByteArray unsets the variable, while an empty non-null
    // one sets it to empty.
    ScopedEnvironment(const char* name, const QByteArray& value) : name_(name), had_(qEnvironmentVariableIsSet(name)),
                                                                   old_(qgetenv(name))
    {
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, value);
    }
    // Objects are destroyed in reverse order, so two guards over the same name unwind back to the
    // first value.
    ~ScopedEnvironment()
    {
        if (had_)
            qputenv(name_, old_);
        else
            qunsetenv(name_);
    }

private:
    const char* name_;
    bool had_;
    QByteArray old_;
};

}  // namespace

// Three cases. With both set, tmp wins. With tmp set to empty, it counts as absent and temp wins.
// With both unset, the system folder is used. The first two sit in inner blocks so their variables
// are restored before the next case sets them.
TEST(Drives, TempFolderPrefersTmpThenTempThenTheSystemFolder)
{
    {
        ScopedEnvironment tmp("tmp", "/data/tmp-one");
        ScopedEnvironment temp("temp", "/data/temp-two");
        EXPECT_EQ(Drives::TempFolder(), QStringLiteral("/data/tmp-one"));
    }
    {
        ScopedEnvironment tmp("tmp", "");
        ScopedEnvironment temp("temp", "/data/temp-two");
        EXPECT_EQ(Drives::TempFolder(), QStringLiteral("/data/temp-two"));
    }
    ScopedEnvironment tmp("tmp", QByteArray());
    ScopedEnvironment temp("temp", QByteArray());
    EXPECT_EQ(Drives::TempFolder(), QDir::tempPath());
}

TEST(Drives, MountsAreSortedByFileSystemAndPlace)
{
    // A listed flag of false means IsUserVolume must hide the mount. The /runner row must stay
    // listed even though /run/user mounts are hidden, so matching on the /run text prefix alone
    // would fail it.
    struct Case { const char* type; const char* root; bool listed; DriveKind kind; };
    const Case cases[] = {
        {"ext4", "/", true, DriveKind::Fixed},
        {"overlay", "/", true, DriveKind::Fixed},
        {"btrfs", "/home", true, DriveKind::Fixed},
        {"vfat", "/media/ann/USBSTICK", true, DriveKind::Removable},
        {"exfat", "/run/media/ann/CARD", true, DriveKind::Removable},
        {"iso9660", "/media/ann/CDROM", true, DriveKind::CdRom},
        {"nfs4", "/srv/share", true, DriveKind::Remote},
        {"cifs", "/mnt/office", true, DriveKind::Remote},
        {"fuse.sshfs", "/home/ann/remote", true, DriveKind::Remote},
        {"tmpfs", "/tmp", true, DriveKind::RamDisk},
        {"tmpfs", "/run/user/1000", false, DriveKind::RamDisk},
        {"tmpfs", "/dev/shm", false, DriveKind::RamDisk},
        {"proc", "/proc", false, DriveKind::Fixed},
        {"sysfs", "/sys", false, DriveKind::Fixed},
        {"cgroup2", "/sys/fs/cgroup", false, DriveKind::Fixed},
        {"squashfs", "/snap/core/1", false, DriveKind::Fixed},
        {"ext4", "/runner", true, DriveKind::Fixed},  // a name that merely begins like /run
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Drives::IsUserVolume(c.type, QString::fromLatin1(c.root)), c.listed) << c.type << " " << c.root;
        // Kind is only checked for listed mounts; the kinds given for hidden ones are never
        // compared.
        if (c.listed) {
            EXPECT_EQ(Drives::KindOf(c.type, QString::fromLatin1(c.root)), c.kind) << c.type << " " << c.root;
        }
    }
}

TEST(Drives, MountedListsTheRootFolder)
{
    bool sawRoot = false;
    // The real mount table must never list a /proc mount, and it must include the root folder.
    for (const DriveInfo& drive : Drives::Mounted()) {
        EXPECT_FALSE(drive.root.startsWith(QStringLiteral("/proc"))) << drive.root.toStdString();
        sawRoot = sawRoot || drive.root == QStringLiteral("/");
    }
    EXPECT_TRUE(sawRoot);
    EXPECT_EQ(Drives::HomeFolder(), QDir::homePath());
}

TEST(ShellOpen, AddressesStayAddressesAndEverythingElseIsAFile)
{
    struct Case { QString given; QString expected; };
    const QString here = QDir::currentPath();
    // Expected results: http and https addresses are kept with the scheme lowercased, and mailto
    // is kept. A path becomes a file URL, with a relative name resolved against the current
    // folder. javascript: is treated as a relative file name, so draft.eml and javascript:alert(1)
    // both resolve under the current folder.
    const Case cases[] = {
        {QStringLiteral("https://example.org/help?topic=chart"), QStringLiteral("https://example.org/help?topic=chart")},
        {QStringLiteral("HTTP://example.org/"), QStringLiteral("http://example.org/")},
        {QStringLiteral("mailto:someone@example.org"), QStringLiteral("mailto:someone@example.org")},
        {QStringLiteral("/tmp/Mail Draft 0.eml"), QStringLiteral("file:///tmp/Mail Draft 0.eml")},
        {QStringLiteral("draft.eml"), QUrl::fromLocalFile(here + QStringLiteral("/draft.eml")).toString()},
        // Other schemes are not handed to their handlers; they can only name a file.
        {QStringLiteral("javascript:alert(1)"), QUrl::fromLocalFile(here + QStringLiteral("/javascript:alert(1)")).toString()},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ShellOpenUrl(c.given).toString(), c.expected) << c.given.toStdString();
}

TEST(Fonts, AnInstalledFamilyResolvesToItself)
{
    const QStringList families = Fonts::ScreenFonts();
    // Skipped on a machine with no fonts. An unknown family must still resolve to some non-empty
    // substitute.
    if (families.isEmpty())
        GTEST_SKIP() << "no fonts installed";
    EXPECT_EQ(Fonts::ResolvedFamily(families.front()), families.front());
    EXPECT_FALSE(Fonts::ResolvedFamily(QStringLiteral("No Such Font Family 1234")).isEmpty());
}

TEST(Clipboard, TextAndRtfTravelTogetherAndPlainTextReplacesBoth)
{
    const QByteArray rtf = "{\\rtf1\\ansi Cash\\tab 100\\par}";
    // The system clipboard is checked both through Qt's QMimeData, for text and the text/rtf
    // format, and through the wrapper's own Text. SetText must remove the RTF, and Clear must
    // leave Text empty.
    SystemClipboard system;
    system.SetTextAndRtf(QStringLiteral("Cash\t100"), rtf);
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->text(), QStringLiteral("Cash\t100"));
    EXPECT_EQ(data->data(QStringLiteral("text/rtf")), rtf);
    EXPECT_EQ(system.Text(), QStringLiteral("Cash\t100"));

    system.SetText(QStringLiteral("plain"));
    EXPECT_EQ(system.Text(), QStringLiteral("plain"));
    EXPECT_FALSE(QGuiApplication::clipboard()->mimeData()->hasFormat(QStringLiteral("text/rtf")));
    system.Clear();
    EXPECT_TRUE(system.Text().isEmpty());

    // The memory clipboard keeps the same rule through its public rtf field.
    MemoryClipboard memory;
    memory.SetTextAndRtf(QStringLiteral("a"), rtf);
    memory.SetText(QStringLiteral("b"));
    EXPECT_EQ(memory.Text(), QStringLiteral("b"));
    EXPECT_TRUE(memory.rtf.isEmpty());
}
