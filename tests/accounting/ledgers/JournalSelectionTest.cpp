/*
 * Checks SelectJournalLines on a nine-line journal and on one long built journal. It covers which
 * line indices are listed for a listing kind, account text and date window, how note and entry-ID
 * searches are narrowed by account, and which outcomes and messages come back when nothing can be
 * listed. Requests are made by Listing or Search and passed through Select, which fills a zero
 * start or end date with the year's bounds. The expected LineIndex vectors hold whole entries,
 * because a matching entry is listed with every one of its lines.
 */
#include "accounting/ledgers/JournalSelection.h"

#include "LedgerFixture.h"

#include <gtest/gtest.h>

namespace journal_selection_test {

namespace {

// Default window bounds that Select puts in place of a zero date.
const DateSerial Jan1 = Day(2025, 1, 1);
const DateSerial Dec31 = Day(2025, 12, 31);

// Entries (line numbers): 0-1 Bank/Sales, 2-4 Savings/Rent/Sales, 5-6 Rent/Payroll (reconciled),
// 7-8 Sales/Cash on 1 June.
Project SmallJournal()
{
    JournalBuilder b;
    // 1020.1 and 1020.25 sit under 1020, so the Bank listing below takes in the Savings and
    // Payroll lines too.
    b.Account(1000, "Cash").Account(1020, "Bank").Account(1020.1, "Savings").Account(1020.25, "Payroll");
    b.Account(4000, "Sales").Account(6000, "Rent");
    b.Entry(Day(2025, 3, 1), {Dr(1020, 10), Cr(4000, 10)}, "Office RENT March_", "112");
    b.Entry(Day(2025, 3, 2), {Dr(1020.1, 5), Dr(6000, 5), Cr(4000, 10)}, "Deposit_", "1203");
    b.Entry(Day(2025, 3, 3), {Dr(6000, 7, 1), Cr(1020.25, 7, 1)}, "_extended rent note", "3");
    b.Entry(Day(2025, 6, 1), {Dr(4000, 2), Cr(1000, 2)}, "Refund_", "4");
    return b.Build();
}

// Builds a plain listing request; a zero date is left for Select to fill in.
SelectionRequest Listing(ListingKind kind, const QString& account, DateSerial start = 0, DateSerial end = 0)
{
    SelectionRequest request;
    request.Kind = kind;
    request.AccountText = account;
    request.StartDate = start;
    request.EndDate = end;
    return request;
}

SelectionRequest Search(int16_t searchKind, const QString& text, const QString& account)
{
    // A search still carries the account text, which narrows the hits to entries touching that
    // account.
    SelectionRequest request = Listing(ListingKind::Search, account);
    request.SearchKind = searchKind;
    request.SearchText = text;
    return request;
}

// Zero means unset here, so a case can give only a start or only an end. For example, start 1 July
// with end 0 becomes 1 July to 31 December and lists nothing, since no entry falls after 1 June.
JournalSelection Select(const Project& project, SelectionRequest request, const ProgramState& state = PointLocale())
{
    if (request.EndDate == 0)
        request.EndDate = Dec31;
    if (request.StartDate == 0)
        request.StartDate = Jan1;
    return SelectJournalLines(project, state, request);
}

TEST(JournalSelection, ListsWholeEntriesThatTouchTheAccount)
{
    const Project project = SmallJournal();
    struct Case {
        ListingKind kind;
        const char* account;
        DateSerial start;
        DateSerial end;
        std::vector<int32_t> lines;
    } cases[] = {
        {ListingKind::Journal, "ALL", 0, 0, {0, 1, 2, 3, 4, 5, 6, 7, 8}},
        {ListingKind::Journal, "Bank", 0, 0, {0, 1, 2, 3, 4, 5, 6}},        // the 1020 family
        {ListingKind::Journal, "Savings", 0, 0, {2, 3, 4}},                 // only 1020.1
        {ListingKind::Journal, "Rent", 0, 0, {2, 3, 4, 5, 6}},
        {ListingKind::Journal, "Not an account", 0, 0, {0, 1, 2, 3, 4, 5, 6, 7, 8}},
        {ListingKind::Journal, "ALL", Day(2025, 3, 2), Day(2025, 3, 2), {2, 3, 4}},
        {ListingKind::Journal, "ALL", Day(2025, 7, 1), 0, {}},
        {ListingKind::Unreconciled, "Rent", 0, 0, {2, 3, 4}},  // the reconciled entry drops out
        {ListingKind::Unreconciled, "ALL", 0, 0, {0, 1, 2, 3, 4, 7, 8}},
    };
    for (const Case& c : cases) {
        // Several cases share the text ALL, so the trace label alone does not tell them apart.
        SCOPED_TRACE(c.account);
        const JournalSelection s = Select(project, Listing(c.kind, c.account, c.start, c.end));
        EXPECT_EQ(s.Outcome, BuildOutcome::Built);
        EXPECT_EQ(s.LineIndex, c.lines);
    }

    // An unknown account text is not kept: the selection reports it back as ALL, with an empty
    // folio text and AllAccounts set.
    const JournalSelection unknown = Select(project, Listing(ListingKind::Journal, "Not an account"));
    EXPECT_EQ(unknown.AccountText, "ALL");
    EXPECT_EQ(unknown.FolioText, "");
    EXPECT_TRUE(unknown.AllAccounts);
    // Payroll is under 1020, yet naming it lists only its own entry; its folio text uses the
    // state's comma separator, so 1020.25 becomes 1020,25.
    const JournalSelection payroll = Select(project, Listing(ListingKind::Journal, "Payroll"), CommaLocale());
    EXPECT_EQ(payroll.LineIndex, (std::vector<int32_t>{5, 6}));
    EXPECT_EQ(payroll.FolioText, "1020,25");
}

TEST(JournalSelection, SearchesNotesAndIdsWithoutRegardToCaseNarrowedByAccount)
{
    const Project project = SmallJournal();
    struct Case {
        int16_t searchKind;
        const char* text;
        const char* account;
        std::vector<int32_t> lines;
    } cases[] = {
        {SearchKinds::Notes, "rent", "ALL", {0, 1, 5, 6}},  // the extended note counts too
        {SearchKinds::Notes, "rent", "Savings", {}},
        {SearchKinds::Notes, "rent", "Sales", {0, 1}},
        {SearchKinds::EntryId, "12", "ALL", {0, 1, 2, 3, 4}},
        {SearchKinds::EntryId, "12", "Rent", {2, 3, 4}},
        {SearchKinds::EntryId, "3 ", "ALL", {2, 3, 4, 5, 6}},  // a trailing blank meets the ID's padding
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Select(project, Search(c.searchKind, c.text, c.account)).LineIndex, c.lines);
    }
}

TEST(JournalSelection, TheWindowsKindDecidesTheModeNotTheProgramsLastSearch)
{
    const Project project = SmallJournal();
    ProgramState afterSearch = PointLocale();
    afterSearch.SearchMode = 1;
    afterSearch.SearchKind = SearchKinds::Notes;
    afterSearch.SearchText = "Refund";
    EXPECT_EQ(Select(project, Listing(ListingKind::Journal, "Sales"), afterSearch).LineIndex,
              (std::vector<int32_t>{0, 1, 2, 3, 4, 7, 8}));
}

TEST(JournalSelection, LongEntriesAreListedOnceAndWhole)
{
    JournalBuilder b;
    b.Account(1000, "Cash").Account(4000, "Sales");
    b.Entry(Jan1, {Dr(1000, 1), Cr(4000, 1)});
    // An entry of 150 lines: 149 debit lines to Cash, the credit to Sales at its end.
    std::vector<Posting> longEntry(149, Dr(1000, 1));
    longEntry.push_back(Cr(4000, 149));
    for (size_t i = 0; i < longEntry.size(); ++i) {
        const bool last = i + 1 == longEntry.size();
        b.Entry(Jan1, {longEntry[i]}, last ? QStringLiteral("_") : QString());
    }
    b.Entry(Jan1, {Dr(4000, 3), Cr(1000, 3)});
    // An unfinished entry at the journal's end, without its note yet.
    b.Entry(Jan1, {Dr(1000, 4), Cr(4000, 4)}, QString());
    const Project project = b.Build();

    // Every entry touches both Cash and Sales, so each account is expected to list every index
    // from 0 to LastLine (155), the unfinished entry included.
    std::vector<int32_t> all(static_cast<size_t>(project.LastLine + 1));
    for (int32_t i = 0; i <= project.LastLine; ++i)
        all[static_cast<size_t>(i)] = i;
    for (const char* account : {"Cash", "Sales", "ALL"}) {
        SCOPED_TRACE(account);
        const JournalSelection s = Select(project, Listing(ListingKind::Journal, account));
        EXPECT_EQ(s.LineIndex, all);
        // The scan bounds are expected on the final two lines, the entry that has no note.
        EXPECT_EQ(s.ScanFirstLine, 154);
        EXPECT_EQ(s.ScanLastLine, 155);
    }
    // Every entry keeps the builder's default ID 1, so the ID search for 1 also lists all 156
    // lines.
    EXPECT_EQ(Select(project, Search(SearchKinds::EntryId, "1", "ALL")).LineIndex, all);
}

TEST(JournalSelection, OutcomesThatListNothing)
{
    const Project project = SmallJournal();
    // Start 31 December comes after end 1 January.
    const JournalSelection reversed = Select(project, Listing(ListingKind::Journal, "ALL", Dec31, Jan1));
    EXPECT_EQ(reversed.Outcome, BuildOutcome::DatesReversed);
    EXPECT_EQ(reversed.Message, "Start date cannot be bigger than end date");
    // A default ProgramState with AutoCompleteBusy set gives the Busy outcome.
    ProgramState busy;
    busy.AutoCompleteBusy = 1;
    EXPECT_EQ(Select(project, Listing(ListingKind::Journal, "ALL"), busy).Outcome, BuildOutcome::Busy);
    // The message texts for these two outcomes are checked directly, without building a selection.
    EXPECT_EQ(SelectionMessage(BuildOutcome::OutOfMemory), "Out of Memory");
    EXPECT_EQ(SelectionMessage(BuildOutcome::ProcessingError), "Stopping due to Processing error");
}

}  // namespace

}  // namespace journal_selection_test
