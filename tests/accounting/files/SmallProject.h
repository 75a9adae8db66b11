#pragma once
// The small project the golden files describe: six chart slots (one free), three entries
// (a compound one, one balanced by a negative amount, one with an extended note) and a
// journal array with two spare lines, so that every export stays a few hundred bytes.
#include "accounting/model/Project.h"
#include "platform/LocaleInfo.h"
#include <QByteArray>
#include <QString>

Project SmallProject();
// Dates in style 2 (day first) on a system that writes the month first: a reader that used
// the system's order would swap day and month.
LocaleInfo SmallProjectLocale();
inline const QString SmallProjectCaption = QStringLiteral("Calvorn V9.41 : small.cvn          ");

QByteArray Fixture(const QString& name);
// The default project: the 154-account chart, an empty journal, start-up settings.
Project DefaultProject();
