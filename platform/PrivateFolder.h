#pragma once
// A folder only its user can enter, for files that must be replaced by name without the
// danger of a shared folder: there no other user can plant a file or a link under a name
// the program is about to write.
#include <QString>

namespace PrivateFolder {

// The folder of this name inside the temporary folder, marked with the user so that users
// sharing one temporary folder each get their own.
QString InTempFolder(const QString& name);

// Makes `path` a folder of the user's own with owner-only rights: creates it so when it is
// missing (its parent must exist) and takes the rights of others away from a folder of the
// user's own. Throws RuntimeError with the file error when that cannot be done, and with
// error 75 when the path is a link, not a folder, or a folder of another user.
void Ensure(const QString& path);

}  // namespace PrivateFolder
