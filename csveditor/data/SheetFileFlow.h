#pragma once
// The open and save commands around the file dialog: asking for a name, the "not found"
// round, the path in the dialog's folder, and the delimiter and type the dialog holds.
#include "csveditor/data/SheetFile.h"

class SheetFileDialog {
public:
    virtual ~SheetFileDialog() = default;
    // Shows the dialog with these captions and error text; the chosen name, "" when cancelled.
    // `openFile` is the grid's own file ("" when it has none): the dialog opens in its folder,
    // and a save may write it again without being asked to replace it.
    virtual QString Ask(const QString& caption, const QString& okCaption, const QString& errorMessage,
                        const QString& openFile) = 0;
    virtual QString CurrentFolder() const = 0;
    virtual void SetCurrentFolder(const QString& folder) = 0;
    virtual void SetNameText(const QString& name) = 0;
    virtual QString FileTypeExt() const = 0;  // "csv" or "txt"
    virtual QString DelimChoice() const = 0;  // "Comma", "Tab" or "Colon"
};

// An empty name asks; a name handed in (the command line) is loaded without asking, and when
// it names no file the outcome is NotFound with its message instead of another round. A name
// chosen in the dialog opens the file of the chosen type whether or not its extension was
// typed, or else a file of exactly the typed name. `openFile` is the file the grid shows now.
FileOutcome LoadFileFlow(SheetModel& model, const QString& SaveFileName, SheetFileDialog& dialog,
                         const DelimitedReader::Progress& progress = {}, const QString& openFile = {});
// SaveNm 1 writes to the grid's file path without asking, when it has one. The dialog offers
// the grid's file name ("" when it has none). A name chosen in the dialog saves the file of
// the chosen type, whether or not its extension was typed. A save that would leave the file's
// code page asks `mayWriteUtf8` first.
FileOutcome SaveFileFlow(SheetModel& model, int SaveNm, SheetFileDialog& dialog, const DelimitedReader::Progress& progress,
                         const SheetFile::Utf8Consent& mayWriteUtf8);
