#include "common/RuntimeError.h"
#include "controls/QelVerticalScroll.h"
#include "csveditor/data/SheetFile.h"
#include "csveditor/ui/GridPrint.h"
#include "csveditor/ui/SheetJob.h"
#include "csveditor/ui/SpreadFileDialog.h"
#include "csveditor/ui/cSheet.h"
#include "platform/PendingEvents.h"
#include "platform/Printers.h"
#include "controls/SaveChangesQuestion.h"
#include "platform/Prompt.h"
#include "platform/PdfWriteError.h"

#include <QScrollBar>

SheetFileDialog& cSheet::FileDialog() {
    if (services_.fileDialog) return *services_.fileDialog;
    if (!ownDialog_)
        ownDialog_ = std::make_unique<SpreadFileDialog>(services_.global, services_.settings, services_.prompt,
                                                        services_.application, window());
    return *ownDialog_;
}

bool cSheet::MayLeave() {
    return SaveChangesQuestion::MayLeave(services_.prompt, changes_,
                                         SaveChangesQuestion::DocumentName(model_.FilePath()),
                                         [this] { return SaveFile(1); });
}

bool cSheet::LoadFile(const QString& SaveFileName) {
    // Reached from the window's activation too (the command-line file): never run under it.
    if (PendingEvents::QueuedWhileHeld(this, [this, SaveFileName] { LoadFile(SaveFileName); })) return false;
    // The open command asks before its dialog; a name handed in comes at the start.
    if (SaveFileName.isEmpty() && !MayLeave()) return false;
    // The file is read into a table of its own; the open table goes only once it has loaded,
    // so a failed load leaves the user's table and its path as they were.
    SheetModel loaded(model_.Locale());
    loaded.SetTotalsShown(model_.TotalsShown());
    FileOutcome outcome;
    {
        SpreadProgress progress(window(), services_.global, QStringLiteral("Loading"));
        outcome = LoadFileFlow(loaded, SaveFileName, FileDialog(), progress.Callback(), model_.FilePath());
        // The totals of a long file are counted while its progress window still shows.
        if (outcome.status == FileOutcome::Status::Done) loaded.AddTotals();
    }
    switch (outcome.status) {
    case FileOutcome::Status::Cancelled:
        return false;
    case FileOutcome::Status::NotFound:
    case FileOutcome::Status::Failed:
        services_.prompt.Message(outcome.message);
        return false;
    case FileOutcome::Status::Done:
        break;
    }
    loaded.SetFindPosition(model_.FindNextRow(), model_.FindNextCol());
    model_ = std::move(loaded);
    titlePlace_ = TitlePlace::None;
    changes_.Reset();
    ShowLoadedTable();
    return true;
}

void cSheet::ShowLoadedTable() {
    FollowExtent();
    model_.AddTotals();
    view_.FirstCol = view_.FirstRow = 0;
    model_.SetCurrentCell(0, 0);
    vScroll_->SetValue(0);
    hScroll_->setValue(0);
    PrintTable();
    ShowCaption(SheetFile::Caption(model_.FilePath()));
}

bool cSheet::SaveFile(int16_t SaveNm) {
    // Not saved yet when queued: whoever asked learns so, and the save runs once the key is handled.
    if (PendingEvents::QueuedWhileHeld(this, [this, SaveNm] { SaveFile(SaveNm); })) return false;
    const QString pathBefore = model_.FilePath();
    FileOutcome outcome;
    {
        SpreadProgress progress(window(), services_.global, KeepingTypeAhead(QStringLiteral("Saving")));
        // Asked over the progress window, before a byte is written: the file's form is the
        // user's to change, and a No leaves the file as it was.
        outcome = SaveFileFlow(model_, SaveNm, FileDialog(), progress.Callback(), [this](const QStringList& letters) {
            return services_.prompt.Message(SheetFile::Utf8Question(letters), MessageButtons::YesNo,
                                            MessageIcon::Question) == MessageAnswer::Yes;
        });
    }
    const bool saved = outcome.status == FileOutcome::Status::Done;
    if (saved) changes_.Reset();
    // The caption names the file the next save writes: a new one after Save As, the same one
    // after a save that failed.
    if (model_.FilePath() != pathBefore) ShowCaption(SheetFile::Caption(model_.FilePath()));
    if (!outcome.message.isEmpty()) services_.prompt.Message(outcome.message);
    return saved;
}

void cSheet::PrintPage() {
    if (!services_.printers) return;
    // Ctrl-P in the cell editor: the page is printed once the key has been handled.
    if (PendingEvents::QueuedWhileHeld(this, [this] { PrintPage(); })) return;
    PrinterDevice* printer = nullptr;
    try {
        SheetJob job(*this, services_.global, KeepingTypeAhead(QStringLiteral("Printing")));
        printer = &services_.printers->Current();
        GridPrint::PrintPage(*printer, model_,
                             GridPrintLayout{view_.FirstRow, view_.CellWidth, view_.RowHeight, fontSize_,
                                             services_.twipsPerPixel},
                             job.Progress());
    } catch (const std::exception& failure) {
        if (printer) printer->KillDoc();
        services_.prompt.Message(PrintFailureMessage(failure, QStringLiteral("Printer Error")));
    }
}
