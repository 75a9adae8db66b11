#include "csveditor/data/SheetFileFlow.h"

#include "csveditor/data/SpreadPaths.h"

#include <QFileInfo>

namespace {
// A list value edited outside the program names no delimiter; the comma is the default choice.
Delimiter ChosenDelimiter(const SheetFileDialog& dialog) {
    return DelimiterFromChoice(dialog.DelimChoice()).value_or(Delimiter::Comma);
}

bool HasFolder(const QString& name) { return FolderOf(name) != name; }
}  // namespace

FileOutcome LoadFileFlow(SheetModel& model, const QString& SaveFileName, SheetFileDialog& dialog,
                         const DelimitedReader::Progress& progress) {
    const bool handedIn = !SaveFileName.isEmpty();
    QString message;
    QString path;
    for (;;) {
        const QString chosen =
            handedIn ? SaveFileName : dialog.Ask(QStringLiteral("Open Project As..."), QStringLiteral("Open"), message, {});
        if (chosen.isEmpty()) return {FileOutcome::Status::Cancelled, {}};
        path = handedIn ? chosen : PathInFolder(dialog.CurrentFolder(), chosen);
        if (QFileInfo(path).isFile()) break;
        message = chosen + SheetFile::NotFoundSuffix;
        if (handedIn) return {FileOutcome::Status::NotFound, message};
    }
    if (handedIn) {
        if (HasFolder(SaveFileName)) dialog.SetCurrentFolder(FolderOf(SaveFileName));
        dialog.SetNameText(FileTitleOf(SaveFileName) + u'.' + dialog.FileTypeExt());
    }
    return SheetFile::LoadFile(model, path, ChosenDelimiter(dialog), progress);
}

FileOutcome SaveFileFlow(SheetModel& model, int SaveNm, SheetFileDialog& dialog,
                         const DelimitedReader::Progress& progress) {
    QString path = SaveNm == 1 ? model.FilePath() : QString();
    if (path.isEmpty()) {
        const QString chosen = dialog.Ask(QStringLiteral("Save Project As..."), QStringLiteral("Save"), QString(), model.FilePath());
        if (chosen.isEmpty()) return {FileOutcome::Status::Cancelled, {}};
        // The extension is always the type chosen in the dialog.
        const QString folder = QFileInfo(chosen).isAbsolute() ? FolderOf(chosen) : dialog.CurrentFolder();
        path = PathInFolder(folder, FileTitleOf(chosen) + u'.' + dialog.FileTypeExt());
    }
    return SheetFile::SaveFile(model, path, ChosenDelimiter(dialog), progress);
}
