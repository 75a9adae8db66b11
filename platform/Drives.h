#pragma once
// Mounted volumes and the user's folders.
#include <QByteArray>
#include <QList>
#include <QString>

enum class DriveKind { Unknown, Removable, Fixed, Remote, CdRom, RamDisk };

struct DriveInfo {
    QString root;   // "/" or "/media/usb", "C:/" on Windows
    QString label;  // volume name, may be empty
    DriveKind kind = DriveKind::Unknown;
};

namespace Drives {
QList<DriveInfo> Mounted();
QString HomeFolder();
QString TempFolder();  // tmp, else temp, else the system's temporary folder
// How Mounted() sorts a Linux mount: whether it can hold user files, and what kind of drive it is.
bool IsUserVolume(const QByteArray& fileSystemType, const QString& root);
DriveKind KindOf(const QByteArray& fileSystemType, const QString& root);
}  // namespace Drives
