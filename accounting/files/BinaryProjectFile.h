#pragma once
// The binary project file (".cvn", format version 9): the settings, the chart, the ten
// entry groups and the journal, field after field, little-endian, texts in the 8-bit code
// page. No header beyond the version byte, no checksum.
#include "accounting/files/ProgressHook.h"
#include "accounting/files/ProjectOpenHost.h"
#include "accounting/files/ProjectReadOutcome.h"
#include "accounting/files/TextCuts.h"
#include "accounting/model/Project.h"
#include <QString>
#include <optional>

class QIODevice;

// Writes the whole project to `path` through a temporary file that replaces `path` only
// when complete. Steps the progress bar once the line index passes ProgressNext (the
// caller has set ProgressStep). Returns the texts that had to be cut to 32767 bytes.
// Throws RuntimeError: 75 for a read-only target, which is left as it was.
TextCuts WriteBinaryProject(const QString& path, const Project& project, ProgressHook& progress);
void WriteBinaryProject(QIODevice& device, const Project& project, ProgressHook& progress, TextCuts& cuts);
// The same with `fontName` written as the project's font name: the bytes of the file an
// unedited project was opened from, where the open put the font the system found in place of
// the one the file names.
void WriteBinaryProject(QIODevice& device, const Project& project, const std::optional<QString>& fontName,
                        ProgressHook& progress, TextCuts& cuts);

// Reads `path` into `project`, which the caller has freshly created; the caller's own
// project is never touched, so a failed or refused read changes nothing the user sees.
// Every count and length is tested against the bytes left before it is used; a short,
// foreign or hostile file throws RuntimeError (62 when it ends early, 13 for a value that
// fits no field) and never allocates more than its own size suggests.
ProjectReadOutcome ReadBinaryProject(const QString& path, Project& project, ProjectOpenHost& host,
                                     ProgressHook& progress);
ProjectReadOutcome ReadBinaryProject(QIODevice& device, qint64 size, Project& project,
                                     ProjectOpenHost& host, ProgressHook& progress);
