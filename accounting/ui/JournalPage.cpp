/*
 * Lays out one journal page as data. For each row from the scroll value on, it records which boxes
 * the journal line shows, their texts and tops, the captions around them and the selection frame.
 * PageBuilder walks the lines with a running y position and a state of how much of the current
 * entry's heading has been drawn. It stops at the first row that would reach below the shown
 * height and rolls that row back. ShownRowCount reuses the same walk without texts to count the
 * rows.
 */
#include "accounting/ui/JournalPage.h"
#include "accounting/ui/WindowStrings.h"

namespace {
namespace C = JournalPageColours;

constexpr int SelectionRightInset = 365;

bool StartsEntry(std::span<const JournalLine> journal, int i)
{
    return i == 0 || !journal[static_cast<size_t>(i - 1)].Notes.isEmpty();
}

// A zero folio or amount shows as an empty box.
QString PlainOrEmpty(Currency value, QChar separator)
{
    return value.IsZero() ? QString() : value.ToPlainText(separator);
}

class PageBuilder {
public:
    explicit PageBuilder(const JournalPageInput& in) : in_(in), m_(in.metrics) {}

    JournalPage Build()
    {
        // There is a row for each of 0 .. lastJournalRow, shown or not; a negative last row gives
        // none.
        page_.rows.resize(static_cast<size_t>(std::max(0, in_.lastJournalRow + 1)));
        const int lastLine = static_cast<int>(in_.journal.size()) - 1;
        for (int r = 0; r <= in_.lastJournalRow; ++r) {
            const int i = in_.scrollValue + r;
            if (i < 0) continue;
            // The walk stops at the journal's end or at the first row that does not fit; every
            // later row keeps its defaults, so Shown() is false for it.
            if (i > lastLine || !DrawRowIfShown(page_.rows[static_cast<size_t>(r)], i)) break;
            page_.shownRows = r + 1;
        }
        FrameSelectedEntryCut();
        return std::move(page_);
    }

private:
    void Caption(const QString& text, const QColor& colour, bool right, int x, int top)
    {
        page_.captions.push_back({text, colour, right, x, top});
    }

    // A row whose boxes would reach below the part of the page the window shows is left
    // empty, with none of its captions: it and the rows after it are not shown.
    bool DrawRowIfShown(PageRow& row, int i)
    {
        // Everything DrawRow may change is saved first, so a row that does not fit leaves the
        // captions, selection, state and y as they were before it.
        const size_t captions = page_.captions.size();
        const std::optional<SelectionFrame> selection = page_.selection;
        const int state = state_;
        const int y = y_;
        const int h = h_;
        DrawRow(row, i);
        // Example: with shownHeight 3000, a row whose note top is 2700 and note height 375 ends at
        // 3075 and is rolled back.
        if (RowBottom(row) <= m_.shownHeight) return true;
        row = PageRow();
        page_.captions.resize(captions);
        page_.selection = selection;
        state_ = state;
        y_ = y;
        h_ = h;
        return false;
    }

    int RowBottom(const PageRow& row) const
    {
        // A row reaches down to its note's foot when it has a note, otherwise to the foot of its
        // line boxes.
        return row.note ? row.noteTop + m_.noteHeight : row.boxesTop + m_.folioHeight;
    }

    // The selected entry is framed even where the page shows only part of it: its head cut off
    // above the page or its note below the rows shown.
    void FrameSelectedEntryCut()
    {
        // Nothing to add when DrawNote has already framed the entry, when no row is shown or when
        // no entry is selected.
        if (page_.selection || page_.shownRows == 0 || in_.entryFirstLine < 0) return;
        const int top = in_.scrollValue;
        const int bottom = top + page_.shownRows - 1;
        if (in_.entryFirstLine > bottom || in_.entryLastLine < top) return;
        SelectionFrame f = SelectionFrameForRow(page_, std::max(in_.entryFirstLine, top) - top, m_);
        f.failedCheck = in_.editingEntry;
        page_.selection = f;
    }

    void DrawRow(PageRow& row, int i)
    {
        const JournalLine& line = in_.journal[static_cast<size_t>(i)];
        row.line = i;
        if ((StartsEntry(in_.journal, i) && state_ == 0) || i == 0) DrawHeader(row, line, i);
        DrawLine(row, line);
        // Only a note with non-blank text is drawn, and drawing it closes the entry.
        if (!line.Notes.trimmed().isEmpty()) DrawNote(row, line, i);
    }

    void DrawHeader(PageRow& row, const JournalLine& line, int i)
    {
        const bool excluded = line.ReconcileState == ReconcileStates::Excluded;
        Caption(WindowString(149), C::Blue, true, 825, y_ + 60);
        Caption(WindowString(148), C::Blue, true, 3450, y_ + 60);
        Caption(WindowString(183) + u' ' + QString::number(i / 2 + 1), excluded ? C::Red : C::DarkGrey, true,
                m_.pageWidth - 500, y_ - 120);
        row.header = true;
        row.headerTop = y_;
        row.entryId = ShownEntryId(line.EntryId);
        row.dateText = in_.formatDate ? in_.formatDate(line.EntryDate) : QString();
        row.excluded = excluded;
        row.reconcileState = line.ReconcileState;
        // An excluded entry's caption follows its red ID and date.
        row.reconcileCaptionColour = line.ReconcileState == ReconcileStates::Reconciled ? C::Green
                                     : excluded                                        ? C::Red
                                                                                       : C::Black;
        row.reconcileCaptionLeft = m_.markLeft + m_.markWidth + 40;
        // h_ keeps the header's top for the frame DrawNote may make, and y_ moves past the date
        // box.
        state_ = 1;
        h_ = y_;
        y_ += m_.dateBoxHeight;
    }

    void DrawLine(PageRow& row, const JournalLine& line)
    {
        // The Debit caption and currency label come only on the first debit line after the header
        // (state 1); the Credit ones come only on the first credit line after a debit (state 2).
        if (line.Side == LineSide::Debit) {
            PageLineLayout l;
            l.folioLeft = 875;
            l.accountNameLeft = l.folioLeft + m_.folioWidth + 100;
            l.amountLeft = l.accountNameLeft + m_.accountNameWidth + 400;
            if (state_ == 1) {
                Caption(WindowString(150), C::Black, true, 825, y_ + 40);
                Caption(in_.currencyLabel, C::Black, false, l.accountNameLeft + m_.accountNameWidth + 100, y_ + 40);
                state_ = 2;
            }
            row.layout = l;
        } else if (line.Side == LineSide::Credit) {
            PageLineLayout l;
            l.folioLeft = 1175;
            l.accountNameLeft = l.folioLeft + m_.folioWidth + 100;
            // Credit boxes start 300 twips further right than debit ones.
            l.amountLeft = l.accountNameLeft + m_.accountNameWidth + 350;
            l.credit = true;
            if (state_ == 2) {
                Caption(WindowString(151), C::Red, true, 1145, y_ + 40);
                Caption(in_.currencyLabel, C::Red, false, l.accountNameLeft + m_.accountNameWidth + 100, y_ + 40);
                state_ = 3;
            }
            row.layout = l;
        }
        row.boxesTop = y_;
        row.folioText = PlainOrEmpty(line.AccountFolio, in_.decimalSeparator);
        row.accountName = in_.chart ? in_.chart->AccountNameOfFolio(line.AccountFolio) : QString();
        row.amountText = PlainOrEmpty(line.Amount, in_.decimalSeparator);
        // Each line moves y down by the height of its boxes plus a 30-twip gap.
        y_ += m_.folioHeight + 30;
    }

    void DrawNote(PageRow& row, const JournalLine& line, int i)
    {
        Caption(WindowString(152), C::Blue, true, 1145, y_ + 40);
        row.note = true;
        row.noteTop = y_;
        row.noteText = VisibleNote(line.Notes);
        y_ += m_.noteHeight + 400;
        // Example: with the header at 240 and y at 1800 after the note, the frame runs from 20 to
        // 1600.
        if (i == in_.entryLastLine) {
            SelectionFrame f;
            f.top = h_ - 220;
            f.right = m_.pageWidth - SelectionRightInset;
            f.bottom = y_ - 200;
            f.failedCheck = in_.editingEntry;
            page_.selection = f;
        }
        state_ = 0;
    }

    const JournalPageInput& in_;
    const JournalPageMetrics& m_;
    JournalPage page_;
    int state_ = 0;  // 0 no entry open, 1 header drawn, 2 "Debit :" drawn, 3 "Credit :" drawn
    // The running top of the next box in page twips; the first row starts 240 down.
    int y_ = 240;
    // The top of the latest header, kept for the selection frame.
    int h_ = 0;
};
}  // namespace

QString ShownEntryId(const EntryIdText& id)
{
    // An ID never written is all NULs: the box shows nothing for it.
    QString text = id.ToQString();
    text.remove(QChar(u'\0'));
    return text.trimmed();
}

JournalPage BuildJournalPage(const JournalPageInput& input)
{
    return PageBuilder(input).Build();
}

int ShownRowCount(JournalPageInput input)
{
    // Chart, date formatting and selection are dropped; they fill texts and the frame but change
    // no row's height, so the count matches that of BuildJournalPage.
    input.chart = nullptr;
    input.formatDate = nullptr;
    input.entryFirstLine = -1;
    input.entryLastLine = -1;
    return PageBuilder(input).Build().shownRows;
}

int PageFrameBottom(const JournalPageMetrics& metrics)
{
    return metrics.pageHeight - 880;
}

SelectionFrame SelectionFrameForRow(const JournalPage& page, int row, const JournalPageMetrics& metrics)
{
    SelectionFrame f;
    f.right = metrics.pageWidth - SelectionRightInset;
    const int last = static_cast<int>(page.rows.size()) - 1;
    // With no header at or above the row, the frame starts 120 above the page's top.
    f.top = -120;
    for (int v = 0; v <= row && row - v >= 0; ++v) {
        const PageRow& r = page.rows[static_cast<size_t>(row - v)];
        if (r.header) {
            f.top = r.headerTop - 220;
            break;
        }
    }
    // An entry that runs past the last row is framed down to the page's own frame.
    f.bottom = PageFrameBottom(metrics);
    // Searches down from the row for the first note; without one, the frame bottom stays at the
    // page frame.
    for (int k = 0; row + k <= last; ++k) {
        const PageRow& r = page.rows[static_cast<size_t>(row + k)];
        if (r.note) {
            f.bottom = r.noteTop + 600;
            break;
        }
    }
    return f;
}

QString VisibleNote(const QString& notes)
{
    // Example: "Rent_paid by cheque" shows as "Rent"; a note without "_" shows whole.
    const auto cut = notes.indexOf(u'_');
    return cut < 0 ? notes : notes.left(cut);
}
