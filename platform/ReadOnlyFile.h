#pragma once
#include <QFileInfo>

// The "read-only attribute": a file we may not write, or one whose owner gave up writing it
// (which counts even for an administrator, who could write it anyway).
inline bool IsReadOnlyFile(const QFileInfo& info)
{
    return info.exists() && info.isFile() &&
           (!info.isWritable() || !(info.permissions() & QFileDevice::WriteOwner));
}
