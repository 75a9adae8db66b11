#pragma once
// Mounted volumes and the user's folders.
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
}  // namespace Drives
