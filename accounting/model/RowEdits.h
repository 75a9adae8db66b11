#pragma once
// What the journal rows' boxes write, straight into the journal: the line fields into the
// selected line, the entry ID and date into every line of the selected entry, the notes into
// the entry's last line. A selection outside the journal writes nothing.
#include "common/Currency.h"
#include "common/DateSerial.h"
#include "accounting/model/Project.h"
#include "platform/LocaleInfo.h"
#include <QString>

// The ID, filled up with blanks to 14 characters, into every line of the selected entry.
void WriteEntryId(Project& project, const QString& id);

// The date of the selected line alone (the date box's Up and Down keys).
void WriteSelectedLineDate(Project& project, DateSerial date);

struct DateBoxLeave {
    DateSerial date = 0;
    bool invalid = false;  // the text held no date: the entry is dated today
};
// The date box's leave step: the text read in the project's date style (today when it holds no
// date) dates the selected line and then every line of the selected entry.
DateBoxLeave LeaveDateBox(Project& project, const QString& dateBoxText, int dateStyleIndex, const LocaleInfo& locale);
// The same with the day the box holds already read (0 = none).
DateBoxLeave LeaveDateBox(Project& project, DateSerial boxDay);

void WriteFolio(Project& project, Currency folio);
void WriteAmount(Project& project, Currency amount);

// The entry's last line gets the note, "_" and the extended note.
void WriteEntryNotes(Project& project, const QString& note, const QString& extendedNote);
