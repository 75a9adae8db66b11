/*
 * Checks BuildJournalPage, which turns a JournalPageInput (journal lines, chart, scroll value,
 * last row, selected entry, metrics, separator) into page rows, captions and an optional selection
 * frame, with every position in twips. The fixture keeps a three-account chart. Build turns
 * LineRow records into journal lines, fills the input and runs the builder, and Texts lists the
 * caption texts in drawing order. Each test compares row flags, texts, colours and coordinates
 * with values traced from the layout numbers, so a change to one spacing constant shows up in
 * several expectations at once.
 */
#include "accounting/ui/JournalPage.h"
#include <gtest/gtest.h>
#include <vector>

namespace {

// One journal line in short form. The tests read side 1 as a debit, 2 as a credit and 0 as a line
// with no layout. Folio picks a chart account by number, and reconcile is 0, 1 for reconciled
// (green) or 2 for excluded (red).
struct LineRow {
    const char* id;
    int side;
    double folio;
    double amount;
    const char* notes;
    int reconcile = 0;
};

// Every line gets date serial 45000, which the stub formatter in Build shows as "D45000". Id and
// notes are passed as given, so any trimming or note splitting the tests see is the builder's
// work.
JournalLine Line(const LineRow& s)
{
    JournalLine l;
    l.EntryId = QString::fromUtf8(s.id);
    l.EntryDate = 45000;
    l.Side = static_cast<uint8_t>(s.side);
    l.AccountFolio = Currency::FromDouble(s.folio);
    l.Amount = Currency::FromDouble(s.amount);
    l.Notes = QString::fromUtf8(s.notes);
    l.ReconcileState = static_cast<uint8_t>(s.reconcile);
    return l;
}

class JournalPageTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Three accounts, indices 0 to 2. Their folios 1000, 4000 and 1020.1 are the ones the test
        // rows use, so 1000 resolves to "Petty Cash" and 1020.1 to "Regular Checking Account".
        chart.SetAccountLast(2);
        chart.SetAccountName(0, "Petty Cash");
        chart.SetAccountFolio(0, Currency::FromWhole(1000));
        chart.SetAccountName(1, "Sales Revenue");
        chart.SetAccountFolio(1, Currency::FromWhole(4000));
        chart.SetAccountName(2, "Regular Checking Account");
        chart.SetAccountFolio(2, Currency::FromDouble(1020.1));
    }

    // Rebuilds the journal from the rows and builds one page that starts at line value. The
    // defaults give rows 0 to 10 and an entryLast of -1, which the tests show as no selection
    // frame. Editing is passed on as editingEntry, which shows up as failedCheck on the frame.
    JournalPage Build(const std::vector<LineRow>& rows, int value, int lastRow = 10, int entryLast = -1,
                      bool editing = false)
    {
        journal.clear();
        for (const LineRow& s : rows) journal.push_back(Line(s));
        JournalPageInput in;
        in.journal = journal;
        in.chart = &chart;
        in.formatDate = [](DateSerial d) { return QStringLiteral("D%1").arg(d); };
        in.currencyLabel = "$ :";
        in.scrollValue = value;
        in.lastJournalRow = lastRow;
        in.entryLastLine = entryLast;
        in.editingEntry = editing;
        return BuildJournalPage(in);
    }

    static QStringList Texts(const JournalPage& page)
    {
        QStringList out;
        for (const PageCaption& c : page.captions) out << c.text;
        return out;
    }

    ChartOfAccounts chart;
    std::vector<JournalLine> journal;
};

// Entry A: four lines (two debits, two credits); entry B: reconciled; entry C: excluded.
const std::vector<LineRow> Compound = {
    {"A1", 1, 1000, 100, ""},
    {"A1", 1, 1020.1, 50.5, ""},
    {"A1", 2, 4000, 120, ""},
    {"A1", 2, 4000, 30.5, "Sold_ext"},
    {"B2", 1, 1000, 10, "", 1},
    {"B2", 2, 4000, 10, "_", 1},
    {"C3", 1, 0, 0, "", 2},
    {"C3", 2, 4000, 7, "x", 2},
};

TEST_F(JournalPageTest, CompoundReconciledAndExcludedEntries)
{
    const JournalPage page = Build(Compound, 0, 20);
    EXPECT_EQ(Texts(page),
              QStringList({"ID# :", "Date :", "Entry 1", "Debit :", "$ :", "Credit :", "$ :", "Notes :",
                           "ID# :", "Date :", "Entry 3", "Debit :", "$ :", "Credit :", "$ :", "Notes :",
                           "ID# :", "Date :", "Entry 4", "Debit :", "$ :", "Credit :", "$ :", "Notes :"}));

    // Entry numbers count lines in pairs: the entry after a four-line entry is number 3.
    const PageRow& a0 = page.rows[0];
    EXPECT_TRUE(a0.header);
    EXPECT_EQ(a0.entryId, "A1");
    EXPECT_EQ(a0.dateText, "D45000");
    EXPECT_EQ(a0.headerTop, 240);
    EXPECT_EQ(a0.boxesTop, 240 + 450);
    EXPECT_EQ(a0.folioText, "1000");
    EXPECT_EQ(a0.accountName, "Petty Cash");
    EXPECT_EQ(a0.amountText, "100");
    EXPECT_EQ(a0.reconcileCaptionColour, JournalPageColours::Black);

    const PageRow& a1 = page.rows[1];
    EXPECT_FALSE(a1.header);
    EXPECT_EQ(a1.folioText, "1020.1");
    EXPECT_EQ(a1.accountName, "Regular Checking Account");
    EXPECT_EQ(a1.amountText, "50.5");
    EXPECT_EQ(a1.boxesTop, 690 + 405);
    ASSERT_TRUE(a1.layout);
    // A debit line's folio box sits at 875. Its width of 1215 plus a gap of 100 puts the name at
    // 2190, and the 7185-wide name plus 400 puts the amount at 9775.
    EXPECT_EQ(a1.layout->folioLeft, 875);
    EXPECT_EQ(a1.layout->accountNameLeft, 875 + 1215 + 100);
    EXPECT_EQ(a1.layout->amountLeft, 2190 + 7185 + 400);
    EXPECT_FALSE(a1.layout->credit);

    const PageRow& a3 = page.rows[3];
    ASSERT_TRUE(a3.layout);
    // A credit line is indented to 1175, so its amount lands at 10025, and its note "Sold_ext"
    // shows only the text before the underscore.
    EXPECT_EQ(a3.layout->folioLeft, 1175);
    EXPECT_EQ(a3.layout->amountLeft, 1175 + 1215 + 100 + 7185 + 350);
    EXPECT_TRUE(a3.layout->credit);
    EXPECT_TRUE(a3.note);
    EXPECT_EQ(a3.noteText, "Sold");
    EXPECT_EQ(a3.noteTop, a3.boxesTop + 405);

    const PageRow& b0 = page.rows[4];
    EXPECT_TRUE(b0.header);
    EXPECT_EQ(b0.headerTop, a3.noteTop + 375 + 400);
    EXPECT_EQ(b0.reconcileState, 1);
    EXPECT_EQ(b0.reconcileCaptionColour, JournalPageColours::Green);
    EXPECT_FALSE(b0.excluded);
    EXPECT_TRUE(page.rows[5].note);
    EXPECT_EQ(page.rows[5].noteText, "");

    const PageRow& c0 = page.rows[6];
    EXPECT_TRUE(c0.excluded);
    EXPECT_EQ(c0.reconcileState, 2);
    EXPECT_EQ(c0.folioText, "");
    EXPECT_EQ(c0.accountName, "");
    EXPECT_EQ(c0.amountText, "");
    // The entry number of an excluded entry is red, the others dark grey.
    EXPECT_EQ(page.captions[2].colour, JournalPageColours::DarkGrey);
    // Caption 18 is C's "Entry 4", the third caption of the third entry (16 + 2). It is
    // right-anchored at 12565 and sits 120 above its header.
    EXPECT_EQ(page.captions[18].colour, JournalPageColours::Red);
    EXPECT_EQ(page.captions[18].x, 13065 - 500);
    EXPECT_EQ(page.captions[18].top, c0.headerTop - 120);

    // Only eight lines exist, so rows 8 to 20 stay hidden. With the default entryLast of -1, no
    // frame is drawn.
    for (int r = 8; r <= 20; ++r) EXPECT_FALSE(page.rows[static_cast<size_t>(r)].Shown()) << r;
    EXPECT_FALSE(page.selection);
}

// lineY is the first line's boxes top (690). Each line's captions sit 40 below its boxes: the
// credit line is one pitch of 405 lower and the note two pitches (810). Right-anchored captions
// end at x, and the "$ :" ones start there.
TEST_F(JournalPageTest, CaptionPlacesAndColours)
{
    const JournalPage page = Build({{"1", 1, 1000, 5, ""}, {"1", 2, 4000, 5, "_"}}, 0);
    ASSERT_EQ(page.captions.size(), 8u);
    struct Expect { const char* text; QColor colour; bool right; int x; int top; };
    const int lineY = 240 + 450;
    const Expect want[] = {
        {"ID# :", JournalPageColours::Blue, true, 825, 300},
        {"Date :", JournalPageColours::Blue, true, 3450, 300},
        {"Entry 1", JournalPageColours::DarkGrey, true, 12565, 120},
        {"Debit :", JournalPageColours::Black, true, 825, lineY + 40},
        {"$ :", JournalPageColours::Black, false, 2190 + 7185 + 100, lineY + 40},
        {"Credit :", JournalPageColours::Red, true, 1145, lineY + 405 + 40},
        {"$ :", JournalPageColours::Red, false, 2490 + 7185 + 100, lineY + 405 + 40},
        {"Notes :", JournalPageColours::Blue, true, 1145, lineY + 810 + 40},
    };
    for (size_t k = 0; k < 8; ++k) {
        const PageCaption& c = page.captions[k];
        EXPECT_EQ(c.text, want[k].text) << k;
        EXPECT_EQ(c.colour, want[k].colour) << k;
        EXPECT_EQ(c.anchoredRight, want[k].right) << k;
        EXPECT_EQ(c.x, want[k].x) << k;
        EXPECT_EQ(c.top, want[k].top) << k;
    }
}

TEST_F(JournalPageTest, PageStartingInsideAnEntryHasNoHeaderButItsNote)
{
    const JournalPage page = Build(Compound, 1);
    EXPECT_FALSE(page.rows[0].header);
    EXPECT_EQ(page.rows[0].line, 1);
    QStringList firstEntry = Texts(page).mid(0, 1);
    EXPECT_EQ(firstEntry, QStringList({"Notes :"}));
    EXPECT_TRUE(page.rows[2].note);
    EXPECT_TRUE(page.rows[3].header);  // entry B starts normally
}

TEST_F(JournalPageTest, FirstLineOfJournalAlwaysHasAHeader)
{
    // The line before a page start is irrelevant for line 0.
    const JournalPage page = Build({{"1", 2, 1000, 5, ""}, {"1", 1, 4000, 5, "_"}}, 0);
    EXPECT_TRUE(page.rows[0].header);
    // An entry that begins with a credit gets no "Credit :" (state 1), the debit after it
    // gets "Debit :".
    EXPECT_EQ(Texts(page), QStringList({"ID# :", "Date :", "Entry 1", "Debit :", "$ :", "Notes :"}));
    ASSERT_TRUE(page.rows[0].layout);
    EXPECT_TRUE(page.rows[0].layout->credit);
}

TEST_F(JournalPageTest, LineWithoutSideKeepsRowLayoutAndGetsNoCaption)
{
    // A side-0 line between a debit and a credit still takes a shown row, and the credit after it
    // gets exactly one "Credit :".
    const JournalPage page = Build({{"1", 1, 1000, 5, ""}, {"1", 0, 0, 0, ""}, {"1", 2, 4000, 5, "_"}}, 0);
    EXPECT_FALSE(page.rows[1].layout);
    EXPECT_TRUE(page.rows[1].Shown());
    EXPECT_EQ(Texts(page).count("Credit :"), 1);
}

TEST_F(JournalPageTest, SelectionBoxDrawnOnlyWithTheSelectedEntrysNote)
{
    const std::vector<LineRow> two = {{"1", 1, 1000, 5, ""}, {"1", 2, 4000, 5, "_"}};
    JournalPage page = Build(two, 0, 10, 1);
    ASSERT_TRUE(page.selection);
    EXPECT_EQ(page.selection->top, 240 - 220);
    EXPECT_EQ(page.selection->right, 13065 - 365);
    EXPECT_EQ(page.selection->bottom, page.rows[1].noteTop + 375 + 400 - 200);
    EXPECT_FALSE(page.selection->failedCheck);

    page = Build(two, 0, 10, 1, true);
    ASSERT_TRUE(page.selection);
    EXPECT_TRUE(page.selection->failedCheck);

    // The last line is off the page (one row only): no box.
    page = Build(two, 0, 0, 1);
    EXPECT_FALSE(page.selection);
}

TEST_F(JournalPageTest, SelectionFrameForRowSearchesHeaderAndNote)
{
    const JournalPage page = Build(Compound, 0, 20);
    const JournalPageMetrics m;
    // Row 2 lies inside entry A. The frame is found from A's header on row 0 to A's note on row 3,
    // which gives a bottom of 2310 + 600 = 2910.
    SelectionFrame f = SelectionFrameForRow(page, 2, m);
    EXPECT_EQ(f.top, page.rows[0].headerTop - 220);
    EXPECT_EQ(f.bottom, page.rows[3].noteTop + 600);

    // Page starting inside an entry: no header above, so the box starts above the page.
    const JournalPage mid = Build(Compound, 2, 20);
    f = SelectionFrameForRow(mid, 0, m);
    EXPECT_EQ(f.top, -120);
    EXPECT_EQ(f.bottom, mid.rows[1].noteTop + 600);

    // An entry cut off by the last row reaches the page's frame.
    const JournalPage cut = Build(Compound, 0, 1);
    f = SelectionFrameForRow(cut, 1, m);
    EXPECT_EQ(f.bottom, PageFrameBottom(m));
}

TEST_F(JournalPageTest, ValuesAreShownAsPlainNumbersWithTheLocaleSeparator)
{
    // The id "  7  " comes back trimmed, the comma separator is used, and 1234567.25 is shown
    // without grouping.
    journal = {Line({"  7  ", 1, 1020.1, 150.5, ""}), Line({"7", 2, 4000, 1234567.25, "n"})};
    JournalPageInput in;
    in.journal = journal;
    in.chart = &chart;
    in.decimalSeparator = u',';
    in.lastJournalRow = 3;
    const JournalPage page = BuildJournalPage(in);
    EXPECT_EQ(page.rows[0].entryId, "7");
    EXPECT_EQ(page.rows[0].folioText, "1020,1");
    EXPECT_EQ(page.rows[0].amountText, "150,5");
    EXPECT_EQ(page.rows[1].amountText, "1234567,25");
}

// The part of the page the window shows ends where a row's last box would pass it: that row
// and the rest show nothing and draw no caption, and the selected entry is framed where the
// page shows part of it.
TEST_F(JournalPageTest, RowsPastTheShownHeightShowNothing)
{
    journal.clear();
    for (const LineRow& s : Compound) journal.push_back(Line(s));
    // Entry B2's note, on row 5, ends at 4720 twips.
    const struct {
        int shownHeight;
        int shownRows;
        int captions;
    } cases[] = {{4720, 6, 16}, {4719, 5, 13}, {1065, 1, 5}, {1064, 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shownHeight);
        JournalPageInput in;
        in.journal = journal;
        in.chart = &chart;
        in.lastJournalRow = 10;
        in.metrics.shownHeight = c.shownHeight;
        in.entryFirstLine = 4;
        in.entryLastLine = 5;
        const JournalPage page = BuildJournalPage(in);
        EXPECT_EQ(page.shownRows, c.shownRows);
        for (int r = 0; r < static_cast<int>(page.rows.size()); ++r)
            EXPECT_EQ(page.rows[static_cast<size_t>(r)].Shown(), r < c.shownRows) << "row " << r;
        EXPECT_EQ(page.captions.size(), static_cast<size_t>(c.captions));
        // B2 is framed from its header while the page shows a line of it.
        EXPECT_EQ(page.selection.has_value(), c.shownRows > 4);
        if (page.selection) EXPECT_EQ(page.selection->top, page.rows[4].headerTop - 220);
    }
}

TEST_F(JournalPageTest, NeverWrittenIdShowsEmpty)
{
    EXPECT_EQ(ShownEntryId(EntryIdText()), "");
    EXPECT_EQ(ShownEntryId(EntryIdText(QStringLiteral(" 12"))), "12");
}

TEST_F(JournalPageTest, BlankNoteNeitherShowsNorEndsTheHeaderState)
{
    // "   " is not empty, so the next line starts an entry, but the header state stays open
    // (no note shown), so no header is drawn for it.
    const JournalPage page = Build({{"1", 1, 1000, 5, "   "}, {"2", 2, 4000, 5, "_"}}, 0);
    EXPECT_FALSE(page.rows[0].note);
    EXPECT_FALSE(page.rows[1].header);
}

}  // namespace
