/*
 * Tests the entry-level journal edits on small fixture journals: recording a new empty entry,
 * growing the journal's room, the date a new entry takes, inserting a compound line, balancing a
 * selected line and deleting a whole entry. Each test builds a fresh project and selects an entry
 * through NSelEntry. It then calls one command and checks LastLine, the
 * EntryFirstLine..EntryLastLine bounds, SelectedLine and the fields of the lines. Each entry's
 * last line is marked by a note holding "_", so the journals put End or another "x_" text there.
 */
#include "accounting/model/EntryRecording.h"

#include "JournalFixture.h"
#include "common/RuntimeError.h"

#include <gtest/gtest.h>

namespace entry_recording_test {

using namespace fixture;

namespace {

// The notes of an entry's last line when both note parts are empty, which is what JoinedNotes
// gives for two empty parts.
const QString End = QStringLiteral("_");

// Two balanced entries: lines 0-1 and 2-4 (two debits, one credit).
Project TwoEntries()
{
    Project p = JournalOf({Debit("1200", "100"), Credit("4000", "100", End), Debit("1020", "30"), Debit("1200", "20"),
                           Credit("4000", "50", QStringLiteral("rent_"))});
    // With automatic ids on, the next recorded entry takes number 3 and the counter moves to 4.
    p.NextEntryNumber = 3;
    return p;
}

TEST(RecordNewEntry, AppendsAnEmptyEntryWithTheNextIdAndSelectsIt)
{
    // Runs once with automatic ids on and once with them off; only the id and the counter differ
    // between the two runs.
    for (int16_t automatic : {1, 0}) {
        SCOPED_TRACE(automatic);
        Project p = TwoEntries();
        p.AutoIncrementId = automatic;
        // A nonzero EditingEntry must be cleared by recording.
        p.EditingEntry = 1;
        const EntryCheckResult result = RecordNewEntry(p, 45123);
        ASSERT_TRUE(result.Passed());
        EXPECT_EQ(p.LastLine, 6);
        EXPECT_EQ(p.SelectedLine, 5);
        EXPECT_EQ(p.EntryFirstLine, 5);
        EXPECT_EQ(p.EntryLastLine, 6);
        EXPECT_EQ(p.EditingEntry, 0);
        const JournalLine& debit = p.JournalLines[5];
        const JournalLine& credit = p.JournalLines[6];
        EXPECT_EQ(debit.Side, LineSide::Debit);
        EXPECT_EQ(credit.Side, LineSide::Credit);
        EXPECT_EQ(debit.EntryDate, 45123);
        EXPECT_EQ(credit.EntryDate, 45123);
        EXPECT_EQ(debit.Notes, QString());
        // Only the credit, the entry's last line, carries the note joiner.
        EXPECT_EQ(credit.Notes, End);
        EXPECT_TRUE(debit.AccountFolio.IsZero() && debit.Amount.IsZero() && credit.Amount.IsZero());
        if (automatic == 1) {
            // The id is written padded to 14 characters: "3" followed by 13 spaces.
            EXPECT_EQ(debit.EntryId.ToQString(), QStringLiteral("3             "));
            EXPECT_EQ(credit.EntryId, debit.EntryId);
            EXPECT_EQ(p.NextEntryNumber, 4);
        } else {
            // With automatic ids off, both lines keep a blank id and the counter is not used.
            EXPECT_EQ(debit.EntryId.TrimmedText(), QString());
            EXPECT_EQ(credit.EntryId.TrimmedText(), QString());
            EXPECT_EQ(p.NextEntryNumber, 3);
        }
    }
}

TEST(RecordNewEntry, RefusalSelectsTheFailingEntryAndAppendsNothing)
{
    Project p = TwoEntries();
    p.JournalLines[3].Amount = Money("7.5");
    // The balanced first entry is selected, yet the check still finds the second entry.
    Select(p, 0);
    const EntryCheckResult result = RecordNewEntry(p, 45123);
    EXPECT_EQ(result.failure, EntryCheckFailure::DebitSideOut);
    EXPECT_EQ(result.Message(u'.'), QStringLiteral("Debit side is out of balance by 12.5 cannot record entry"));
    // Nothing is appended, and the failing entry 2..4 becomes the selection on its last line;
    // EditingEntry becomes 1 and the counter is untouched.
    EXPECT_EQ(p.LastLine, 4);
    EXPECT_EQ(p.EntryFirstLine, 2);
    EXPECT_EQ(p.EntryLastLine, 4);
    EXPECT_EQ(p.SelectedLine, 4);
    EXPECT_EQ(p.EditingEntry, 1);
    EXPECT_EQ(p.NextEntryNumber, 3);
    EXPECT_EQ(p.JournalLines[5], JournalLine{});
}

// Recording, compound lines and pastes used to write past the allocated lines once the spare
// room was used up.
TEST(JournalRoom, GrowsWhenTheSpareRoomIsUsedUp)
{
    Project p = TwoEntries();
    p.JournalLines.resize(5);  // no spare line left
    ASSERT_TRUE(RecordNewEntry(p, 45123).Passed());
    EXPECT_EQ(p.LastLine, 6);
    // After growing, the room is the new last line plus SpareLines.
    EXPECT_EQ(p.JournalUpperBound(), 6 + Project::SpareLines);
    EXPECT_EQ(p.JournalLines[4].Notes, QStringLiteral("rent_"));

    p.JournalLines.resize(7);
    Select(p, 6);
    ASSERT_TRUE(InsertCompoundLine(p, LineSide::Debit));
    EXPECT_EQ(p.LastLine, 7);
    EXPECT_EQ(p.JournalUpperBound(), 7 + Project::SpareLines);
    EXPECT_EQ(p.JournalLines[7].Notes, End);
}

TEST(JournalRoom, FitsUpToTheHighestLine)
{
    // Fits(last, count) holds while last + count stays within MaxLastLine: MaxLastLine - 2 plus 2
    // reaches it exactly, while plus 3 passes it.
    EXPECT_TRUE(JournalRoom::Fits(JournalRoom::MaxLastLine - 2, 2));
    EXPECT_FALSE(JournalRoom::Fits(JournalRoom::MaxLastLine - 2, 3));
    EXPECT_FALSE(JournalRoom::Fits(JournalRoom::MaxLastLine, 1));
    EXPECT_TRUE(JournalRoom::Fits(1, 0));
}

TEST(NewEntryDate, UnreadableDateBoxGivesToday)
{
    const LocaleInfo locale = LocaleInfo::MonthFirst();
    // An empty or unparsable date box gives today's serial, and a month-first date is read through
    // the locale.
    EXPECT_EQ(NewEntryDate(QString(), 6, locale), DateSerials::Today());
    EXPECT_EQ(NewEntryDate(QStringLiteral("not a date"), 6, locale), DateSerials::Today());
    EXPECT_EQ(NewEntryDate(QStringLiteral("03/15/2024"), 6, locale), DateSerials::FromDate(QDate(2024, 3, 15)).value());
}

TEST(InsertCompoundLine, NewLineStandsBeforeTheSelectedOneWithinItsEntry)
{
    Project p = TwoEntries();
    for (int i = 2; i <= 4; ++i) {
        p.JournalLines[static_cast<size_t>(i)].ReconcileState = ReconcileStates::Reconciled;
        p.JournalLines[static_cast<size_t>(i)].EntryId = QStringLiteral("B7");
        p.JournalLines[static_cast<size_t>(i)].EntryDate = 45001;
    }
    p.JournalLines[5] = Debit("1200", "1", End);  // a later entry moves down with the rest
    p.LastLine = 5;
    Select(p, 2);
    ASSERT_TRUE(InsertCompoundLine(p, LineSide::Credit));
    EXPECT_EQ(p.LastLine, 6);
    EXPECT_EQ(p.SelectedLine, 2);
    EXPECT_EQ(p.EntryFirstLine, 2);
    EXPECT_EQ(p.EntryLastLine, 5);
    const JournalLine& inserted = p.JournalLines[2];
    EXPECT_EQ(inserted.Side, LineSide::Credit);
    // The inserted line takes the entry's id and date but starts unreconciled, with zero folio and
    // amount and no notes.
    EXPECT_EQ(inserted.EntryId.TrimmedText(), QStringLiteral("B7"));
    EXPECT_EQ(inserted.EntryDate, 45001);
    EXPECT_TRUE(inserted.AccountFolio.IsZero() && inserted.Amount.IsZero());
    EXPECT_EQ(inserted.Notes, QString());
    EXPECT_EQ(inserted.ReconcileState, ReconcileStates::NotReconciled);
    EXPECT_EQ(p.JournalLines[3].Amount, Money("30"));
    EXPECT_EQ(p.JournalLines[3].ReconcileState, ReconcileStates::Reconciled);
    EXPECT_EQ(p.JournalLines[5].Notes, QStringLiteral("rent_"));
    EXPECT_EQ(p.JournalLines[6].Notes, End);
}

TEST(InsertCompoundLine, OnTheNoteLineKeepsTheNoteLast)
{
    Project p = TwoEntries();
    Select(p, 1);
    ASSERT_TRUE(InsertCompoundLine(p, LineSide::Debit));
    EXPECT_EQ(p.JournalLines[1].Notes, QString());
    EXPECT_EQ(p.JournalLines[1].Side, LineSide::Debit);
    EXPECT_EQ(p.JournalLines[2].Notes, End);
    EXPECT_EQ(p.EntryLastLine, 2);
    // Reselecting from the notes shows that the entry now runs 0..2.
    p.NSelEntry(1);
    EXPECT_EQ(p.EntryFirstLine, 0);
    EXPECT_EQ(p.EntryLastLine, 2);
}

TEST(CalcCompound, BalancesTheSelectedLine)
{
    // Line 1 is selected; its own amount is left out of the sums.
    struct Case { uint8_t side; const char* otherDebits; const char* otherCredits; const char* expected; };
    const Case cases[] = {
        {LineSide::Debit, "40", "100", "60"},
        {LineSide::Debit, "150", "100", "-50"},
        {LineSide::Credit, "40", "100", "-60"},
        {LineSide::Credit, "100.25", "40", "60.25"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        Project p = JournalOf({Debit("1200", c.otherDebits), Line(c.side, "1020", "999"), Credit("4000", c.otherCredits, End),
                               Debit("1200", "1000"), Credit("4000", "1", End)});
        Select(p, 1);
        EXPECT_EQ(CalcCompound(p), Money(c.expected));
        // The result is also written into the selected line.
        EXPECT_EQ(p.JournalLines[1].Amount, Money(c.expected));
    }
}

TEST(DelEntry, RemovesTheEntryAndSelectsTheWholeEntryThatFollows)
{
    Project p = TwoEntries();
    p.JournalLines[5] = Debit("1200", "9");
    p.JournalLines[6] = Credit("4000", "9", QStringLiteral("last_"));
    p.LastLine = 6;
    Select(p, 1);
    DelEntry(p);
    EXPECT_EQ(p.LastLine, 4);
    EXPECT_EQ(p.JournalLines[0].Amount, Money("30"));
    EXPECT_EQ(p.JournalLines[4].Notes, QStringLiteral("last_"));
    EXPECT_EQ(p.EntryFirstLine, 0);
    EXPECT_EQ(p.EntryLastLine, 2);
    EXPECT_EQ(p.SelectedLine, 0);
    EXPECT_EQ(p.JournalLines[5], JournalLine{});

    // A second Delete removes one whole entry again.
    DelEntry(p);
    // Entry 0..2 goes, leaving the former third entry at 0..1.
    EXPECT_EQ(p.LastLine, 1);
    EXPECT_EQ(p.JournalLines[1].Notes, QStringLiteral("last_"));
    EXPECT_EQ(p.EntryFirstLine, 0);
    EXPECT_EQ(p.EntryLastLine, 1);
}

TEST(DelEntry, LastEntrySelectsTheOneBeforeIt)
{
    Project p = TwoEntries();
    Select(p, 3);
    DelEntry(p);
    // With no entry after it, the previous entry 0..1 is selected, on its last line.
    EXPECT_EQ(p.LastLine, 1);
    EXPECT_EQ(p.SelectedLine, 1);
    EXPECT_EQ(p.EntryFirstLine, 0);
    EXPECT_EQ(p.EntryLastLine, 1);
}

TEST(DelEntry, TheOnlyEntryGivesAnEmptyJournal)
{
    Project p = JournalOf({Debit("1200", "5"), Credit("4000", "5", QStringLiteral("sale_"))});
    // A high counter shows that deleting the only entry restarts the numbering.
    p.NextEntryNumber = 40;
    Select(p, 0);
    // Deleting the only entry leaves one empty two-line entry with id 1 and End notes, and the
    // counter moves to 2.
    DelEntry(p);
    EXPECT_EQ(p.LastLine, 1);
    EXPECT_EQ(p.NextEntryNumber, 2);
    EXPECT_EQ(p.JournalLines[0].EntryId.TrimmedText(), QStringLiteral("1"));
    EXPECT_EQ(p.JournalLines[1].Notes, End);
    EXPECT_TRUE(p.JournalLines[0].Amount.IsZero());
    EXPECT_EQ(p.EntryFirstLine, 0);
    EXPECT_EQ(p.EntryLastLine, 1);
    EXPECT_EQ(p.SelectedLine, 0);
}

TEST(DelEntry, SelectionOutsideTheJournalRemovesNothing)
{
    Project p = TwoEntries();
    // With inverted bounds (first after last), DelEntry removes nothing, and the selection ends on
    // the entry 2..4.
    p.EntryFirstLine = 3;
    p.EntryLastLine = 2;
    DelEntry(p);
    EXPECT_EQ(p.LastLine, 4);
    EXPECT_EQ(p.EntryFirstLine, 2);
    EXPECT_EQ(p.EntryLastLine, 4);
}

}  // namespace

}  // namespace entry_recording_test
