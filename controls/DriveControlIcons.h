#pragma once
// The file browser's nine small pictures, drawn in code: 0 fixed or other drive, 1 folder,
// 2 CD-ROM, 3 floppy, 4 removable drive, 5 file, 6 profile, 7 spreadsheet file, 8 project file.
#include <QImage>
#include <QSize>

namespace DriveIcons {
inline constexpr int Count = 9;
// The picture on a white ground, `size` pixels.
QImage Picture(int index, QSize size);
}  // namespace DriveIcons
