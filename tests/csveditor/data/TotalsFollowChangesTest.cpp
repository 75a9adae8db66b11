// The totals follow every change by its difference instead of counting the table again: after
// any session of clicks that grow the table, typing, row and column insertions and deletions,
// sorts and switching the displays, they are those a count of the whole table gives.
#include "SheetTestSupport.h"

#include <random>
#include <sstream>
#include <string>

namespace totals_follow_changes_test {

namespace {

bool Same(const TotalValue& a, const TotalValue& b) { return a.overflow == b.overflow && a.value == b.value; }

// Where the kept totals differ from a full count, or empty when they agree everywhere.
std::string Disagreement(const SheetModel& model) {
    SheetModel counted = model;
    counted.RecomputeTotals();
    std::ostringstream out;
    for (int r = 0; r <= model.LastRow() + 2; ++r)
        if (!Same(model.RowTotal(r), counted.RowTotal(r)))
            out << "row " << r << ": " << model.RowTotal(r).value.ToPlainText(u'.').toStdString() << " kept, "
                << counted.RowTotal(r).value.ToPlainText(u'.').toStdString() << " counted; ";
    for (int k = 0; k <= model.LastCol() + 2; ++k)
        if (!Same(model.ColTotal(k), counted.ColTotal(k)))
            out << "column " << k << ": " << model.ColTotal(k).value.ToPlainText(u'.').toStdString() << " kept, "
                << counted.ColTotal(k).value.ToPlainText(u'.').toStdString() << " counted; ";
    if (!Same(model.GrandTotal(), counted.GrandTotal())) out << "grand total differs";
    return out.str();
}

// A session as the window drives the model: typing goes to the cell or title last clicked.
class Session {
public:
    explicit Session(uint32_t seed) : random_(seed) {}

    // One step; gives what it did.
    std::string Step(SheetModel& model) {
        switch (Below(12)) {
        case 0:
        case 1: {
            // A click anywhere in the view, inside or beyond the table.
            const int col = 1 + Below(model.LastCol() + 3), row = 1 + Below(model.LastRow() + 3);
            model.OpenCell(col, row);
            typing_ = Typing::Cell;
            return "click " + Where(col, row);
        }
        case 2:
            model.SetCurrentCell(1 + Below(model.LastCol() + 3), model.CurRow());
            typing_ = Typing::ColumnTitle;
            return "column title " + std::to_string(model.CurCol());
        case 3:
            model.SetCurrentCell(0, 1 + Below(model.LastRow() + 3));
            typing_ = Typing::RowTitle;
            return "row title " + std::to_string(model.CurRow());
        case 4:
        case 5:
        case 6:
            return Type(model);
        case 7:
            typing_ = Typing::None;
            return model.InsertRow() ? "insert row at " + std::to_string(model.CurRow()) : "insert row refused";
        case 8:
            typing_ = Typing::None;
            return model.DelRow(1 + Below(8)) ? "delete row" : "delete row refused";
        case 9:
            typing_ = Typing::None;
            if (Below(2) == 0) {
                model.InsertCol();
                return "insert column at " + std::to_string(model.CurCol());
            }
            return model.DelCol() ? "delete column at " + std::to_string(model.CurCol()) : "delete column refused";
        case 10: {
            typing_ = Typing::None;
            const int az = Below(2);
            model.SortRows(az);
            return "sort " + std::to_string(model.CurCol()) + (az == 1 ? " Z-A" : " A-Z");
        }
        default:
            // Hidden, the totals stand still; shown again, they are counted anew.
            model.TotalOff();
            return model.TotalsShown() ? "totals shown" : "totals hidden";
        }
    }

private:
    enum class Typing { None, Cell, ColumnTitle, RowTitle };

    int Below(int n) { return static_cast<int>(random_() % static_cast<uint32_t>(n)); }
    static std::string Where(int col, int row) { return std::to_string(col) + "," + std::to_string(row); }

    std::string Type(SheetModel& model) {
        static const char* const texts[] = {"12",   "-3.25", "0",   "",     "abc", "1/15/2024", "900000000000000",
                                            "0.0001", "7",   "1,234.5", "99999999999999999999", " 8 "};
        const QString text = QString::fromLatin1(texts[Below(std::size(texts))]);
        const std::string shown = "\"" + text.toStdString() + "\"";
        switch (typing_) {
        case Typing::Cell:
            model.TypeInto(model.CurCol(), model.CurRow(), text);
            return "type " + shown + " at " + Where(model.CurCol(), model.CurRow());
        case Typing::ColumnTitle:
            model.SetText(model.CurCol(), 0, text);
            return "column title " + shown;
        case Typing::RowTitle:
            model.TypeRowTitle(model.CurRow(), text);
            return "row title " + shown;
        case Typing::None:
            break;
        }
        return "no editor open";
    }

    std::mt19937 random_;
    Typing typing_ = Typing::None;
};

TEST(TotalsFollowChanges, RandomSessionsKeepTheTotalsOfAFullCount) {
    const QByteArray file = "t,a,b,c,d\r\nr1,1,2,x,3.5\r\nr2,10,,1/2/2020,-4\r\nr3,100\r\n4,5,6,7,8,9\r\nr5,,,,\r\n";
    for (uint32_t seed = 1; seed <= 60; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        SheetModel model = Loaded(file);
        Session session(seed);
        std::vector<std::string> done;
        for (int step = 0; step < 120; ++step) {
            done.push_back(session.Step(model));
            if (!model.TotalsShown()) continue;
            // Shown, they never wait for a count: a key after this step would have to make it.
            std::string disagreement = model.TotalsUpToDate() ? "" : "the totals wait for a count; ";
            disagreement += Disagreement(model);
            if (disagreement.empty()) continue;
            std::string steps;
            for (const std::string& s : done) steps += s + "; ";
            FAIL() << "after step " << step << ": " << disagreement << "\nsteps: " << steps;
        }
    }
}

}  // namespace

}  // namespace totals_follow_changes_test
