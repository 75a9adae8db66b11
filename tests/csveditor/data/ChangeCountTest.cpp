// The table counts its own changes: whatever the user does, whenever the bytes a save would
// write differ from those of the last save, the count differs from the one recorded then; and a
// command that leaves those bytes as they were counts nothing.
#include "ModelSession.h"
#include "SheetTestSupport.h"

#include "csveditor/data/DelimitedReader.h"

#include <set>
#include <string>

namespace change_count_test {

namespace {

class Session : public ModelSession {
public:
    using ModelSession::ModelSession;

    void Save() { oracle.Save(); }
    int Pick(int from, int to) { return oracle.Pick(from, to); }
    QString Text()
    {
        static const QStringList texts{"", "7", "-12.5", "1,000", "3/4/2046", "Rent", "a,b", "say \"hi\"",
                                       "two\nlines", "Zed", "0"};
        return texts[Pick(0, static_cast<int>(texts.size()) - 1)];
    }
    int Col() { return Pick(0, model.LastCol() + 1); }
    int Row() { return Pick(0, std::min(model.LastRow() + 1, model.RowCapacity())); }
    void Current() { model.SetCurrentCell(Pick(0, model.LastCol()), Pick(0, model.LastRow())); }

    // One of the user's commands, by name for the failure message.
    const char* Step()
    {
        switch (Pick(0, 15)) {
        case 0: {
            // The cell editor opens on a click first, as in the window.
            const int col = Col(), row = Pick(1, model.LastRow());
            model.OpenCell(col, row);
            model.TypeInto(col, row, Text());
            return "cell typed";
        }
        case 1: model.SetText(Col(), 0, Text()); return "column title typed";
        case 2: model.TypeRowTitle(std::max(Row(), 1), Text()); return "row title typed";
        case 3: {
            const int col = Pick(1, model.LastCol()), row = Pick(1, model.LastRow());
            for (int k = 0; k < 3; ++k) {
                model.OpenCell(col + k, row);
                model.TypeInto(col + k, row, Text());
            }
            return "pasted";
        }
        case 4: {
            const int col = Col(), row = Row();
            if (model.OpenCell(col, row)) model.SetUnset(col, row);
            return "cell cleared";
        }
        case 5: model.OpenCell(Col(), Row()); return "cell clicked";
        case 6: Current(); model.InsertRow(); return "row inserted";
        case 7: Current(); model.DelRow(Pick(1, 12)); return "row deleted";
        case 8: Current(); model.InsertCol(); return "column inserted";
        case 9: Current(); model.DelCol(); return "column deleted";
        case 10: Current(); model.SortRows(Pick(0, 1)); return "sorted";
        case 11: model.GrowRowCapacity(model.RowCapacity() + Pick(0, 5)); return "room grown";
        case 12: model.TotalOff(); model.AddTotals(); return "totals switched";
        case 13: model.FindCon(Text()); return "found";
        case 14: Save(); return "saved";
        default: {
            // Opened again from what the last save wrote, in place of the table.
            SheetModel opened(model.Locale());
            if (DelimitedReader::Read(opened, oracle.SavedBytes(), Delimiter::Comma) == LoadStatus::Loaded) {
                model = std::move(opened);
                Save();
            }
            return "opened";
        }
        }
    }

};

}  // namespace

TEST(ChangeCount, EveryCommandThatChangesWhatASaveWritesCountsAsAChange)
{
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE(seed);
        Session session(seed);
        if (seed % 2 == 0)
            session.model = Loaded("Name,Amount,Date\r\nRent,30,3/4/2046\r\nPower,20,\r\n\"a,b\",10,1/1/2000\r\n");
        session.oracle.Run(150, [&session] { return session.Step(); });
    }
}

TEST(ChangeCount, MovingFindingAndTotalsCountNothing)
{
    SheetModel model = Loaded("Name,Amount\r\nRent,30\r\nPower,20\r\n");
    const uint64_t revision = model.Revision();
    model.SetCurrentCell(1, 2);
    model.OpenCell(4, 9);
    model.GrowRowCapacity(model.RowCapacity() + 10);
    model.FindCon(QStringLiteral("Power"));
    model.TotalOff();
    model.AddTotals();
    (void)model.TextForm(1, 1);
    EXPECT_EQ(model.Revision(), revision);
}

// The other way round for the commands: one after which a save writes the same bytes counts
// nothing, so that an empty row or column put in or taken out where no line reaches, or a sort
// that leaves the rows in their order, does not mark the table changed.
TEST(ChangeCount, ACommandThatLeavesWhatASaveWritesAsItWasCountsNothing)
{
    const std::set<std::string> commands{"cell clicked", "row inserted", "row deleted", "column inserted",
                                         "column deleted", "sorted"};
    int unchanged = 0;
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE(seed);
        Session session(seed);
        if (seed % 2 == 0)
            session.model = Loaded("Name,Amount,Date\r\nRent,30,3/4/2046\r\nPower,20,\r\n\"a,b\",10,1/1/2000\r\n");
        for (int i = 0; i < 150; ++i) {
            const QByteArray before = SheetSaveBytes(session.model);
            const uint64_t revision = session.model.Revision();
            const std::string command = session.Step();
            if (commands.count(command) == 0 || SheetSaveBytes(session.model) != before)
                continue;
            ++unchanged;
            ASSERT_EQ(session.model.Revision(), revision) << "step " << i << ": " << command << "\n"
                                                          << before.left(400).toStdString();
        }
    }
    // The sessions do meet such commands.
    EXPECT_GT(unchanged, 200);
}

}  // namespace change_count_test
