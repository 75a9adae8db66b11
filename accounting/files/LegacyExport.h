#pragma once
// The export in the layout of the earlier program of the family: a ".QXA" file with the
// settings and the chart, an ".ENT" file with every element of the journal array (spare
// lines included) and ".Grp" files for entry groups of more than two lines. Written only.
#include "accounting/files/ProgressHook.h"
#include "accounting/files/TextCuts.h"
#include "accounting/model/Project.h"
#include <QByteArray>
#include <QString>

// Where the chart block of a ".QXA" file starts, whatever the length of the part before it.
inline constexpr qint64 LegacyChartOffset = 10000003;

QByteArray LegacyQxaBytes(const Project& project, TextCuts& cuts);
QByteArray LegacyEntBytes(const Project& project, ProgressHook& progress, TextCuts& cuts);

// Writes `qxaPath` itself, the file the user named and was asked about, whatever the case of
// its extension, and the ".ENT" file beside it under the same name (one there whose extension
// differs only in case is the one replaced, as on the home platform); each through a temporary
// file that replaces the old one only when complete. Copies each entry group into EntryGroupBuffer
// in turn, leaving the last one there. Throws RuntimeError; a failure on the ".ENT" file
// leaves the ".QXA" file complete.
TextCuts WriteLegacyExport(const QString& qxaPath, Project& project, ProgressHook& progress);
