#pragma once
// The text project file: business name, chart (number, name, type) and every journal line
// (ID, date, account, debit, credit, note) as CR LF lines of the 8-bit code page, in
// sections between lines of 80 "-". It carries nothing else.
#include "accounting/files/ProgressHook.h"
#include "accounting/files/ProjectOpenHost.h"
#include "accounting/files/ProjectReadOutcome.h"
#include "accounting/model/Project.h"
#include "platform/LocaleInfo.h"
#include <QByteArray>
#include <QString>

// The whole file as bytes. `caption` is the journal window's caption; the first line is
// "m" followed by it. Steps the progress bar once the line index passes ProgressNext. Dates
// are written year first whatever the system and the style (TextProjectDates).
QByteArray TextProjectBytes(const Project& project, const QString& caption, ProgressHook& progress);
// Writes it through a temporary file that replaces `path` only when complete; throws
// RuntimeError (75 for a read-only target, left as it was).
void WriteTextProject(const QString& path, const Project& project, const QString& caption,
                      ProgressHook& progress);

// Replaces the business name, the chart and the journal of `project` by those of the file
// and leaves every other field as it is (the caller passes a copy of its project after
// NewStart). Dates are read as TextProjectDates has it; a date it cannot place gives
// DateRefused after a message naming the line, and the question on their order, when
// cancelled, Cancelled. A file that is not ours, or holds no account, gives NotTextProject
// after the message.
// Malformed lines throw RuntimeError (13, or 6 for a value out of range).
ProjectReadOutcome ReadTextProject(const QString& path, Project& project, const LocaleInfo& locale,
                                   ProjectOpenHost& host, ProgressHook& progress);
ProjectReadOutcome ReadTextProject(const QByteArray& bytes, Project& project, const LocaleInfo& locale,
                                   ProjectOpenHost& host, ProgressHook& progress);
