#pragma once
// Registers a file extension with the running program so that the desktop opens it there.
#include <QString>

struct FileTypeInfo {
    QString extension;    // ".cvn"
    QString typeName;     // "Cvnfile"
    QString description;  // "Calvorn File"
    QString programPath;  // the program that opens it
    QString iconPath;     // may be empty
};

// On Linux: a MIME type and a .desktop entry below `dataFolder` (the user's data folder when
// empty); the program path is quoted in the command ("program" %f). True when it worked.
bool RegisterFileType(const FileTypeInfo& info, const QString& dataFolder = {});
