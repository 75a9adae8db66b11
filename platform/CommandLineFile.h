#pragma once
// The file named on a program's command line. A relative name means the folder the program was
// started in; the program's own dialogs change the current folder, so the name is made whole
// at once, before anything else runs.
#include <QString>
#include <QStringList>

namespace CommandLineFile {
// The arguments after the program's name, joined by blanks as the one argument they are, and a
// relative name taken from `startFolder`. Double quotes are left in place: the window that
// opens the file removes them. "" without arguments.
QString Resolved(const QStringList& arguments, const QString& startFolder);
}  // namespace CommandLineFile
