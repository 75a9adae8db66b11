#pragma once
#include <QString>

// The path without the extension of its file name: the text before the last "." of the
// last path component; the whole path when that component holds no ".".
// "C:\data\proj.cvn" -> "C:\data\proj", "a.b.c" -> "a.b", ".cvn" -> "".
QString StripExtension(const QString& path);
