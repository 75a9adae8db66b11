#pragma once
// Loading and saving the grid by file name, with the editor's own messages. A save goes to a
// temporary file that replaces the old one only once every byte is written.
#include "csveditor/data/DelimitedReader.h"
#include "csveditor/data/SheetModel.h"

#include <QString>
#include <QStringList>
#include <functional>

struct FileOutcome {
    enum class Status { Done, Cancelled, NotFound, Failed };
    Status status = Status::Done;
    // For the message box, or the dialog's error label when NotFound; a save that is Done may
    // still have something to tell.
    QString message;
};

namespace SheetFile {
inline const QString LoadFailedMessage = QStringLiteral("File Failed to Load...");
inline const QString OutOfMemoryMessage = QStringLiteral("Out of Memory");
inline const QString NotFoundSuffix = QStringLiteral(" File not found...");
inline const QString SaveFailedMessage = QStringLiteral("Error Saving Project");
// Asked before a save writes UTF-8 in place of the code page the file was read in, naming the
// letters that need it.
QString Utf8Question(const QStringList& letters);
// Answers whether the save may write the file as UTF-8, given those letters; a No saves nothing.
using Utf8Consent = std::function<bool(const QStringList& letters)>;
// For callers with no one to ask: the file keeps every letter, in UTF-8.
inline bool WriteUtf8WithoutAsking(const QStringList&) { return true; }

// The main window's caption once the table has a file: the program's title and the path.
inline const QString CaptionStart = QStringLiteral("Varnok V1.0 : ");
QString Caption(const QString& filePath);
// What a save that failed with the run-time error says: the cause where the user can mend it
// (a shorter name, room on the drive), else that the save failed.
QString SaveFailedMessageFor(int errorNumber);

// Missing file: NotFound, nothing changed. Any other failure resets the grid to its new state.
FileOutcome LoadFile(SheetModel& model, const QString& path, Delimiter delimiter,
                     const DelimitedReader::Progress& progress = {});
// On failure the file on disk is left as it was, and so is the grid's file path: the table is
// still the document it was, under its name, and still unsaved. The save that first has to
// write UTF-8 in place of the file's code page asks `mayWriteUtf8` before anything is written;
// a No is Cancelled, with nothing written and nothing changed.
FileOutcome SaveFile(SheetModel& model, const QString& path, Delimiter delimiter,
                     const DelimitedReader::Progress& progress = {},
                     const Utf8Consent& mayWriteUtf8 = WriteUtf8WithoutAsking);
}  // namespace SheetFile
