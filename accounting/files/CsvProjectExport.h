#pragma once
// The CSV export of a whole project: an empty line, the chart (folio, name, type), an empty
// line, then every journal line (date, ID, folio, account name, debit, credit, note).
// Written only; the program never reads it back.
#include "accounting/files/ProgressHook.h"
#include "accounting/model/Project.h"
#include "platform/LocaleInfo.h"
#include <QByteArray>
#include <QString>

QByteArray CsvProjectBytes(const Project& project, const LocaleInfo& locale, ProgressHook& progress);
// Through a temporary file that replaces `path` only when complete; throws RuntimeError
// (75 for a read-only target, left as it was).
void WriteCsvProject(const QString& path, const Project& project, const LocaleInfo& locale,
                     ProgressHook& progress);
