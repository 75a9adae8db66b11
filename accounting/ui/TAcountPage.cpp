// Drawing the journal page, selecting a row and moving the page.
#include "controls/ArialFont.h"
#include "controls/KeyCodes.h"
#include "controls/QelVerticalScroll.h"
#include "platform/DateStyles.h"
#include "accounting/ui/WindowStrings.h"
#include "accounting/ui/JournalNavigation.h"
#include "accounting/ui/JournalWidgets.h"
#include "accounting/ui/TAcount.h"
#include "accounting/ui/EntryEditing.h"
#include "accounting/ui/TypingSpot.h"
#include "accounting/ui/RowBoxLimits.h"
#include "controls/BoxText.h"
#include <QKeyEvent>
#include <algorithm>

JournalPageInput TAcount::PageInput() const
{
    const Project& p = s_.project;
    JournalPageInput in;
    const auto count = static_cast<size_t>(std::clamp<int64_t>(int64_t{p.LastLine} + 1, 0, static_cast<int64_t>(p.JournalLines.size())));
    in.journal = std::span<const JournalLine>(p.JournalLines.data(), count);
    in.chart = &p.Chart;
    in.formatDate = [this](DateSerial d) { return FormatDateByStyle(d, s_.project.DateStyleIndex, s_.locale); };
    in.decimalSeparator = s_.state.DecimalSeparator.isNull() ? s_.locale.decimalSeparator : s_.state.DecimalSeparator;
    in.currencyLabel = s_.state.CurrencyLabel;
    in.scrollValue = scrollAcc_->Value();
    in.lastJournalRow = lastJournalRow_;
    in.entryFirstLine = p.EntryFirstLine;
    in.entryLastLine = p.EntryLastLine;
    in.editingEntry = p.EditingEntry == 1;
    in.metrics = metrics_;
    return in;
}

void TAcount::ScrollAcc_Change()
{
    calcCompound_->hide();
    compoundEntry_[1]->hide();
    compoundEntry_[2]->hide();
    JournalPage next = BuildJournalPage(PageInput());
    // A box whose line leaves its place is left first: its leave step writes the line it showed.
    if (entries_) entries_->FollowBoxMovedBy(next);
    if (KeepSelectionOnPage(next)) next = BuildJournalPage(PageInput());
    // The page is hidden from the screen while its controls move, and shown once at the end.
    xFrame1_->setUpdatesEnabled(false);
    page_ = std::move(next);
    shownTop_ = scrollAcc_->Value();
    ApplyPage();
    xFrame1_->setUpdatesEnabled(true);
    // The caret goes with its line: back into it where the page shows it.
    if (entries_) entries_->Typing().PageMoved();
}

// The entry commands and the row boxes act on the selected line, so it is always one the page
// shows: a page that shows part of the selected entry keeps it, on its nearest line shown; a
// page that no longer shows it selects the entry of its first line, the one brought into view.
// True when the selection changed.
bool TAcount::KeepSelectionOnPage(const JournalPage& next)
{
    Project& p = s_.project;
    const int top = scrollAcc_->Value();
    const int bottom = std::min(top + next.shownRows - 1, p.LastLine);
    if (top > bottom || bottom >= static_cast<int>(p.JournalLines.size())) return false;
    const int32_t selected = p.SelectedLine;
    const int32_t first = p.EntryFirstLine;
    const int32_t last = p.EntryLastLine;
    int32_t line = top;
    if (selected >= top && selected <= bottom) {
        line = selected;
    } else if (selected >= 0 && selected <= p.LastLine) {
        // Deleting and pasting leave bounds that no longer frame the selected line's own entry.
        p.NSelEntry(selected);
        if (p.EntryFirstLine <= bottom && p.EntryLastLine >= top) line = std::clamp(selected, top, bottom);
    }
    p.NSelEntry(line);
    currentRow_ = line - top;
    ShowSelectedEntryId();
    if (line == selected && first == p.EntryFirstLine && last == p.EntryLastLine) return false;
    // The next row that takes the focus selects afresh and shows its compound images.
    ForgetRowSelection();
    return true;
}

void TAcount::ShowSelectedEntryId()
{
    const Project& p = s_.project;
    if (p.EntryFirstLine < 0 || p.EntryFirstLine >= static_cast<int>(p.JournalLines.size())) return;
    const QString id = ShownEntryId(p.JournalLines[static_cast<size_t>(p.EntryFirstLine)].EntryId);
    // An ID the user typed to go to stays until the selection brings another entry's.
    if (id == selectedIdShown_ || text1_[1]->hasFocus()) return;
    text1_[1]->setText(id);
    selectedIdShown_ = id;
}

QLabel* TAcount::CaptionLabel(int n)
{
    while (static_cast<int>(entryLabels_.size()) <= n) {
        auto* label = new QLabel(QStringLiteral(":"), xFrame1_);
        QFont f = ArialFont(9, true);
        const QString family = TextOf(s_.project.UserFontName);
        if (!family.isEmpty()) f.setFamily(family);
        label->setFont(f);
        SetWidgetColours(label, JournalPageColours::Blue);
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
        label->hide();
        entryLabels_.push_back(label);
    }
    return entryLabels_[static_cast<size_t>(n)];
}

void TAcount::ApplyPage()
{
    for (int n = 0; n < captionsInUse_; ++n) entryLabels_[static_cast<size_t>(n)]->hide();
    for (int r = 0; r < static_cast<int>(rows_.size()) && r < static_cast<int>(page_.rows.size()); ++r)
        ApplyRow(r, page_.rows[static_cast<size_t>(r)]);
    captionsInUse_ = static_cast<int>(page_.captions.size());
    for (int n = 0; n < captionsInUse_; ++n) {
        const PageCaption& c = page_.captions[static_cast<size_t>(n)];
        QLabel* label = CaptionLabel(n);
        label->setText(c.text);
        SetWidgetColours(label, c.colour);
        label->adjustSize();
        const int x = c.anchoredRight ? Px(c.x) - label->width() : Px(c.x);
        label->move(x, Px(c.top));
        label->show();
        label->raise();
    }
    xFrame1_->SetSelection(page_.selection);
}

namespace {

// A box that shows the text already is left as it is: setting it again would put the caret of
// the box typed in at the end of its text and drop its selection, so that a redraw (a resize,
// a move of the page that leaves the line in its row) would send the next key elsewhere.
void ShowInRow(QLineEdit* box, const QString& text, int maxLength)
{
    if (box->text() != text) ShowUncut(box, text, maxLength);
}

}  // namespace

void TAcount::ApplyRow(int r, const PageRow& pr)
{
    Row& row = rows_[static_cast<size_t>(r)];
    // Only what the row no longer shows is hidden: hiding the box that has the focus would hand
    // the focus on along the tab order, running leave steps on the way.
    for (QWidget* w : {static_cast<QWidget*>(row.journalId), static_cast<QWidget*>(row.dateLabel),
                       static_cast<QWidget*>(row.reconcile), static_cast<QWidget*>(row.lrec)})
        if (!pr.header) w->hide();
    for (QWidget* w : {static_cast<QWidget*>(row.folio), static_cast<QWidget*>(row.accountName),
                       static_cast<QWidget*>(row.amount)})
        if (!pr.Shown()) w->hide();
    if (!pr.note) row.note->hide();
    if (!pr.Shown()) return;

    if (pr.header) {
        const QColor text = pr.excluded ? JournalPageColours::Red : JournalPageColours::Black;
        row.journalId->move(row.journalId->x(), Px(pr.headerTop));
        ShowInRow(row.journalId, pr.entryId, RowBoxLimit::EntryId);
        SetWidgetColours(row.journalId, text, Qt::white);
        row.journalId->show();
        row.dateLabel->move(row.dateLabel->x(), Px(pr.headerTop));
        row.dateLabel->setText(pr.dateText);
        SetWidgetColours(row.dateLabel, text);
        row.dateLabel->show();
        row.reconcile->move(row.reconcile->x(), Px(pr.headerTop));
        // A state the program never sets shows an empty mark.
        if (pr.reconcileState >= 0 && pr.reconcileState <= 2) row.reconcile->setPixmap(recImage_[static_cast<size_t>(pr.reconcileState)]);
        else row.reconcile->setPixmap(QPixmap());
        row.reconcile->show();
        row.lrec->setText(WindowString(147));
        SetWidgetColours(row.lrec, pr.reconcileCaptionColour);
        row.lrec->adjustSize();
        row.lrec->move(Px(pr.reconcileCaptionLeft), Px(pr.headerTop + 50));
        row.lrec->show();
    }

    if (pr.layout) row.layout = *pr.layout;
    const QColor back = row.layout.credit ? JournalPageColours::CreditTint : JournalColours::WindowBackground;
    const int top = Px(pr.boxesTop);
    row.folio->move(Px(row.layout.folioLeft), top);
    row.accountName->move(Px(row.layout.accountNameLeft), top);
    row.amount->move(Px(row.layout.amountLeft), top);
    for (QWidget* w : {static_cast<QWidget*>(row.folio), static_cast<QWidget*>(row.accountName),
                       static_cast<QWidget*>(row.amount)})
        SetWidgetColours(w, JournalPageColours::Black, back);
    ShowInRow(row.folio, pr.folioText, RowBoxLimit::Folio);
    if (row.accountName->currentText() != pr.accountName) row.accountName->setEditText(pr.accountName);
    ShowInRow(row.amount, pr.amountText, RowBoxLimit::Amount);
    row.folio->show();
    row.accountName->show();
    row.amount->show();

    if (pr.note) {
        row.note->move(Px(1175), Px(pr.noteTop));
        ShowInRow(row.note, pr.noteText, RowBoxLimit::Note);
        row.note->show();
    }
}

QStringList TAcount::VisibleCaptions() const
{
    QStringList out;
    for (int n = 0; n < captionsInUse_; ++n)
        if (entryLabels_[static_cast<size_t>(n)]->isVisibleTo(xFrame1_)) out << entryLabels_[static_cast<size_t>(n)]->text();
    return out;
}

void TAcount::EntryIsSel(int index)
{
    // A row the page does not show holds no selection.
    if (index < 0 || index >= page_.shownRows) return;
    Project& p = s_.project;
    if (newEMain_->isVisible()) newEMain_->hide();
    calcShadow_->hide();
    compShadow_->hide();
    const int line = scrollAcc_->Value() + index;
    // The same row counts as selected only while it still shows the same line.
    if (RowHoldsSelection(index)) return;
    previousRow_ = index;
    previousLine_ = line;
    p.SelectedLine = line;
    compoundEntry_[1]->hide();
    compoundEntry_[2]->hide();
    currentRow_ = index;
    calcCompound_->hide();
    PlaceCompoundImages(index);
    p.NSelEntry(p.SelectedLine);
    if (p.EntryFirstLine >= 0 && p.EntryFirstLine < static_cast<int>(p.JournalLines.size())) {
        selectedIdShown_ = ShownEntryId(p.JournalLines[static_cast<size_t>(p.EntryFirstLine)].EntryId);
        text1_[1]->setText(selectedIdShown_);
    }
    SelectionFrame frame = SelectionFrameForRow(page_, index, metrics_);
    frame.failedCheck = false;
    xFrame1_->SetSelection(frame);
}

void TAcount::PlaceCompoundImages(int index)
{
    const Project& p = s_.project;
    if (p.SelectedLine < 0 || p.SelectedLine > p.LastLine) return;
    const int side = p.JournalLines[static_cast<size_t>(p.SelectedLine)].Side;
    // A line without a side has no compound image to offer.
    if (side != LineSide::Debit && side != LineSide::Credit) return;
    const Row& row = rows_[static_cast<size_t>(index)];
    const int boxesTop = index < static_cast<int>(page_.rows.size()) ? page_.rows[static_cast<size_t>(index)].boxesTop : 0;
    const int top = boxesTop - 220;
    const int left = row.layout.amountLeft + metrics_.amountWidth;
    ImageButton* e = compoundEntry_[static_cast<size_t>(side)];
    Move(e, left, top);
    Move(calcCompound_, left + 630, top + 140);
    calcCompound_->show();
    e->show();
    calcCompound_->raise();
    e->raise();
}

int TAcount::ShownRowsFrom(int top) const
{
    JournalPageInput in = PageInput();
    in.scrollValue = top;
    return ::ShownRowCount(in);
}

void TAcount::PageStep(PageTrail::Size size, bool down)
{
    using namespace JournalNavigation;
    const int value = scrollAcc_->Value();
    const JournalNavigation::ShownRowsFrom shown = [this](int top) { return ShownRowsFrom(top); };
    const std::optional<int> back = pageTrail_.Back(size, down, value, shown);
    const int target = back                            ? *back
                       : size == PageTrail::Size::Image ? PageImageTarget(down ? 1 : 0, value, shown)
                                                        : *ScrollKeyTarget(down ? KeyPageDown : KeyPageUp, value, shown, s_.project.LastLine);
    scrollAcc_->SetValue(target);
    pageTrail_.Record(size, down, value, scrollAcc_->Value());
}

void TAcount::ScrollAcc_KeyDown(int keyCode)
{
    if (keyCode == JournalNavigation::KeyPageDown || keyCode == JournalNavigation::KeyPageUp) {
        PageStep(PageTrail::Size::Key, keyCode == JournalNavigation::KeyPageDown);
        return;
    }
    const auto target = JournalNavigation::ScrollKeyTarget(keyCode, scrollAcc_->Value(),
                                                           [this](int top) { return ShownRowsFrom(top); }, s_.project.LastLine);
    if (target) scrollAcc_->SetValue(*target);
}

void TAcount::keyPressEvent(QKeyEvent* event)
{
    // A focused button passes Ctrl+S, Ctrl+O and Ctrl+D on to the window: they act from it as
    // from any box.
    if (entries_ && entries_->CommandKey(event)) return;
    const auto target = JournalNavigation::WindowKeyTarget(KeyCodes::FromQtKey(event->key()), scrollAcc_->Value());
    if (target) scrollAcc_->SetValue(*target);
    else QWidget::keyPressEvent(event);
}

void TAcount::PageImageClick(int k)
{
    pnPage_[static_cast<size_t>(k)]->show();
    PageStep(PageTrail::Size::Image, k == 1);
}

void TAcount::PageImageHover(int k)
{
    pnPage_[static_cast<size_t>(k)]->hide();
    pnPage_[static_cast<size_t>(1 - k)]->show();
}

