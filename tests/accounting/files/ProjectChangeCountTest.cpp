// The project counts its own changes: whatever the user does to the journal, the chart and the
// settings, whenever the bytes a save would write differ from those of the last save, the
// count differs from the one recorded then.
#include "SmallProject.h"

#include "accounting/files/ProjectMatchesFile.h"
#include "accounting/model/ClipboardEntryText.h"
#include "accounting/model/EntryRecording.h"
#include "accounting/model/ReconcileToggle.h"
#include "accounting/model/RowEdits.h"
#include "common/RuntimeError.h"
#include "tests/support/ChangeCountSession.h"

#include <QBuffer>
#include <gtest/gtest.h>

namespace {

class Session {
public:
    // Both callbacks capture this rather than the project, so they always read whatever object the
    // member holds, including the one moved in by the reopen step.
    Session(uint32_t seed, Project start)
        : project(std::move(start)),
          oracle(seed, [this] { return ProjectBytes(project); }, [this] { return project.Revision(); })
    {
    }

    // project must stay declared before oracle: members are built in declaration order, and the
    // oracle's callbacks read project.
    Project project;
    ChangeCountSession oracle;

    void Save() { oracle.Save(); }
    // The texts[] indexing below relies on Pick including both ends.
    int Pick(int from, int to) { return oracle.Pick(from, to); }
    QString Text()
    {
        // The set covers the empty text, blanks only, an embedded CR LF, a trailing underscore and
        // an ampersand.
        static const QStringList texts{"", "Rent", "E1", "note_", "  ", "x\r\ny", "Keeper & Daughters"};
        return texts[Pick(0, static_cast<int>(texts.size()) - 1)];
    }
    // Only 0, 5, 10 or 15, so a value a line already holds is often written again.
    Currency Amount() { return Currency::FromWhole(Pick(0, 3) * 5); }
    // One draw in four gives serial 0; otherwise 45000 to 45002.
    DateSerial Day() { return Pick(0, 3) == 0 ? 0 : 45000 + Pick(0, 2); }
    int Account() { return Pick(0, project.Chart.UpperBound()); }
    // Every step begins by selecting a random journal line from 0 to LastLine, so each command
    // acts on a different selection.
    void Select() { project.NSelEntry(Pick(0, project.LastLine)); }

    // One of the user's commands, by name for the failure message.
    const char* Step()
    {
        Select();
        // Twenty-five outcomes: cases 0 to 23 and the default, which reopens the project.
        switch (Pick(0, 24)) {
        case 0: WriteEntryId(project, Text()); return "entry ID typed";
        case 1: LeaveDateBox(project, Day()); return "re-dated";
        case 2: WriteSelectedLineDate(project, Day()); return "line date stepped";
        case 3: WriteFolio(project, Currency::FromWhole(Pick(0, 2) * 1000)); return "account chosen";
        case 4: WriteAmount(project, Amount()); return "amount typed";
        case 5: WriteEntryNotes(project, Text(), Text()); return "notes typed";
        case 6: RecordNewEntry(project, 45000); return "new entry";
        case 7: InsertCompoundLine(project, static_cast<uint8_t>(Pick(1, 2))); return "compound line";
        case 8:
            try {
                // CalcCompound may throw RuntimeError in the states random steps leave; the
                // refusal still counts as a step, and the byte check still follows it.
                CalcCompound(project);
            } catch (const RuntimeError&) {
            }
            return "compound balanced";
        case 9: DelEntry(project); return "entry deleted";
        case 10: {
            // Copying may give nothing; when it does give a text, a new random line is selected
            // first, so the paste can land anywhere, the same entry included.
            const std::optional<QString> copied = CopyTheEntry(project);
            Select();
            if (copied) PasteEntry(project, *copied, 45001);
            return "copied and pasted";
        }
        case 11: ToggleReconcile(project); return "reconciled";
        case 12: project.Chart.SetAccountName(Account(), Text()); return "account renamed";
        case 13: project.Chart.SetAccountFolio(Account(), Currency::FromWhole(Pick(0, 3) * 1000)); return "folio";
        case 14: project.Chart.SetAccountType(Account(), static_cast<uint8_t>(Pick(0, 2))); return "type";
        case 15: project.Chart.SetAccountNote(Account(), Text()); return "account note";
        case 16: project.Chart.SetAccountLast(static_cast<int16_t>(Pick(0, project.Chart.UpperBound()))); return "chart length";
        case 17: project.DecimalsTrialBalance = static_cast<int16_t>(Pick(0, 2)); return "places";
        case 18: project.DateStyleIndex = static_cast<int16_t>(Pick(0, 2)); return "date style";
        case 19: project.BusinessName = Text(); return "business name";
        // The draw picks either a password text, possibly empty, or no password at all.
        case 20: project.UserPassword = Pick(0, 1) ? std::optional<QString>(Text()) : std::nullopt; return "password";
        // Pick(0, 9) needs at least ten group names.
        case 21: project.EntryGroupNames[static_cast<size_t>(Pick(0, 9))] = EntryGroupName(Text()); return "group";
        case 22: Save(); return "saved";
        // The save after NewStart makes the next comparison start from the fresh project's bytes.
        case 23: project.NewStart(); Save(); return "new project";
        default: {
            // Opened again in place of the project: another project object with the same content.
            Project opened(project);
            // The save below records the count and bytes of the moved-in object, so later changes
            // are judged against it.
            project = std::move(opened);
            Save();
            return "opened";
        }
        }
    }

};

}  // namespace

TEST(ProjectChangeCount, EveryCommandThatChangesWhatASaveWritesCountsAsAChange)
{
    // Odd seeds start from the small project and even seeds from the default one; each seed runs
    // 60 random steps.
    for (uint32_t seed = 1; seed <= 8; ++seed) {
        SCOPED_TRACE(seed);
        Session session(seed, seed % 2 ? SmallProject() : DefaultProject());
        // Each step returns the name of the command it ran, which labels a failure.
        session.oracle.Run(60, [&session] { return session.Step(); });
    }
}

// Moving the selection, and writing back into the boxes the values a line already holds, must
// leave the count unchanged.
TEST(ProjectChangeCount, SelectingAndBoxesLeftAsTheyWereCountNothing)
{
    Project project = SmallProject();
    project.NSelEntry(0);
    const uint64_t revision = project.Revision();
    const JournalLine line = project.JournalLines[0];
    project.NSelEntry(project.LastLine);
    project.NSelEntry(0);
    WriteAmount(project, line.Amount);
    WriteFolio(project, line.AccountFolio);
    LeaveDateBox(project, line.EntryDate);
    // Renaming an account to the name it already has counts nothing either.
    project.Chart.SetAccountName(1, project.Chart.AccountName(1));
    EXPECT_EQ(project.Revision(), revision);
}

TEST(ProjectChangeCount, AProjectMatchesTheBytesOfItsLastSaveAndNothingElse)
{
    Project project = SmallProject();
    const QByteArray saved = ProjectBytes(project);
    // reference is taken by value because QBuffer keeps only a pointer to it; the copy outlives
    // the read inside the lambda.
    const auto matches = [&project](QByteArray reference) {
        QBuffer buffer(&reference);
        buffer.open(QIODevice::ReadOnly);
        ProgressCounters counters;
        ProgressHook progress(counters);
        return ProjectMatches(project, buffer, progress);
    };
    EXPECT_TRUE(matches(saved));
    // A copy one byte short and one with an extra zero byte both fail, so the whole length is
    // compared, not only a prefix.
    EXPECT_FALSE(matches(saved.left(saved.size() - 1)));
    EXPECT_FALSE(matches(saved + '\0'));
    // An edit after the save makes the same saved bytes stop matching.
    project.JournalLines[1].Notes = QStringLiteral("edited_");
    EXPECT_FALSE(matches(saved));
    ProgressCounters counters;
    ProgressHook progress(counters);
    // A path that cannot be opened gives false, with no exception escaping.
    EXPECT_FALSE(ProjectMatchesFile(project, QStringLiteral("/nonexistent/none.cvn"), project.UserFontName, progress));
}
