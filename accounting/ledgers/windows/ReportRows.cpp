// The T-account window's rows: filling the visible labels from the ledger, the highlight and
// detail bar under the pointer, and the click that brings the journal window to an entry.
#include "accounting/ledgers/windows/DetailBar.h"
#include "accounting/ledgers/windows/Report.h"
#include "accounting/ledgers/windows/LedgerPlace.h"
#include "accounting/ledgers/windows/ReportToolBar.h"
#include "accounting/ledgers/windows/TAccountRowTexts.h"
#include "controls/ButtonUd.h"
#include "controls/QelVerticalScroll.h"
#include <QLabel>
#include <QLineEdit>

namespace {
const QColor HighlightColour(0, 0, 0xFF);  // &HFF0000
// Where PrintAt places the entry's notes on the detail bar.
constexpr double DetailX = 150;
constexpr double DetailY = 50;
// Separates an entry's notes from its id on the detail bar.
const QString TenBlanks = QStringLiteral("          ");

// The font is set only when the weight changes, so unchanged labels are not touched.
void SetBold(QLabel* label, bool bold)
{
    QFont font = label->font();
    if (font.bold() == bold)
        return;
    font.setBold(bold);
    label->setFont(font);
}

// As with SetBold, the palette is replaced only when the text colour differs.
void SetColour(QLabel* label, const QColor& colour)
{
    QPalette palette = label->palette();
    if (palette.color(QPalette::WindowText) == colour)
        return;
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
}

// The first column of a side's three labels.
int FirstColumn(Report::Side side)
{
    return side == Report::Side::Debit ? 0 : 3;
}
}  // namespace

void Report::VS_Change()
{
    const int32_t top = vs_->Value();
    // The loop includes its last index, so labels 0 through min(rowsVisible_, lastRowLabel_) are
    // filled. With top 10, rowsVisible_ 20 and lastRowLabel_ 25, labels 0–20 show ledger rows
    // 10–30 on both sides.
    const int last = std::min(rowsVisible_, lastRowLabel_);
    for (int i = 0; i <= last; ++i) {
        ShowSideRow(Side::Debit, i, i + top);
        ShowSideRow(Side::Credit, i, i + top);
    }
}

// i is the label index on screen and r the ledger row; the three texts come from SideRowLabels for
// r on the given side.
void Report::ShowSideRow(Side side, int i, int32_t r)
{
    const TAccountRowLabels labels =
        SideRowLabels(SideOf(side), r, s_.project.DecimalsTAccounts, NumberStyle::Of(s_.state),
                      [this](DateSerial day) { return DateText(day); });
    const int first = FirstColumn(side);
    const std::array<const QString*, 3> texts{&labels.date, &labels.text, &labels.amount};
    for (int c = 0; c < 3; ++c) {
        QLabel* label = rows_[static_cast<size_t>(first + c)][static_cast<size_t>(i)];
        label->setText(*texts[static_cast<size_t>(c)]);
        // The text and amount are bold on the b/f and c/d rows, whose date is empty.
        SetBold(label, labels.bold && c > 0);
    }
}

void Report::SetRowLook(Side side, int i, const QColor& colour, bool bold)
{
    // A hoverRow_ outside the labels, such as before any hover, is ignored.
    if (i < 0 || i > lastRowLabel_)
        return;
    const int first = FirstColumn(side);
    for (int c = 0; c < 3; ++c) {
        QLabel* label = rows_[static_cast<size_t>(first + c)][static_cast<size_t>(i)];
        SetColour(label, colour);
        SetBold(label, bold);
    }
}

void Report::RowHover(Side side, int i)
{
    const Side other = side == Side::Debit ? Side::Credit : Side::Debit;
    // The other side's old row is reset only when the pointer has moved to another row; the same
    // side's old row is always reset before the new one is lit.
    if (hoverRow_ != i)
        SetRowLook(other, hoverRow_, Qt::black, false);
    SetRowLook(side, hoverRow_, Qt::black, false);
    hoverRow_ = i;
    SetRowLook(side, i, HighlightColour, true);

    const QLabel* text = rows_[static_cast<size_t>(FirstColumn(side) + 1)][static_cast<size_t>(i)];
    // A row label with no text clears the detail bar and shows no detail.
    if (text->text().isEmpty()) {
        detailBar_->Cls();
        return;
    }
    const TAccountSide& rows = SideOf(side);
    const int32_t r = i + vs_->Value();
    if (r >= 0 && r < rows.Count())
        ShowEntryDetail(rows.Line[static_cast<size_t>(r)]);
}

void Report::ShowEntryDetail(int32_t line)
{
    const Project& p = s_.project;
    const int32_t last = std::min<int32_t>(p.LastLine, p.JournalUpperBound());
    if (line < 0 || line > last)
        return;
    for (int32_t n = line; n <= std::min(line + rowsFit_, last); ++n) {
        const QString& notes = p.JournalLines[static_cast<size_t>(n)].Notes;
        if (notes.trimmed().isEmpty())
            continue;
        detailBar_->Cls();
        detailBar_->PrintAt(notes + TenBlanks + p.JournalLines[static_cast<size_t>(line)].EntryId.ToQString(),
                            DetailX, DetailY);
        return;
    }
}

void Report::RowClick(Side side, int i)
{
    s_.journal.RestoreIfMinimised();
    const TAccountSide& rows = SideOf(side);
    const int32_t r = i + vs_->Value();
    const QLabel* text = Label(side == Side::Debit ? Column::DebitR : Column::CreditR, i);
    const bool isRow = text && !text->text().isEmpty() && r >= 0 && r < rows.Count();
    // The B/F and c/d rows stand for no entry of their own.
    const bool broughtForward = ledger_.HasBroughtForward && r == 0;
    const bool carriedDown = rows.HasCarriedDown && r == rows.Count() - 1;
    if (isRow && !broughtForward && !carriedDown) {
        const int32_t line = rows.Line[static_cast<size_t>(r)];
        if (line >= 0 && line <= s_.project.LastLine && line <= s_.project.JournalUpperBound()) {
            // The journal is scrolled to one line before EntryFirstLine as it stands after
            // NSelEntry.
            s_.project.NSelEntry(line);
            s_.journal.ScrollJournalTo(s_.project.EntryFirstLine - 1);
        }
    }
    // The keys go on in the account number box from here.
    if (side == Side::Credit) {
        // Only a click on the credit side moves the keys to the folio box; a debit click leaves
        // focus where it was.
        place_->Name(*folioChoiceTx_);
        folioChoiceTx_->setFocus();
    }
}

void Report::SurfaceHover()
{
    // The pointer on the bare surface clears every hover effect; hoverRow_ keeps its value, and
    // the next RowHover resets it again.
    detailBar_->Cls();
    pnPage_[0]->Rest();
    pnPage_[1]->Rest();
    buttonBorderOver_->hide();
    SetRowLook(Side::Debit, hoverRow_, Qt::black, false);
    SetRowLook(Side::Credit, hoverRow_, Qt::black, false);
}
