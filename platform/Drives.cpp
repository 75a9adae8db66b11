/*
 * Lists the mounted volumes as DriveInfo records and gives the user's home and temporary folders.
 * On Windows each volume's kind comes from the system's drive type. Elsewhere Mounted first drops
 * kernel and service mounts by file system type and mount point (IsUserVolume), then judges the
 * kind from the file system type and where it is mounted (KindOf).
 */
#include "platform/Drives.h"

#include <QDir>
#include <QSet>
#include <QStorageInfo>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace {

// Kernel and service mounts that hold no user files.
bool IsPseudoFileSystem(const QByteArray& type)
{
    static const QSet<QByteArray> pseudo = {
        "proc", "sysfs", "devtmpfs", "devpts", "cgroup", "cgroup2", "securityfs", "pstore",
        "debugfs", "tracefs", "configfs", "fusectl", "mqueue", "hugetlbfs", "autofs",
        "binfmt_misc", "bpf", "nsfs", "efivarfs", "rpc_pipefs", "selinuxfs", "squashfs",
        "fuse.portal", "fuse.lxcfs", "rootfs", "ramfs",
    };
    return pseudo.contains(type);
}

// Matches whole path components only: "/run" covers "/run" and "/run/user/1000" but not "/runner".
bool IsUnder(const QString& path, const QString& folder)
{
    return path == folder || path.startsWith(folder + u'/');
}

bool IsSystemMountPoint(const QString& root)
{
    // Everything under /run counts as a system mount except /run/media, where removable drives
    // appear: "/run/media/usb" is kept and "/run/lock" is dropped.
    if (IsUnder(root, QStringLiteral("/run")))
        return !IsUnder(root, QStringLiteral("/run/media"));
    return IsUnder(root, QStringLiteral("/proc")) || IsUnder(root, QStringLiteral("/sys"))
        || IsUnder(root, QStringLiteral("/dev")) || IsUnder(root, QStringLiteral("/snap"))
        || IsUnder(root, QStringLiteral("/var/lib/docker"));
}

#ifdef Q_OS_WIN
DriveKind KindOfWindowsDrive(const QString& root)
{
    const QString native = QDir::toNativeSeparators(root);
    switch (GetDriveTypeW(reinterpret_cast<LPCWSTR>(native.utf16()))) {
    case DRIVE_REMOVABLE: return DriveKind::Removable;
    case DRIVE_FIXED: return DriveKind::Fixed;
    case DRIVE_REMOTE: return DriveKind::Remote;
    case DRIVE_CDROM: return DriveKind::CdRom;
    case DRIVE_RAMDISK: return DriveKind::RamDisk;
    default: return DriveKind::Unknown;
    }
}
#endif

}  // namespace

namespace Drives {

bool IsUserVolume(const QByteArray& fileSystemType, const QString& root)
{
    // The set holds lower-case names, so the type is lowered first: "SYSFS" is dropped like
    // "sysfs".
    return !IsPseudoFileSystem(fileSystemType.toLower()) && !IsSystemMountPoint(root);
}

DriveKind KindOf(const QByteArray& fileSystemType, const QString& root)
{
    const QByteArray type = fileSystemType.toLower();
    // The type is tested before the mount point, so an ISO image mounted under /media is a CdRom
    // and a tmpfs there is a RamDisk, not Removable.
    if (type == "iso9660" || type == "udf")
        return DriveKind::CdRom;
    if (type == "tmpfs")
        return DriveKind::RamDisk;
    if (type.startsWith("nfs") || type == "cifs" || type.startsWith("smb") || type == "9p"
        || type == "afs" || type == "davfs" || type == "fuse.sshfs" || type == "fuse.gvfsd-fuse")
        return DriveKind::Remote;
    // Only a local type reaches this test; a network share mounted under /media is still Remote,
    // and any other local mount is Fixed.
    if (IsUnder(root, QStringLiteral("/media")) || IsUnder(root, QStringLiteral("/run/media")))
        return DriveKind::Removable;
    return DriveKind::Fixed;
}

QList<DriveInfo> Mounted()
{
    QList<DriveInfo> drives;
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        // Invalid entries are skipped on every platform, but only non-Windows volumes go through
        // the pseudo file system and mount point filter.
        if (!volume.isValid())
            continue;
#ifdef Q_OS_WIN
        const DriveKind kind = KindOfWindowsDrive(volume.rootPath());
#else
        if (!IsUserVolume(volume.fileSystemType(), volume.rootPath()))
            continue;
        const DriveKind kind = KindOf(volume.fileSystemType(), volume.rootPath());
#endif
        drives.append(DriveInfo{volume.rootPath(), volume.name(), kind});
    }
    return drives;
}

QString HomeFolder()
{
    return QDir::homePath();
}

QString TempFolder()
{
    // The first non-empty variable wins, in slash form: with tmp unset and temp set to "C:\Temp"
    // the result is "C:/Temp".
    for (const char* name : {"tmp", "temp"}) {
        const QString value = qEnvironmentVariable(name);
        if (!value.isEmpty())
            return QDir::fromNativeSeparators(value);
    }
    return QDir::tempPath();
}

}  // namespace Drives
