// The entry commands of the journal window: New Entry, compound lines, the balancing amount,
// delete, copy and paste, the go-to-ID box, the reconcile marks and the extended notes.
#include "common/RuntimeError.h"
#include "controls/CalanderForm.h"
#include "controls/DisabledWhile.h"
#include "controls/QelVerticalScroll.h"
#include "controls/CodePageBox.h"
#include "controls/RefusedInput.h"
#include "controls/SuperButton.h"
#include "accounting/dialogs/ExtraEntryNotes.h"
#include "accounting/model/ClipboardEntryText.h"
#include "accounting/model/EntryIdSearch.h"
#include "accounting/model/EntryRecording.h"
#include "accounting/model/ReconcileToggle.h"
#include "accounting/model/RowValueParsing.h"
#include "accounting/model/StringTable.h"
#include "accounting/print/ProjectJob.h"
#include "accounting/ui/EntryEditing.h"
#include "accounting/ui/EntryHelpTexts.h"
#include "accounting/ui/JournalPage.h"
#include "accounting/ui/JournalWidgets.h"
#include "accounting/ui/TAcount.h"
#include "accounting/ui/RowBoxLimits.h"
#include "accounting/ui/TypingSpot.h"
#include "controls/BoxText.h"
#include "platform/DateStyles.h"
#include "platform/HeldKeys.h"
#include "platform/PendingEvents.h"
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <memory>
#include <QLineEdit>
#include <QTimer>

void EntryEditing::Attach()
{
    typing_ = new TypingSpot(w_, s_.project, this);
    typing_->SetHooks({.openDateBox = [this](int row) { return OpenDateBoxOver(row); },
                       .refuse = [this] { s_.prompt.TellRefused(); },
                       .commandKey = [this](const QKeyEvent& key) {
                           const std::unique_ptr<QKeyEvent> copy(key.clone());
                           return CommandKey(copy.get());
                       }});
    for (int r = 0; r < w_.RowCount(); ++r) {
        const std::pair<QWidget*, Kind> parts[] = {
            {w_.JournalID(r), Kind::JournalId}, {w_.DateLabel(r), Kind::DateLabel},
            {w_.DebitFolio(r), Kind::Folio},    {w_.DebitAccName(r), Kind::AccountName},
            {w_.DebitAmountText(r), Kind::Amount}, {w_.AccNote(r), Kind::Note},
            {w_.Reconcile(r), Kind::Reconcile}};
        for (const auto& [widget, kind] : parts) {
            controls_.insert(widget, RowControl{kind, r});
            widget->installEventFilter(this);
            widget->setMouseTracking(true);
        }
        for (const auto& [box, kind] : {std::pair{w_.JournalID(r), Kind::JournalId}, std::pair{w_.DebitFolio(r), Kind::Folio},
                                        std::pair{w_.DebitAmountText(r), Kind::Amount}, std::pair{w_.AccNote(r), Kind::Note}})
            connect(box, &QLineEdit::textEdited, this, [this, kind = kind, r] { TextEdited(RowControl{kind, r}); });
        QComboBox* combo = w_.DebitAccName(r);
        connect(combo, &QComboBox::activated, this, [this, r] { DebitAccName_NameStep(r); });
        combo->view()->installEventFilter(this);
        accountLists_.insert(combo->view(), r);
    }

    CalanderForm* date = w_.Datetext();
    date->DateX()->installEventFilter(this);
    connect(date, &CalanderForm::Click, this, &EntryEditing::DatePicked);
    connect(date, &CalanderForm::KeyDown, this, [this](int16_t& keyCode, int16_t&) {
        if (keyCode != 38 && keyCode != 40) return;
        const int16_t key = keyCode;
        keyCode = 0;
        DateBoxUpDown(key);
    });
    // The separator the date style shows is typed as shown (a dot on many systems).
    connect(date, &CalanderForm::KeyPress, this,
            [this](int16_t& keyAscii) { RefuseDateKey(keyAscii, s_.locale, s_.prompt); });
    for (int k = 0; k < 2; ++k) w_.Text1(k)->installEventFilter(this);
    w_.ScrollAcc()->installEventFilter(this);
    connect(w_.Text1(1), &QLineEdit::textEdited, this, [this] { KeepUpperCase(w_.Text1(1)); });

    connect(w_.Command1(), &SuperButton::Click, this, &EntryEditing::Command1_Click);
    connect(w_.Command1(), &SuperButton::MouseMove, this, [this](int16_t&, int16_t&, float&, float&) {
        if (w_.HelpMode())
            w_.Helper(EntryHelpTexts::Command1());
    });

    for (int side = 1; side <= 2; ++side) {
        auto* image = static_cast<ImageButton*>(w_.CompoundEntry(side));
        connect(image, &ImageButton::Clicked, this, [this, side] { CompoundEntry_Click(side); });
        connect(image, &ImageButton::Hovered, this, [this, image] {
            w_.CompShadow()->move(image->pos());
            w_.CompShadow()->show();
            w_.CompShadow()->stackUnder(image);
            w_.CalcShadow()->hide();
            if (w_.HelpMode()) w_.Helper(EntryHelpTexts::CompoundEntry());
        });
        connect(image, &ImageButton::Released, this, [this] { w_.CompShadow()->hide(); });
    }
    auto* calc = static_cast<ImageButton*>(w_.CalcCompound());
    connect(calc, &ImageButton::Clicked, this, &EntryEditing::CalcCompound_Click);
    connect(calc, &ImageButton::Hovered, this, [this, calc] {
        w_.CompShadow()->hide();
        w_.CalcShadow()->move(calc->pos());
        w_.CalcShadow()->show();
        w_.CalcShadow()->stackUnder(calc);
        if (w_.HelpMode()) w_.Helper(EntryHelpTexts::CalcCompound());
    });

    for (int k = 0; k < 2; ++k) {
        auto* image = static_cast<ImageButton*>(w_.ExtraNotes(k));
        connect(image, &ImageButton::Pressed, this, &EntryEditing::ExtraNotes_MouseDown);
        connect(image, &ImageButton::Hovered, this, [this] { w_.ExtraNotes(1)->hide(); });
    }
}

void EntryEditing::TakeFocusFromRows()
{
    typing_->Keep();
    typing_->GiveBackSoon();
    const QWidget* focus = QApplication::focusWidget();
    for (auto it = controls_.constBegin(); it != controls_.constEnd(); ++it) {
        const auto* widget = static_cast<const QWidget*>(it.key());
        if (focus && (focus == widget || widget->isAncestorOf(focus))) {
            w_.ScrollAcc()->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
    if (focus && w_.Datetext()->isAncestorOf(focus)) w_.ScrollAcc()->setFocus(Qt::OtherFocusReason);
}

namespace {

// Whether the row of `page` shows a box of this kind.
bool RowShows(const PageRow& row, bool header, bool note)
{
    if (!row.Shown()) return false;
    if (header) return row.header;
    if (note) return row.note;
    return true;
}

}  // namespace

void EntryEditing::FollowBoxMovedBy(const JournalPage& next)
{
    // The window's own focus child: a page moved while another window is active gives the
    // same box back when the window is activated.
    const QWidget* focus = w_.focusWidget();
    if (!focus) return;
    const int top = w_.ShownTop();
    auto stays = [&](int row, bool header, bool note) {
        if (row < 0 || row >= static_cast<int>(next.rows.size())) return false;
        const PageRow& shown = next.rows[static_cast<size_t>(row)];
        return shown.line == top + row && RowShows(shown, header, note);
    };
    if (w_.Datetext()->isAncestorOf(focus)) {
        if (!w_.Datetext()->isVisible() || stays(w_.CurrentRow(), true, false)) return;
        typing_->FollowDateBox(s_.project.EntryFirstLine);  // the leave step dates the entry it showed
        return;
    }
    for (auto it = controls_.constBegin(); it != controls_.constEnd(); ++it) {
        const auto* widget = static_cast<const QWidget*>(it.key());
        if (focus != widget && !widget->isAncestorOf(focus)) continue;
        const RowControl& control = *it;
        if (!stays(control.row, control.kind == Kind::JournalId, control.kind == Kind::Note)) typing_->FollowLineOfFocus();
        return;
    }
}

void EntryEditing::TakeNewJournalLength()
{
    QelVerticalScroll* scroll = w_.ScrollAcc();
    scroll->SetValueMax(s_.project.LastLine);
    // The rows show other lines now: the next row that takes the focus selects afresh.
    w_.ForgetRowSelection();
}

void EntryEditing::Command1_Click()
{
    TakeFocusFromRows();
    w_.CalcCompound()->hide();
    Project& p = s_.project;
    const DateSerial date = NewEntryDate(w_.Datetext()->Day());
    EntryCheckResult check;
    try {
        // The check passes over the whole journal.
        check = RunJournalPass(w_, p, s_.state, s_.screen,
                               [&](ProgressHook& progress) { return RecordNewEntry(p, date, StepsOf(progress)); });
    } catch (const RuntimeError& error) {
        s_.prompt.Message(error.Detail());
        return;
    }
    QelVerticalScroll* scroll = w_.ScrollAcc();
    if (!check.Passed()) {
        w_.ForgetRowSelection();
        typing_->PageMovedToSelectedEntry();
        scroll->SetValue(p.EntryFirstLine);
        s_.prompt.Message(check.Message(DecimalSeparator()));
        return;
    }
    TakeNewJournalLength();
    scroll->SetValue(p.EntryFirstLine);
    w_.EntryIsSel(0);
    const QString id = ShownEntryId(p.JournalLines[static_cast<size_t>(p.EntryFirstLine)].EntryId);
    for (int r = 0; r < w_.RowCount(); ++r) {
        QLineEdit* box = w_.JournalID(r);
        if (!box->isVisibleTo(box->parentWidget())) continue;
        ShowUncut(box, id, RowBoxLimit::EntryId);
        box->setCursorPosition(static_cast<int>(id.size()));
        break;
    }
    if (w_.RowCount() > 1) w_.Reconcile(1)->hide();
    // The keys go on in the new entry's ID, whatever box they were typed in before.
    typing_->PlaceNamed(p.EntryFirstLine, 0);
}

void EntryEditing::CompoundEntry_Click(int side)
{
    TakeFocusFromRows();
    try {
        if (!InsertCompoundLine(s_.project, static_cast<uint8_t>(side))) return;
    } catch (const RuntimeError& error) {
        s_.prompt.Message(error.Detail());
        return;
    }
    w_.ScrollAcc()->SetValueMax(s_.project.LastLine);
    w_.ScrollAcc_Change();
    // The selected row now shows the new line, which stays the selected line.
    w_.DebitFolio(w_.CurrentRow())->setFocus(Qt::OtherFocusReason);
}

void EntryEditing::CalcCompound_Click()
{
    TakeFocusFromRows();
    Currency amount;
    try {
        amount = CalcCompound(s_.project);
    } catch (const RuntimeError& error) {
        s_.prompt.Message(error.Detail());
        return;
    }
    QLineEdit* box = w_.DebitAmountText(w_.CurrentRow());
    ShowUncut(box, amount.ToPlainText(DecimalSeparator()), RowBoxLimit::Amount);
    box->setFocus(Qt::OtherFocusReason);
}

void EntryEditing::DelEntry()
{
    TakeFocusFromRows();
    const DisabledWhile waiting({.hourglass = true});
    const int first = s_.project.EntryFirstLine;
    const int last = s_.project.EntryLastLine;
    ::DelEntry(s_.project);
    // A line of another entry kept through a scroll stays the keys' line, moved with the lines
    // after it. Otherwise the entry typed in is gone: the keys typed next go to the entry the
    // page selects in its place, framed and shown, and nowhere unseen.
    if (!typing_->KeepThroughDelete(first, last)) typing_->MoveToSelectedEntry();
    TakeNewJournalLength();
    // A page that would start past the journal shows the entry now selected instead.
    QelVerticalScroll* scroll = w_.ScrollAcc();
    scroll->SetValue(scroll->Value() > s_.project.LastLine ? s_.project.EntryFirstLine : scroll->Value());
}

void EntryEditing::CopyTheEntry()
{
    const std::optional<QString> text = ::CopyTheEntry(s_.project);
    if (!text) return;
    s_.clipboard.Clear();
    s_.clipboard.SetText(*text);
}

void EntryEditing::PasteEntry()
{
    TakeFocusFromRows();
    const QString clipboardText = s_.clipboard.Text();
    // Notes copied in another program or locale may hold a letter the project's code page cannot:
    // the entry is then refused whole, as a box refuses such a paste.
    if (const auto lines = ReadClipboardEntry(clipboardText)) {
        for (const PastedLine& line : *lines) {
            if (const QString letter = LetterTheCodePageLacks(line.notes); !letter.isEmpty()) {
                s_.prompt.TellRefused(CodePageRefusal(LoadResString(CodePageLacksLetter), letter));
                return;
            }
        }
    }
    PasteOutcome outcome = PasteOutcome::NoClipboardEntry;
    try {
        outcome = ::PasteEntry(s_.project, clipboardText, DateSerials::Today());
    } catch (const RuntimeError& error) {
        s_.prompt.Message(error.Detail());
        return;
    }
    if (outcome == PasteOutcome::NoClipboardEntry) {
        w_.Helper(ClipboardEntry::NoEntryNotice);
        return;
    }
    if (outcome == PasteOutcome::TooLarge) {
        w_.Helper(ClipboardEntry::TooLargeNotice);
        return;
    }
    typing_->MoveToSelectedEntry();
    TakeNewJournalLength();
    w_.ScrollAcc()->SetValue(s_.project.EntryFirstLine);
}

void EntryEditing::GoToEntryId()
{
    // Reached from Enter in the ID box: the search runs once the key is handled.
    if (PendingEvents::QueuedWhileHeld(this, [this] { GoToEntryId(); })) return;
    const QString typed = w_.Text1(1)->text();
    const std::optional<int32_t> line = RunJournalPass(w_, s_.project, s_.state, s_.screen, [&](ProgressHook& progress) {
        return ::GoToEntryId(s_.project, typed, StepsOf(progress));
    });
    if (!line) {
        w_.Helper(EntryIdNotFoundNotice(typed));
        return;
    }
    w_.ForgetRowSelection();
    w_.ScrollAcc()->SetValue(*line);
}

bool EntryEditing::IdBoxEvent(int k, QEvent* event)
{
    QLineEdit* box = w_.Text1(k);
    if (event->type() == QEvent::FocusIn) {
        // Selected once the click that gave the focus is done; a box that lost the focus
        // meanwhile (handed on by a disabling, taken back by the keeper of the place) takes no
        // keys and shows no selection.
        QTimer::singleShot(0, box, [this, box] {
            if (w_.focusWidget() == box) box->setSelection(0, static_cast<int>(box->text().size()));
        });
        return false;
    }
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Up || key->key() == Qt::Key_Down) {
            QelVerticalScroll* scroll = w_.ScrollAcc();
            scroll->SetValue(scroll->Value() + (key->key() == Qt::Key_Up ? -1 : 1));
            return true;
        }
        if (CommandKey(key)) return true;
        if (k == 1 && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)) {
            // One search for one press: a held Return would search the whole journal again.
            if (!HeldKeys::Repeats(*key))
                GoToEntryId();
            return true;
        }
        return false;
    }
    return false;
}

void EntryEditing::Reconcile_Click(int index)
{
    TakeFocusFromRows();
    w_.EntryIsSel(index);
    const uint8_t state =
        RunJournalPass(w_, s_.project, s_.state, s_.screen, [this](ProgressHook&) { return ToggleReconcile(s_.project); });
    SetWidgetColours(w_.LReC(index), state == ReconcileStates::Reconciled ? JournalPageColours::Green : JournalPageColours::Black);
    w_.EntryIsSel(index);
    w_.ScrollAcc_Change();
}

void EntryEditing::ExtraNotes_MouseDown()
{
    const int row = s_.state.NoteRow;
    const QString note = row >= 0 && row < w_.RowCount() ? w_.AccNote(row)->text() : QString();
    ShowExtraEntryNotes(s_.project, s_.state.ExtendedNote, note, s_.prompt, s_.screen, &w_);
}
