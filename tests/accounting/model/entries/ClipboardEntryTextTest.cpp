/*
 * Tests copying the selected journal entry to clipboard text and pasting it back as a new entry.
 * Each line becomes tab-separated fields laid out by its side, lines end in CR LF, and the text
 * ends with QX. CopyTheEntry copies the range EntryFirstLine..EntryLastLine that NSelEntry sets,
 * and PasteEntry accepts only text of that shape and appends its lines after LastLine. Sale builds
 * the one-entry journal that SaleText encodes, with the next entry number at 8.
 */
#include "accounting/model/ClipboardEntryText.h"

#include "JournalFixture.h"

#include <gtest/gtest.h>

namespace clipboard_entry_text_test {

using namespace fixture;

namespace {

// A debit line holds folio, empty credit folio, name, amount and notes; a credit line holds an
// empty field, folio, name, amount and notes.
const QString SaleText = QStringLiteral("1200\t\tDebtors\t100\t\r\n\t4000\tSales\t100\tInvoice 7_\r\nQX");

Project Sale()
{
    Project p = JournalOf({Debit("1200", "100.00"), Credit("4000", "100.00", QStringLiteral("Invoice 7_"))});
    p.NextEntryNumber = 8;
    return p;
}

TEST(ClipboardEntryText, WritesEachLineInItsSideLayout)
{
    Project p = Sale();
    p.NSelEntry(0);
    EXPECT_EQ(CopyTheEntry(p).value(), SaleText);

    // Fractions keep a point whatever the locale; trailing zeros go; a TAB in a name goes and
    // one in the notes becomes "~~"; a line of neither side has no folio fields.
    Project q = JournalOf({Debit("1020.1", "12.50"), Line(LineSide::None, "1200", "3"),
                           Credit("-7", "0", QStringLiteral("a\tb_"))});
    // A tab in an account name is dropped, leaving BankSavings.
    q.Chart.SetAccountName(3, QStringLiteral("Bank\tSavings"));
    EXPECT_EQ(ClipboardEntryText(q, 0, 2),
              QStringLiteral("1020.1\t\tBankSavings\t12.5\t\r\nDebtors\t3\t\r\n\t-7\t\t0\ta~~b_\r\nQX"));
}

TEST(ClipboardEntryText, NothingSelectedCopiesNothing)
{
    Project p = Sale();
    // First and last line both at 0 counts as no entry selected.
    p.EntryFirstLine = 0;
    p.EntryLastLine = 0;
    EXPECT_FALSE(CopyTheEntry(p).has_value());
}

TEST(PasteEntry, AppendsTheLinesAsANewEntryDatedToday)
{
    // Runs once with automatic IDs on (1) and once with them off (0).
    for (int16_t automatic : {1, 0}) {
        SCOPED_TRACE(automatic);
        Project p = Sale();
        p.AutoIncrementId = automatic;
        p.SelectedLine = 1;
        // Every pasted line gets the passed value 46000 as its date.
        ASSERT_EQ(PasteEntry(p, SaleText, 46000), PasteOutcome::Pasted);
        EXPECT_EQ(p.LastLine, 3);
        EXPECT_EQ(p.EntryFirstLine, 2);
        EXPECT_EQ(p.EntryLastLine, 3);
        EXPECT_EQ(p.SelectedLine, 1);
        EXPECT_EQ(p.NextEntryNumber, 9);  // drawn whether or not automatic IDs are on
        const QString id = automatic == 1 ? QStringLiteral("8             ") : QString();
        for (int i : {2, 3}) {
            const JournalLine& line = p.JournalLines[static_cast<size_t>(i)];
            EXPECT_EQ(line.EntryDate, 46000);
            EXPECT_EQ(line.Amount, Money("100"));
            EXPECT_EQ(line.ReconcileState, 0);
            if (automatic == 1)
                EXPECT_EQ(line.EntryId.ToQString(), id);
            else
                EXPECT_TRUE(line.EntryId.TrimmedText().isEmpty());
        }
        EXPECT_EQ(p.JournalLines[2].Side, LineSide::Debit);
        EXPECT_EQ(p.JournalLines[2].AccountFolio, Money("1200"));
        EXPECT_EQ(p.JournalLines[2].Notes, QString());
        EXPECT_EQ(p.JournalLines[3].Side, LineSide::Credit);
        EXPECT_EQ(p.JournalLines[3].AccountFolio, Money("4000"));
        EXPECT_EQ(p.JournalLines[3].Notes, QStringLiteral("Invoice 7_"));
    }
}

TEST(PasteEntry, RoundTripKeepsFractionsNegativesTabsAndLineBreaks)
{
    Project p = JournalOf({Debit("1020.1", "0.0001"), Credit("4000", "-50", QStringLiteral("paid\tnow_line one\r\nline two"))});
    const QString text = ClipboardEntryText(p, 0, 1);
    EXPECT_EQ(text.count(QStringLiteral("\r\n")), 2);  // the note's break travels as a marker
    ASSERT_EQ(PasteEntry(p, text, 46000), PasteOutcome::Pasted);
    EXPECT_EQ(p.JournalLines[2].AccountFolio, Money("1020.1"));
    EXPECT_EQ(p.JournalLines[2].Amount, Money("0.0001"));
    EXPECT_EQ(p.JournalLines[3].Amount, Money("-50"));
    // The tab turned into ~~ on copy stays ~~ after paste, while the note's line break comes back
    // as CR LF.
    EXPECT_EQ(p.JournalLines[3].Notes, QStringLiteral("paid~~now_line one\r\nline two"));
    EXPECT_EQ(p.LastLine, 3);
}

TEST(PasteEntry, AnythingElseIsNoClipboardEntry)
{
    // Rejected texts: empty text, text without the final QX, anything after QX, and a lowercase
    // qx.
    const QString texts[] = {QString(), QStringLiteral("hello"), SaleText + QStringLiteral("\r\n"), QStringLiteral("QX"),
                             QStringLiteral("1200\t\tDebtors\t100\t\r\nqx")};
    for (const QString& text : texts) {
        SCOPED_TRACE(text.toStdString());
        Project p = Sale();
        EXPECT_EQ(PasteEntry(p, text, 46000), PasteOutcome::NoClipboardEntry);
        EXPECT_EQ(p.LastLine, 1);
        // A rejected paste changes nothing, the entry counter included.
        EXPECT_EQ(p.NextEntryNumber, 8);
    }
}

TEST(PasteEntry, MalformedLinesArePastedWithZerosAndBlanks)
{
    Project p = Sale();
    // Fields are read by count: a single field gives a debit with zero folio and amount, a leading
    // empty field gives a credit, and numbers are read from their leading digits, so 12x is 12 and
    // 7y is 7.
    ASSERT_EQ(PasteEntry(p, QStringLiteral("abc\r\n\t\r\nBank\t5\tnote\r\n12x\t\tName\t7y\r\nQX"), 46000), PasteOutcome::Pasted);
    EXPECT_EQ(p.LastLine, 5);
    const JournalLine& text = p.JournalLines[2];
    EXPECT_EQ(text.Side, LineSide::Debit);
    EXPECT_TRUE(text.AccountFolio.IsZero() && text.Amount.IsZero());
    EXPECT_EQ(p.JournalLines[3].Side, LineSide::Credit);
    EXPECT_TRUE(p.JournalLines[3].AccountFolio.IsZero());
    // A line copied without folio fields comes back as a debit of its name's number.
    EXPECT_EQ(p.JournalLines[4].Side, LineSide::Debit);
    EXPECT_TRUE(p.JournalLines[4].Amount.IsZero());
    EXPECT_EQ(p.JournalLines[5].AccountFolio, Money("12"));
    EXPECT_EQ(p.JournalLines[5].Amount, Money("7"));
}

TEST(PasteEntry, GrowsAFullJournal)
{
    Project p = Sale();
    // The array holds exactly the two lines, so the paste must grow it.
    p.JournalLines.resize(2);
    ASSERT_EQ(PasteEntry(p, SaleText, 46000), PasteOutcome::Pasted);
    EXPECT_EQ(p.LastLine, 3);
    // After growing, SpareLines free lines follow the new LastLine.
    EXPECT_EQ(p.JournalUpperBound(), 3 + Project::SpareLines);
    EXPECT_EQ(p.JournalLines[3].Notes, QStringLiteral("Invoice 7_"));
}

}  // namespace

}  // namespace clipboard_entry_text_test
