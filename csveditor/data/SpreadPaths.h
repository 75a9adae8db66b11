#pragma once
// File-name pieces the editor's file dialogs and loader use. Both "\" and "/" separate folders.
#include <QString>

// The folder part of a path, without its trailing separator; the whole text when it has none.
QString FolderOf(const QString& path);
// The file's title: no folder, no extension; the whole text when it holds no ".".
QString FileTitleOf(const QString& path);
// `name` in `folder`, unless `name` is already a full path.
QString PathInFolder(const QString& folder, const QString& name);
