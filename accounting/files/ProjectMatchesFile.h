#pragma once
// Whether saving the project now would write exactly the bytes of `reference` (its project
// file, or the bytes a new project was made with), compared as the save's bytes come, without
// writing or keeping them. A pass over the whole project: run it as a job, on a way out only.
#include "accounting/files/ProgressHook.h"
#include "accounting/model/Project.h"

#include <QIODevice>
#include <optional>

// A reference that cannot be read or a project that cannot be written gives false.
bool ProjectMatches(const Project& project, QIODevice& reference, ProgressHook& progress);
// The same against the file at `path`, which names `fileFontName` as the project's font (the
// open may have put the font the system found in its place); a file that is gone or
// unreadable gives false.
bool ProjectMatchesFile(const Project& project, const QString& path, const std::optional<QString>& fileFontName,
                        ProgressHook& progress);
// The bytes a save of the project writes, for a reference kept of a small new project.
QByteArray ProjectBytes(const Project& project);
