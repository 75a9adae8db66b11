// The general journal window's handlers: the selection and what starts it, the boxes' keys and
// focus looks, paging, and the print and export tools. Print and export refuse to start while
// a selection or an export of this window runs.
#include "accounting/files/ExportSave.h"
#include "accounting/files/ProgressHook.h"
#include "accounting/ledgers/ReportDates.h"
#include "accounting/ledgers/outputs/GeneralJournalExport.h"
#include "accounting/ledgers/windows/GeneralJournal.h"
#include "accounting/ledgers/windows/GeneralJournalPrint.h"
#include "accounting/ledgers/windows/LedgerBoxes.h"
#include "accounting/ledgers/windows/LedgerPlace.h"
#include "controls/BoxText.h"
#include "accounting/ledgers/windows/ExportChoice.h"
#include "accounting/ledgers/windows/ReportKeys.h"
#include "accounting/ledgers/windows/ReportPrinting.h"
#include "accounting/ledgers/windows/ReportToolBar.h"
#include "controls/CalanderForm.h"
#include "controls/KeyCodes.h"
#include "controls/QelVerticalScroll.h"
#include "controls/RefusedInput.h"
#include "controls/DisabledWhile.h"
#include "accounting/ledgers/windows/LedgerBuildJob.h"
#include "platform/MousePointer.h"
#include "platform/DateStyles.h"
#include "platform/PendingEvents.h"
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

namespace {
// Offered in this order, so the dialog starts on *.xls; the same list goes to
// SaveAskingBeforeLoss.
const QStringList ExportTypes{QStringLiteral("*.xls"), QStringLiteral("*.csv")};
const QString NoSuchAccount = QStringLiteral("This account does not exists...");
const QColor Blue(0, 0, 0xFF);
}  // namespace

// All signal wiring for the window, made once in the constructor after the controls exist.
void GeneralJournal::ConnectHandlers()
{
    connect(jJournal_, &QelVerticalScroll::Change, this, &GeneralJournal::JJournal_Change);
    // Setting keyCode to 0 tells the scroll bar the key was used for paging.
    connect(jJournal_, &QelVerticalScroll::KeyDown, this, [this](int16_t& keyCode, int16_t&) {
        if (PageByKey(keyCode))
            keyCode = 0;
    });
    for (int k = 0; k < 2; ++k) {
        CalanderForm* box = dateSearch_[static_cast<size_t>(k)];
        // Choosing a date in a box builds at once, with that box disabled during the build.
        connect(box, &CalanderForm::Click, this, [this, box] { BuildWith(box); });
        connect(box, &CalanderForm::KeyDown, this, [this](int16_t& keyCode, int16_t&) {
            if (PageByKey(keyCode))
                keyCode = 0;
            // Delete edits the date as a typed key does, though it raises no key press.
            else if (keyCode == ReportKeys::Delete)
                dateTyped_ = 1;
        });
        connect(box, &CalanderForm::KeyPress, this, [this, k](int16_t& keyAscii) { DateBoxKeyPress(k, keyAscii); });
    }
    WatchLedgerBoxes(*this, {dateSearch_, folioChoiceTx_, tReportAcc_}, s_.ledger.prompt);
    place_ = new LedgerPlace(*this, {dateSearch_, folioChoiceTx_, tReportAcc_}, s_.ledger.prompt);
    // activated fires only on the user's choice, not on the setEditText calls the selection and
    // the boxes make.
    connect(tReportAcc_, &QComboBox::activated, this, [this] { tReportAcc_Click(); });
    connect(calcButton_[0], &ToolImage::Activated, this, &GeneralJournal::PrintJournal);
    connect(calcButton_[1], &ToolImage::Activated, this, &GeneralJournal::SaveJournal);
    for (PageImage* page : pnPage_)
        connect(page, &PageImage::Paged, this, &GeneralJournal::PageImageDown);
}

// --- The selection ----------------------------------------------------------------------------

void GeneralJournal::tReportAcc_Click()
{
    // Reached from Enter in a box or a menu key too: the build runs once the key is handled.
    if (PendingEvents::QueuedWhileHeld(this, [this] { tReportAcc_Click(); }))
        return;
    if (s_.ledger.state.AutoCompleteBusy == 1)
        return;
    // Both box dates are read before anything else. Refused dates drop the listing and are
    // reported even while a build runs, because the building_ test comes later.
    const ReportDates dates = ReadReportPeriod(dateSearch_[0]->ReadDay(), dateSearch_[1]->ReadDay());
    if (dates.Refused()) {
        RefuseDates(dates);
        return;
    }
    // Accepted dates end the refusal, so leaving a date box after typing rebuilds again.
    refusedDates_.reset();
    SelectionRequest request;
    request.Kind = kind_;
    request.StartDate = dates.StartDate;
    request.EndDate = dates.EndDate;
    request.AccountText = tReportAcc_->currentText();
    request.SearchKind = search_.kind;
    request.SearchText = search_.text;
    Project& project = s_.ledger.project;
    ProgramState& state = s_.ledger.state;

    if (building_)
        return;
    // Cleared before the build, since the typed dates are being used now, so RebuildWhenDatesTyped
    // will not repeat it.
    dateTyped_ = 0;
    std::optional<JournalSelection> selected = RunLedgerBuild<JournalSelection>(
        {*this, building_, project, state, s_.ledger.screen},
        [&](ProgressHook& progress) { return SelectJournalLines(project, state, request, &progress); });
    // With no result the previous listing, boxes and scroll bar stay as they were.
    if (!selected)
        return;
    listing_ = std::move(*selected);
    // The listing changed while the project's revision may not have, so the amount span must be
    // taken again.
    listedAmountsAt_.reset();
    // The boxes show the account and folio texts the selection settled on.
    tReportAcc_->setEditText(listing_.AccountText);
    ShowUncut(folioChoiceTx_, listing_.FolioText, FolioChoiceMaxLength);
    if (listing_.ListCount() > 0)
        jJournal_->SetValueMax(listing_.ListCount() - 1);
    jJournal_->SetValue(0);
    if (!listing_.Message.isEmpty()) {
        // The default pointer is shown for the message box.
        MousePointer::Set(PointerShape::Default);
        s_.ledger.prompt.Message(listing_.Message, MessageButtons::Ok);
    }
}

void GeneralJournal::RefuseDates(const ReportDates& dates)
{
    // Noted before the message: the message box takes the focus from the date box.
    refusedDates_ = std::make_pair(DateOfBox(0), DateOfBox(1));
    // The entries of other dates would read as the listing of these.
    listing_ = JournalSelection{};
    listedAmountsAt_.reset();
    // Kept so ListingToSend can say why there is nothing to print or export.
    listing_.Outcome = dates.Outcome;
    jJournal_->SetValue(0);
    // Draws the now empty listing from row 0.
    JJournal_Change();
    s_.ledger.prompt.Message(dates.Refusal, MessageButtons::Ok);
}

void GeneralJournal::BuildWith(QWidget* control)
{
    // The control stays disabled, with the focus kept in this window, for the length of the call.
    const DisabledWhile disabled(*control, {.keepFocusIn = this});
    tReportAcc_Click();
}

void GeneralJournal::RebuildWhenDatesTyped()
{
    // Only a date typed or deleted since the last build starts one here.
    if (dateTyped_ == 1)
        tReportAcc_Click();
}

bool GeneralJournal::DatesJustRefused()
{
    // Equal when both boxes read as they did at the refusal, including both reading as no date.
    return refusedDates_ == std::make_pair(DateOfBox(0), DateOfBox(1));
}

// --- Paging -----------------------------------------------------------------------------------

bool GeneralJournal::PageByKey(int keyCode)
{
    // None for keys that do not page; the page size comes from the last drawing.
    const std::optional<int32_t> value = PagedValue(keyCode, jJournal_->m_Value, drawn_.PageRows, jJournal_->ValueMax());
    if (!value)
        return false;
    jJournal_->SetValue(*value);
    return true;
}

void GeneralJournal::PageImageDown(int k)
{
    // Page image 1 steps down and page image 0 steps up by the rows the last drawing showed: from
    // row 10 with 25 visible, down asks for row 35.
    jJournal_->SetValue(jJournal_->Value() + (k == 1 ? drawn_.VisibleRows : -drawn_.VisibleRows));
}

// --- Boxes --------------------------------------------------------------------------------------

bool GeneralJournal::DateBoxKeyPress(int, int16_t& keyAscii)
{
    // Any key press counts as typing a date, until a refused key sets it back to 0.
    dateTyped_ = 1;
    if (keyAscii == ReportKeys::Enter) {
        // "ALL" names no account; the selection turns the empty text back into "ALL".
        tReportAcc_->setEditText(s_.ledger.project.Chart.AccountNameOfFolio(listing_.SelectedFolio));
        tReportAcc_Click();
        keyAscii = 0;
        return true;
    }
    if (RefuseDateKey(keyAscii, s_.ledger.locale, s_.ledger.prompt))
        dateTyped_ = 0;
    // True when keyAscii ends as 0, meaning the key was used up.
    return keyAscii == 0;
}

void GeneralJournal::DateBoxLostFocus(int k)
{
    CalanderForm* box = dateSearch_[static_cast<size_t>(k)];
    // Undoes the red bold look that eventFilter gives on focus-in.
    box->SetFontBold(false);
    box->SetForeColor(0);
    // A text that is no date stays as typed: rewritten as day 0 it would pass for 30 December 1899.
    if (const std::optional<DateSerial> day = DateOfBox(k))
        box->ShowDay(*day);
    box->JLostFocus();
    // Leaving the box after the dates in it were refused would only repeat the message.
    if (!DatesJustRefused())
        RebuildWhenDatesTyped();
}

// True when the key is used up.
bool GeneralJournal::FolioKeyPress(int keyAscii)
{
    if (keyAscii == ReportKeys::Enter) {
        // The folio text is read with the user's decimal separator, or with a point.
        const QChar separator = SeparatorOrPoint(s_.ledger.state.DecimalSeparator);
        const QString account =
            s_.ledger.project.Chart.AccountNameOfFolio(FolioOfBoxText(folioChoiceTx_->text(), separator));
        // An unknown folio marks the account box, says so and leaves the key unused.
        if (account.isEmpty()) {
            ShowNoAccount(*tReportAcc_);
            s_.ledger.prompt.Message(NoSuchAccount, MessageButtons::Ok);
            return false;
        }
        tReportAcc_->setEditText(account);
        // Rebuilds with the folio box disabled, as a date box click does.
        BuildWith(folioChoiceTx_);
        return true;
    }
    // Other keys go through the folio key rules, whose result says whether the key was used up.
    return RefuseFolioKey(keyAscii, SeparatorOrPoint(s_.ledger.state.DecimalSeparator), s_.ledger.prompt);
}

bool GeneralJournal::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    // Disabling the window around a selection moves the focus about; that is no user's doing.
    if (building_ && (type == QEvent::FocusIn || type == QEvent::FocusOut))
        return false;
    if (RepeatsHeldReturn(*event) && IsLedgerBox({dateSearch_, folioChoiceTx_, tReportAcc_}, watched))
        return true;
    for (int k = 0; k < 2; ++k) {
        CalanderForm* box = dateSearch_[static_cast<size_t>(k)];
        // DateX is the watched part of each date box; events of other objects fall through to the
        // later tests.
        if (watched != box->DateX())
            continue;
        if (type == QEvent::FocusIn) {
            box->SetForeColor(0xFF0000);
            box->SetFontBold(true);
        } else if (type == QEvent::FocusOut && !box->DropDownOpen()) {
            DateBoxLostFocus(k);
        }
        // Date box events are only watched, never consumed.
        return false;
    }
    if (watched == folioChoiceTx_) {
        if (type == QEvent::FocusIn) {
            SetBoxLook(*folioChoiceTx_, Blue, true);
            folioChoiceTx_->selectAll();
        } else if (type == QEvent::FocusOut) {
            SetBoxLook(*folioChoiceTx_, Qt::black, false);
        } else if (type == QEvent::KeyPress) {
            auto* key = static_cast<QKeyEvent*>(event);
            // Paging keys work from the folio box too and are consumed there.
            if (PageByKey(KeyCodes::FromQtKey(key->key())))
                return true;
            const int ascii = KeyCodes::KeyAsciiOf(*key);
            return ascii != 0 && FolioKeyPress(ascii);
        }
        return false;
    }
    // Both the combo box and its line edit are watched, as the key can reach either of them.
    if ((watched == tReportAcc_->lineEdit() || watched == tReportAcc_) && type == QEvent::KeyPress) {
        const int ascii = KeyCodes::KeyAsciiOf(*static_cast<QKeyEvent*>(event));
        if (ascii == ReportKeys::Enter) {
            // Enter builds and still passes on to the box.
            tReportAcc_Click();
            return false;
        }
        // Other keys go to the type-ahead, which says whether it used them.
        return ascii != 0 && AccountBoxTypeAhead(*tReportAcc_, s_.ledger.state, ascii, s_.ledger.prompt);
    }
    return QWidget::eventFilter(watched, event);
}

// --- Print and export -----------------------------------------------------------------------------

void GeneralJournal::PrintJournal()
{
    // Nothing is printed while a selection or an export of this window runs.
    if (Busy())
        return;
    // Dates typed but not yet applied are built first, so the printout matches the boxes.
    RebuildWhenDatesTyped();
    if (!ListingToSend())
        return;
    const Project& project = s_.ledger.project;
    GeneralJournalPrintout printout;
    printout.project = &project;
    printout.lineIndex = &listing_.LineIndex;
    printout.businessName = TextOf(project.BusinessName);
    // The period headings are the boxes' texts as shown.
    printout.startText = dateSearch_[0]->Text();
    printout.endText = dateSearch_[1]->Text();
    printout.decimals = project.DecimalsJournals;
    printout.style = NumberStyle::Of(s_.ledger.state);
    printout.dateText = [this](DateSerial day) { return DateText(day); };
    const QString userFont = TextOf(project.UserFontName);
    if (!userFont.isEmpty())
        printout.fontName = userFont;
    printout.fontCharset = project.UserFontCharset;

    // Declared outside the drawing callback so its count carries from one call of the callback to
    // the next.
    int pages = 0;
    PrintServices print{s_.ledger.printers, s_.ledger.prompt, s_.ledger.showPrintSetup};
    PrintReportCopies(print, s_.ledger.state, s_.ledger.screen.TwipsPerPixel(), this,
                      [&](DrawingSurface& surface) {
                          // A print scale of 0 or less prints at 1.0.
                          printout.printScale = s_.ledger.state.PrintScale > 0 ? s_.ledger.state.PrintScale : 1.0;
                          DrawGeneralJournal(printout, surface, pages);
                      });
}

void GeneralJournal::SaveJournal()
{
    // Reached from a key too: the export runs once the key is handled.
    if (PendingEvents::QueuedWhileHeld(this, [this] { SaveJournal(); }))
        return;
    if (Busy())
        return;
    // exporting_ stays set for the rest of the call. This makes Busy refuse both tools, and the
    // focus is kept in this window.
    const DisabledWhile busy({.keepFocusIn = this, .busyFlag = &exporting_});
    RebuildWhenDatesTyped();
    if (!ListingToSend())
        return;
    Project& project = s_.ledger.project;
    ProgramState& state = s_.ledger.state;
    // With no dialog service set, ChosenFileName stays cleared and the export counts as cancelled.
    const std::optional<ExportChoice> choice = ChooseExportFile(state, [this] {
        if (s_.showSaveDialog)
            s_.showSaveDialog(this, ExportTypes, QStringLiteral("Save As..."), QStringLiteral("Save"));
    });
    if (!choice)
        return;

    OutputLocale locale;
    locale.system = s_.ledger.locale;
    locale.numbers = NumberStyle::Of(state);
    locale.twipsPerPixel = s_.ledger.screen.TwipsPerPixel();
    // The job is over, and the window enabled again, before a failure is shown.
    RunReportingFileErrors(s_.ledger.prompt, [&] {
        SaveAskingBeforeLoss(s_.ledger.prompt, ExportTypes, [&](CharacterLoss loss) {
            RunProjectJob(*this, KeepingTypeAhead(QStringLiteral("Saving")), project, state, s_.ledger.screen,
                          [&](WaitScreen& wait) {
                              // The progress step is sized to the listing's line count before the
                              // file is written.
                              state.Progress.ProgressStep = JournalExportProgressStep(listing_.ListCount());
                              ProgressHook progress(state.Progress, [&wait] { StepProgress(wait); });
                              // The file is made from the current listing in the chosen type and
                              // written to the chosen path, with the character-loss answer from
                              // SaveAskingBeforeLoss.
                              SaveExportFile(choice->path,
                                             GeneralJournalExportFile(choice->type, listing_, project, locale, &progress),
                                             loss);
                          });
        });
    });
}

bool GeneralJournal::ListingToSend()
{
    // True when there is a listing to send. Otherwise the message for the outcome stored by the
    // last selection or refusal is shown.
    if (!NothingToSend(listing_.Outcome))
        return true;
    s_.ledger.prompt.Message(NoListingToSendText(listing_.Outcome), MessageButtons::Ok);
    return false;
}
