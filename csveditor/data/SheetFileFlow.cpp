#include "csveditor/data/SheetFileFlow.h"

#include "csveditor/data/SpreadPaths.h"
#include "platform/FileOfType.h"

#include <QFileInfo>
#include <utility>

namespace {
// A list value edited outside the program names no delimiter; the comma is the default choice.
Delimiter ChosenDelimiter(const SheetFileDialog& dialog) {
    return DelimiterFromChoice(dialog.DelimChoice()).value_or(Delimiter::Comma);
}

bool HasFolder(const QString& name) { return FolderOf(name) != name; }

QString NameOfChosenType(const SheetFileDialog& dialog, const QString& chosen, TypedNameUse use) {
    return NameOfType(chosen, u'.' + dialog.FileTypeExt(), use);
}

// The file a name chosen in the dialog opens: the name with the chosen type's extension, typed
// or not; when no such file is there, the name as typed, since the editor reads any delimited
// text and a typed "notes.dat" has always opened that file.
QString FileToOpen(const SheetFileDialog& dialog, const QString& chosen) {
    const QString folder = dialog.CurrentFolder();
    const QString ofType = SpelledOnDisk(PathInFolder(folder, NameOfChosenType(dialog, chosen, TypedNameUse::Open)));
    if (QFileInfo(ofType).isFile()) return ofType;
    const QString asTyped = PathInFolder(folder, chosen);
    return QFileInfo(asTyped).isFile() ? asTyped : ofType;
}
}  // namespace

FileOutcome LoadFileFlow(SheetModel& model, const QString& SaveFileName, SheetFileDialog& dialog,
                         const DelimitedReader::Progress& progress, const QString& openFile) {
    const bool handedIn = !SaveFileName.isEmpty();
    QString message;
    QString path;
    // Another round after a name not found stays in the folder the user went to.
    QString startBeside = openFile;
    for (;;) {
        const QString chosen = handedIn ? SaveFileName
                                        : dialog.Ask(QStringLiteral("Open Project As..."), QStringLiteral("Open"),
                                                     message, std::exchange(startBeside, QString()));
        if (chosen.isEmpty()) return {FileOutcome::Status::Cancelled, {}};
        path = handedIn ? chosen : FileToOpen(dialog, chosen);
        if (QFileInfo(path).isFile()) break;
        message = (handedIn ? chosen : NameLookedFor(chosen, u'.' + dialog.FileTypeExt())) + SheetFile::NotFoundSuffix;
        if (handedIn) return {FileOutcome::Status::NotFound, message};
    }
    if (handedIn) {
        if (HasFolder(SaveFileName)) dialog.SetCurrentFolder(FolderOf(SaveFileName));
        dialog.SetNameText(FileTitleOf(SaveFileName) + u'.' + dialog.FileTypeExt());
    }
    return SheetFile::LoadFile(model, path, ChosenDelimiter(dialog), progress);
}

FileOutcome SaveFileFlow(SheetModel& model, int SaveNm, SheetFileDialog& dialog, const DelimitedReader::Progress& progress,
                         const SheetFile::Utf8Consent& mayWriteUtf8) {
    QString path = SaveNm == 1 ? model.FilePath() : QString();
    if (path.isEmpty()) {
        // The document's own name, not one left in the box by a save that failed or was
        // cancelled: that name holds nothing of this document.
        dialog.SetNameText(model.FilePath().isEmpty() ? QString() : QFileInfo(model.FilePath()).fileName());
        const QString chosen = dialog.Ask(QStringLiteral("Save Project As..."), QStringLiteral("Save"), QString(), model.FilePath());
        if (chosen.isEmpty()) return {FileOutcome::Status::Cancelled, {}};
        // The extension is always the type chosen in the dialog.
        path = SpelledOnDisk(PathInFolder(dialog.CurrentFolder(), NameOfChosenType(dialog, chosen, TypedNameUse::Save)));
    }
    return SheetFile::SaveFile(model, path, ChosenDelimiter(dialog), progress, mayWriteUtf8);
}
