/*
 * Tests the commands that act on a whole entry, found either by its id or by the selection. They
 * find the first line with an exact id, go to that line, report a miss, and toggle the reconcile
 * mark on every line of the selected entry. EntriesWithIds builds the journals, with one
 * three-line entry per id.
 */
#include "accounting/model/EntryIdSearch.h"
#include "accounting/model/ReconcileToggle.h"

#include "JournalFixture.h"

#include <gtest/gtest.h>

namespace entry_selection_commands_test {

using namespace fixture;

namespace {

Project EntriesWithIds(std::initializer_list<const char*> ids)
{
    Project p = JournalOf({});
    int32_t line = 0;
    for (const char* id : ids) {
        p.JournalLines[static_cast<size_t>(line)] = Debit("1200", "1");
        p.JournalLines[static_cast<size_t>(line) + 1] = Debit("1020", "1");
        p.JournalLines[static_cast<size_t>(line) + 2] = Credit("4000", "2", QStringLiteral("_"));
        for (int k = 0; k < 3; ++k) p.JournalLines[static_cast<size_t>(line + k)].EntryId = QString::fromLatin1(id);
        line += 3;
    }
    p.LastLine = line - 1;
    return p;
}

TEST(EntryIdSearch, FindsTheFirstLineCarryingTheWholeId)
{
    const Project p = EntriesWithIds({"A1", "A12", "B", "A12", "ABCDEFGHIJKLMN"});
    struct Case { const char* typed; std::optional<int32_t> line; };
    const Case cases[] = {{"A12", 3}, {"A1", 0}, {"a12", std::nullopt}, {"A", std::nullopt},
                          {"ABCDEFGHIJKLMN", 12}, {"ABCDEFGHIJKLM", std::nullopt}, {"", std::nullopt}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(FindEntryIdLine(p, QString::fromLatin1(c.typed)), c.line);
    }
}

// Delete, Copy and the invoice act on EntryFirstLine .. EntryLastLine: going to an ID must
// leave those bounds around the found entry alone, not mixed with the old selection.
TEST(EntryIdSearch, GoingToAnIdSelectsTheWholeFoundEntry)
{
    Project p = EntriesWithIds({"A1", "B2", "C3"});
    p.NSelEntry(7);
    EXPECT_EQ(GoToEntryId(p, QStringLiteral("B2")), 3);
    EXPECT_EQ(p.EntryFirstLine, 3);
    EXPECT_EQ(p.EntryLastLine, 5);
    EXPECT_EQ(p.SelectedLine, 3);

    // A miss returns no line and leaves the selection where the last jump put it.
    EXPECT_EQ(GoToEntryId(p, QStringLiteral("Z9")), std::nullopt);
    EXPECT_EQ(p.EntryFirstLine, 3);
    EXPECT_EQ(p.EntryLastLine, 5);
    EXPECT_EQ(EntryIdNotFoundNotice(QStringLiteral("Z9")), QStringLiteral("Entry number Z9 not found..."));
}

TEST(ReconcileToggle, MarksOrUnmarksEveryLineOfTheEntry)
{
    struct Case { uint8_t before; uint8_t after; };
    // State 0 becomes 1, while 1 and 2 both become 0, so a nonzero state is cleared.
    for (const Case& c : {Case{0, 1}, Case{1, 0}, Case{2, 0}}) {
        SCOPED_TRACE(c.before);
        Project p = EntriesWithIds({"A", "B"});
        for (size_t i = 3; i <= 5; ++i) p.JournalLines[i].ReconcileState = c.before;
        p.NSelEntry(4);
        EXPECT_EQ(ToggleReconcile(p), c.after);
        for (size_t i = 3; i <= 5; ++i) EXPECT_EQ(p.JournalLines[i].ReconcileState, c.after);
        for (size_t i = 0; i <= 2; ++i) EXPECT_EQ(p.JournalLines[i].ReconcileState, 0);
    }
}

}  // namespace

}  // namespace entry_selection_commands_test
