/*
 * Tests the Project journal: NewStart resets it to one two-line entry, NSelEntry finds the entry
 * around a line, NextEntryId hands out entry numbers, and EntryIdText stores fixed-width IDs.
 * JournalOfEntries lays out entries by writing a note on each entry's last line after NewStart.
 * NSelEntry reads those notes to find an entry's bounds, scanning at most a hundred lines in each
 * direction.
 */
#include "accounting/model/Project.h"

#include "common/RuntimeError.h"

#include <gtest/gtest.h>

namespace {

// A journal of entries given by their line counts; each entry's last line carries "_".
Project JournalOfEntries(std::initializer_list<int> lineCounts) {
    // NewStart runs first, so lines past the written entries are cleared and the note marks are
    // the only notes in the journal.
    Project p;
    p.NewStart();
    int line = 0;
    for (int count : lineCounts) {
        for (int i = 0; i < count; ++i, ++line) p.JournalLines[line].Notes = i == count - 1 ? QStringLiteral("_") : QString();
    }
    // For {2, 3, 4} nine lines are written, so LastLine is 8.
    p.LastLine = line - 1;
    return p;
}

TEST(NewStart, GivesOneTwoLineEntryDatedTodayWithIdOne) {
    Project p;
    p.SelectedLine = 7;
    p.EntryFirstLine = 5;
    p.Chart.Resize(3);
    p.Chart.SetAccountName(0, QStringLiteral("Cash"));
    p.BusinessName = QStringLiteral("Shop");
    p.ProjectPath = QStringLiteral("/tmp/old.cvn");
    p.EditingEntry = 1;

    // Two rounds show that NewStart gives the same result on a fresh project and on one it has
    // already reset, with a leftover line written in between.
    for (int round = 0; round < 2; ++round) {
        p.NextEntryNumber = 41;
        p.NewStart();
        SCOPED_TRACE(round);
        // Entry ID 1 is padded with blanks to the 14-character width.
        EXPECT_EQ(p.JournalLines[0].EntryId.ToQString(), QStringLiteral("1             "));
        EXPECT_EQ(p.JournalLines[1].EntryId, p.JournalLines[0].EntryId);
        // Entry 1 is used, so the counter is 2 whatever it held before.
        EXPECT_EQ(p.NextEntryNumber, 2);
        EXPECT_EQ(p.LastLine, 1);
        EXPECT_EQ(p.EntryLastLine, 1);
        EXPECT_EQ(p.EditingEntry, 0);
        EXPECT_EQ(p.ProjectPath, QString());
        EXPECT_EQ(p.JournalUpperBound(), 150000);
        EXPECT_EQ(p.JournalLines[0].EntryDate, DateSerials::Today());
        EXPECT_EQ(p.JournalLines[1].EntryDate, DateSerials::Today());
        EXPECT_EQ(p.JournalLines[0].Side, LineSide::Debit);
        EXPECT_EQ(p.JournalLines[1].Side, LineSide::Credit);
        EXPECT_EQ(p.JournalLines[0].Notes, QString());
        EXPECT_EQ(p.JournalLines[1].Notes, QStringLiteral("_"));
        EXPECT_TRUE(p.JournalLines[0].AccountFolio.IsZero());
        EXPECT_TRUE(p.JournalLines[1].Amount.IsZero());
        // Spare room is cleared, old lines included.
        EXPECT_EQ(p.JournalLines[2], JournalLine{});
        // Index 150000 can be read, so JournalUpperBound is an inclusive index.
        EXPECT_TRUE(p.JournalLines[150000].EntryId.IsNeverWritten());
        p.JournalLines[2].Notes = QStringLiteral("left over");
    }
    // NewStart does not touch the selection, the chart or the business name.
    EXPECT_EQ(p.SelectedLine, 7);
    EXPECT_EQ(p.EntryFirstLine, 5);
    EXPECT_EQ(p.Chart.AccountName(0), QStringLiteral("Cash"));
    EXPECT_EQ(p.BusinessName, QStringLiteral("Shop"));
}

TEST(NSelEntry, FindsTheBoundsOfTheEntryAroundALine) {
    // Entries of 2, 3 and 4 lines: 0-1, 2-4, 5-8; LastLine 8.
    const struct {
        int line;
        int first;
        int last;
    } cases[] = {
        {0, 0, 1}, {1, 0, 1},                  // the first entry starts at 0
        {2, 2, 4}, {3, 2, 4}, {4, 2, 4},       // a line that ends its entry is the last line
        {5, 5, 8}, {8, 5, 8},
    };
    for (const auto& c : cases) {
        Project p = JournalOfEntries({2, 3, 4});
        p.NSelEntry(c.line);
        EXPECT_EQ(p.SelectedLine, c.line);
        EXPECT_EQ(p.EntryFirstLine, c.first) << c.line;
        EXPECT_EQ(p.EntryLastLine, c.last) << c.line;
    }
}

TEST(NSelEntry, EmptyJournalAfterNewStart) {
    Project p;
    p.NewStart();
    p.NSelEntry(0);
    EXPECT_EQ(p.EntryFirstLine, 0);
    EXPECT_EQ(p.EntryLastLine, 1);
    p.NSelEntry(1);
    EXPECT_EQ(p.SelectedLine, 1);
    EXPECT_EQ(p.EntryFirstLine, 0);
    EXPECT_EQ(p.EntryLastLine, 1);
}

TEST(NSelEntry, LastLineEndsTheLastEntryWithoutANoteAndBlanksEndNothing) {
    Project p = JournalOfEntries({2, 3});
    p.JournalLines[4].Notes.clear();           // the last entry's note line lost its note
    p.JournalLines[1].Notes = QStringLiteral("   ");  // blanks only: no entry ends here
    p.NSelEntry(3);
    EXPECT_EQ(p.EntryFirstLine, 0);
    EXPECT_EQ(p.EntryLastLine, 4);
}

TEST(NSelEntry, BoundsMoreThanAHundredLinesAwayKeepTheirValues) {
    // One entry of 350 lines (0..349), then one of two.
    Project p = JournalOfEntries({350, 2});
    p.EntryFirstLine = 11;
    p.EntryLastLine = 22;
    p.NSelEntry(150);
    EXPECT_EQ(p.EntryFirstLine, 11);
    EXPECT_EQ(p.EntryLastLine, 22);
    // From line 100 the backward scan ends on line 0 without passing it: still not found.
    p.NSelEntry(100);
    EXPECT_EQ(p.EntryFirstLine, 11);
    p.NSelEntry(99);
    EXPECT_EQ(p.EntryFirstLine, 0);
    EXPECT_EQ(p.EntryLastLine, 22);
    // The note line exactly 100 ahead is found.
    p.NSelEntry(249);
    EXPECT_EQ(p.EntryLastLine, 349);
    EXPECT_EQ(p.EntryFirstLine, 0);
    p.NSelEntry(351);
    EXPECT_EQ(p.EntryFirstLine, 350);
    EXPECT_EQ(p.EntryLastLine, 351);
}

TEST(NSelEntry, LineOutsideTheArrayDoesNotReadPastIt) {
    Project p;
    p.NewStart();
    p.EntryLastLine = 3;
    // For a line past the upper bound, the last line is left as it was.
    p.NSelEntry(p.JournalUpperBound() + 5);
    EXPECT_EQ(p.EntryLastLine, 3);
    // A negative line sets the bounds of the first entry, 0 and 1.
    p.NSelEntry(-3);
    EXPECT_EQ(p.EntryFirstLine, 0);
    EXPECT_EQ(p.EntryLastLine, 1);
}

TEST(NextEntryId, ReturnsTheNumberThenCountsOn) {
    Project p;
    p.NextEntryNumber = 9;
    EXPECT_EQ(p.NextEntryId(), QStringLiteral("9"));
    EXPECT_EQ(p.NextEntryNumber, 10);
    // At the largest int32 value the increment would overflow, so the call throws and the counter
    // is left unchanged.
    p.NextEntryNumber = INT32_MAX;
    try {
        p.NextEntryId();
        FAIL() << "no overflow";
    } catch (const RuntimeError& e) {
        EXPECT_EQ(e.Number(), 6);
    }
    EXPECT_EQ(p.NextEntryNumber, INT32_MAX);
}

TEST(FixedText, PadsCutsAndTellsUnwrittenFromBlank) {
    EntryIdText id;
    EXPECT_TRUE(id.IsNeverWritten());
    // A never-written ID holds 14 NUL characters, which is how IsNeverWritten tells it apart from
    // a blank one.
    EXPECT_EQ(id.ToQString(), QString(14, QChar(u'\0')));
    id = QStringLiteral("A-7");
    EXPECT_FALSE(id.IsNeverWritten());
    EXPECT_EQ(id.ToQString(), QStringLiteral("A-7           "));
    EXPECT_EQ(id.TrimmedText(), QStringLiteral("A-7"));
    id = QStringLiteral("123456789012345678");
    // Longer text is cut to 14 characters.
    EXPECT_EQ(id.ToQString(), QStringLiteral("12345678901234"));
    id = QString();
    // Assigning an empty string writes 14 blanks, so the ID counts as written.
    EXPECT_EQ(id.ToQString(), QString(14, QChar(u' ')));
    EXPECT_FALSE(id.IsNeverWritten());
}

}  // namespace
