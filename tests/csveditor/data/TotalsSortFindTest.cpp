/*
 * Tests the running totals, row sorting, find and a few layout helpers of SheetGeometry. Tables
 * come from CSV bytes through Loaded. Totals kept through edits are compared with RecomputeTotals
 * run on a copy of the model. Sorts are checked against a column's text forms,
 * VeryQuickSortCurrency against std::sort, and FindCon against the sequence of positions it
 * returns.
 */
#include "SheetTestSupport.h"

#include "csveditor/data/SheetGeometry.h"
#include "csveditor/data/VeryQuickSort.h"

#include <QDate>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <random>

namespace {

Currency Whole(int64_t value) { return Currency::FromWhole(value); }

// Text forms of one column from row 0 to LastRow, title included.
QStringList Column(const SheetModel& model, int col) {
    QStringList texts;
    for (int r = 0; r <= model.LastRow(); ++r) texts << model.TextForm(col, r);
    return texts;
}

TEST(Totals, SumNumbersOutsideTheTitles) {
    // Row 0 and column 0 are titles. Column 1 holds 2, x and a date, so only 2 counts. Column 2
    // gives 3.5 + 6 - 1 = 8.5, and the grand total is 2 + 8.5 = 10.5.
    SheetModel model = Loaded("10,20,30\r\n1,2,3.5\r\n4,x,6\r\n7,1/15/2024,-1\r\n");
    EXPECT_EQ(model.ColTotal(1).value, Whole(2));      // text and date not added
    EXPECT_EQ(model.ColTotal(2).value, *Currency::Parse(u"8.5"));
    EXPECT_EQ(model.RowTotal(1).value, *Currency::Parse(u"5.5"));
    EXPECT_EQ(model.RowTotal(2).value, Whole(6));
    EXPECT_EQ(model.RowTotal(3).value, Whole(-1));
    EXPECT_EQ(model.GrandTotal().value, *Currency::Parse(u"10.5"));
    EXPECT_EQ(model.ColTotal(0).value, Whole(0));  // row titles 1, 4, 7 never count
    EXPECT_EQ(model.RowTotal(0).value, Whole(0));  // column titles 20, 30 never count
}

TEST(Totals, EditsKeepTotalsEqualToAFullRecount) {
    SheetModel model = Loaded("t,a,b,c\r\nr1,1,2,3\r\nr2,4,5,6\r\n");
    std::mt19937 random(7);
    for (int step = 0; step < 200; ++step) {
        const int col = 1 + static_cast<int>(random() % 3), row = 1 + static_cast<int>(random() % 2);
        switch (random() % 4) {
        case 0: model.TypeInto(col, row, QString::number(static_cast<int>(random() % 1000) - 500)); break;
        case 1: model.TypeInto(col, row, "text"); break;
        case 2: model.TypeInto(col, row, "0.0001"); break;
        default: model.SetUnset(col, row); break;
        }
        // Each step brings the kept totals up to date and then reads them. A recount must then
        // give the same column, row and grand totals.
        model.AddTotals();
        const TotalValue grand = model.GrandTotal();
        const TotalValue c1 = model.ColTotal(col), r1 = model.RowTotal(row);
        model.RecomputeTotals();
        ASSERT_EQ(grand.value, model.GrandTotal().value) << step;
        ASSERT_EQ(c1.value, model.ColTotal(col).value) << step;
        ASSERT_EQ(r1.value, model.RowTotal(row).value) << step;
    }
}

TEST(Totals, HiddenDisplaysKeepOldTotalsUntilShown) {
    SheetModel model = Loaded("t,a\r\nr,5\r\n");
    // The expectations fit TotalOff toggling the display and returning whether the totals are
    // shown afterwards. While they are hidden, AddTotals leaves the old 5 in place, and showing
    // them again recounts to 7.
    EXPECT_FALSE(model.TotalOff());
    model.TypeInto(1, 1, "7");
    model.AddTotals();
    EXPECT_EQ(model.ColTotal(1).value, Whole(5));
    EXPECT_TRUE(model.TotalOff());
    EXPECT_EQ(model.ColTotal(1).value, Whole(7));
}

TEST(Totals, SumsBeyondCurrencyShowAsOverflow) {
    // Row 1 sums 1800000000000000, past 922337203685477, so it overflows. The 20-digit figure is
    // text, so column 2 totals 900000000000000 + 1.
    SheetModel model = Loaded("t,a,b\r\nr,900000000000000,900000000000000\r\ns,99999999999999999999,1\r\n");
    EXPECT_TRUE(model.RowTotal(1).overflow);
    EXPECT_TRUE(model.GrandTotal().overflow);
    // Figures no Currency holds are an identifier, text, and stay out of the sum.
    EXPECT_EQ(model.Kind(1, 2), CellKind::Text);
    EXPECT_FALSE(model.ColTotal(1).overflow);
    EXPECT_EQ(model.ColTotal(1).value, Whole(900000000000000));
    EXPECT_FALSE(model.ColTotal(2).overflow);
    EXPECT_EQ(model.ColTotal(2).value, Whole(900000000000001));
    // Zeroing both cells leaves 900000000000000 at (1,1) and 1 at (2,2), and the grand total comes
    // back into range.
    model.TypeInto(1, 2, "0");
    model.TypeInto(2, 1, "0");
    model.AddTotals();
    EXPECT_FALSE(model.GrandTotal().overflow);
    EXPECT_EQ(model.GrandTotal().value, Whole(900000000000001));
}

TEST(Totals, CardNumbersStayTextAndOutOfTheTotals) {
    const QByteArray file = "Date,Card,Amount\r\n2024-07-01,4111111111111111,10.00\r\n"
                            "2024-07-02,5500000000000004,20.00\r\n2024-07-03,340000000000009,5.00\r\n";
    SheetModel model = Loaded(file);
    // Both 16-digit card numbers are larger than any Currency figure and stay text. The 15-digit
    // 340000000000009 fits, so it counts as a number, and the amounts add 35 to it.
    EXPECT_EQ(model.Kind(1, 1), CellKind::Text);
    EXPECT_EQ(model.TextForm(1, 2), "5500000000000004");
    EXPECT_FALSE(model.GrandTotal().overflow);
    EXPECT_EQ(model.GrandTotal().value, Whole(340000000000009 + 35));
    EXPECT_EQ(model.ColTotal(1).value, Whole(340000000000009));
    EXPECT_EQ(model.RowTotal(1).value, Whole(10));
    QTemporaryDir dir;
    EXPECT_EQ(SavedBytes(model, dir).toStdString(), file.toStdString());
}

TEST(Totals, InsertColMovesColumnTotals) {
    SheetModel model = Loaded("t,a,b\r\nr,1,2\r\n");
    // Current column 1, so the new empty column goes in at 2. The totals of b move from column 2
    // to column 3, and row totals are unchanged.
    model.SetCurrentCell(1, 1);
    model.InsertCol();
    EXPECT_EQ(model.ColTotal(2).value, Whole(0));
    EXPECT_EQ(model.ColTotal(3).value, Whole(2));
    EXPECT_EQ(model.RowTotal(1).value, Whole(3));
}

// All totals as a user reads them: row totals, column totals and the grand total.
QStringList Totals(const SheetModel& model) {
    QStringList totals;
    // Reads one row and one column past the bounds, so totals left behind there are compared too.
    for (int r = 1; r <= model.LastRow() + 1; ++r) totals << model.RowTotal(r).value.ToPlainText(u'.');
    for (int k = 1; k <= model.LastCol() + 1; ++k) totals << model.ColTotal(k).value.ToPlainText(u'.');
    totals << model.GrandTotal().value.ToPlainText(u'.');
    return totals;
}

// Delete Column takes the numbers of the column that goes out of the totals instead of
// counting the whole table again: the totals left must be those a full count gives.
TEST(Totals, DelColLeavesTheTotalsOfAFullCount) {
    struct Case {
        const char* what;
        int col;  // from the last column of the table when negative
        bool countedBefore;
    };
    for (const Case& c : {Case{"the first data column", 1, true}, Case{"a middle column", 2, true},
                          Case{"the table's last column", 0, true}, Case{"a column past the table", -3, true},
                          Case{"totals not yet counted", 2, false}}) {
        SCOPED_TRACE(c.what);
        SheetModel model = Loaded("t,a,b,c\r\nr1,1,2,3\r\nr2,10,x,30\r\nr3,100\r\n4,5,6,7\r\n");
        // Types into the spare column (LastCol is 4), which widens the table before the deletion.
        model.TypeInto(model.LastCol(), 2, QStringLiteral("7000"));
        if (c.countedBefore) model.AddTotals();
        // Zero picks LastCol itself and -3 picks LastCol + 3, past the table.
        model.SetCurrentCell(c.col > 0 ? c.col : model.LastCol() - c.col, 1);
        ASSERT_TRUE(model.DelCol());
        // The recount runs on a copy, so the model's own kept totals are the ones compared.
        SheetModel counted = model;
        counted.RecomputeTotals();
        EXPECT_EQ(Totals(model), Totals(counted));
    }
}

// The whole-table walks tell their progress from 0 to 100 in order, not per row.
TEST(Progress, ColumnWalksReportRisingPercentagesToTheEnd) {
    QByteArray file = "t,a,b\r\n";
    // 5000 rows, so a report for every row would far exceed the 400 allowed below.
    for (int r = 1; r <= 5000; ++r) file += "r,1,x\r\n";
    const std::vector<std::pair<const char*, std::function<void(SheetModel&, const std::function<void(int)>&)>>> walks = {
        {"insert column", [](SheetModel& m, const std::function<void(int)>& p) { m.InsertCol(p); }},
        {"delete column", [](SheetModel& m, const std::function<void(int)>& p) { m.DelCol(p); }},
        {"totals", [](SheetModel& m, const std::function<void(int)>& p) { m.RecomputeTotals(p); }},
    };
    for (const auto& [what, walk] : walks) {
        SCOPED_TRACE(what);
        SheetModel model = Loaded(file);
        model.AddTotals();
        model.SetCurrentCell(1, 1);
        std::vector<int> told;
        walk(model, [&told](int percent) { told.push_back(percent); });
        ASSERT_FALSE(told.empty());
        EXPECT_EQ(told.front(), 0);
        EXPECT_GE(told.back(), 99);
        EXPECT_TRUE(std::is_sorted(told.begin(), told.end()));
        // Reports must start at 0, end at 99 or more, never fall, and number at most 400.
        EXPECT_LE(told.size(), 400u);
    }
}

TEST(SortRows, NumbersInTheMajoritySortAsNumbers) {
    SheetModel model = Loaded("id,v\r\na,10\r\nb,\r\nc,-2\r\nd,1/2/1900\r\ne,\r\nf,2.5\r\n");
    model.SetCurrentCell(1, 0);
    model.SortRows(0);  // 3 numbers > 2 empty texts > 1 date: empty texts sort as 0, the date as 3
    const QStringList ids = Column(model, 0);
    EXPECT_EQ(ids[0], "id");
    EXPECT_EQ(ids[1], "c");
    // b and e both sort as 0, and either order is accepted.
    EXPECT_TRUE((ids[2] == "b" && ids[3] == "e") || (ids[2] == "e" && ids[3] == "b"));
    EXPECT_EQ(ids.mid(4), QStringList({"f", "d", "a"}));

    // Argument 1 sorts descending: 10, then the date as 3, then 2.5.
    model.SortRows(1);
    const QStringList down = Column(model, 0);
    EXPECT_EQ(down.mid(0, 4), QStringList({"id", "a", "d", "f"}));
}

TEST(SortRows, DatesInTheMajoritySortAsDates) {
    SheetModel model = Loaded("id,when\r\na,3/1/2024\r\nb,12/31/2023\r\nc,x\r\nd,1/15/2024 08:00:00\r\n");
    model.SetCurrentCell(1, 0);
    model.SortRows(0);
    // Ascending by day: "x" as day 0 comes first, then 12/31/2023, 1/15/2024 08:00 and 3/1/2024.
    EXPECT_EQ(Column(model, 0), QStringList({"id", "c", "b", "d", "a"}));  // "x" is day 0
    model.SortRows(1);
    EXPECT_EQ(Column(model, 0), QStringList({"id", "a", "d", "b", "c"}));
}

TEST(SortRows, TextIgnoresCaseAndTiesSortAsText) {
    SheetModel model = Loaded("id,name\r\n1,cherry\r\n2,apple\r\n3,Banana\r\n");
    model.SetCurrentCell(1, 0);
    model.SortRows(0);
    EXPECT_EQ(Column(model, 1), QStringList({"name", "apple", "Banana", "cherry"}));
    EXPECT_EQ(Column(model, 0), QStringList({"id", "2", "3", "1"}));  // row titles move along
    model.SortRows(1);
    EXPECT_EQ(Column(model, 1), QStringList({"name", "cherry", "Banana", "apple"}));

    SheetModel tie = Loaded("id,v\r\na,10\r\nb,9\r\nc,x\r\nd,Y\r\n");
    tie.SetCurrentCell(1, 0);
    tie.SortRows(0);  // 2 numbers, 2 texts: by text, "10" before "9"
    // Compared as text character by character, "1" comes before "9".
    EXPECT_EQ(Column(tie, 1), QStringList({"v", "10", "9", "x", "Y"}));
}

TEST(SortRows, LargeColumnSortsCompletelyAndKeepsRowsWhole) {
    QByteArray bytes = "id,value,spare\r\n";
    std::mt19937 random(11);
    for (int i = 1; i <= 3000; ++i)
        bytes += "r" + QByteArray::number(i) + "," + QByteArray::number(static_cast<int>(random() % 500) - 250) + ",s" +
                 QByteArray::number(i) + "\r\n";
    SheetModel model = Loaded(bytes);
    // Typed past the table, the cell widens it and moves with its row.
    model.SetText(5, 1, "typed past the table");
    model.SetCurrentCell(1, 0);
    model.SortRows(0);
    for (int r = 2; r <= model.LastRow(); ++r) ASSERT_LE(model.NumberAt(1, r - 1), model.NumberAt(1, r)) << r;
    for (int r = 1; r <= model.LastRow(); ++r) {
        // Row titles r<i> and spare texts s<i> share their digits, so equal tails show every row
        // moved as a whole.
        ASSERT_EQ(model.TextForm(0, r).mid(1), model.TextForm(2, r).mid(1)) << r;
        EXPECT_EQ(model.TextForm(5, r), model.TextForm(0, r) == "r1" ? "typed past the table" : "") << r;
    }
    // The title row is never sorted.
    EXPECT_EQ(model.TextForm(1, 0), "value");
}

TEST(VeryQuickSort, AgreesWithAStableReferenceOnEverySize) {
    std::mt19937 random(3);
    for (int n = 0; n <= 60; ++n) {
        // Both vectors are indexed from 1, and slot 0 is left unused. Keys 0 to 6 give many
        // duplicates at every size from 0 to 60.
        std::vector<Currency> keys(static_cast<size_t>(n) + 1);
        std::vector<int32_t> index(static_cast<size_t>(n) + 1);
        for (int i = 1; i <= n; ++i) {
            keys[static_cast<size_t>(i)] = Whole(static_cast<int>(random() % 7));
            index[static_cast<size_t>(i)] = i;
        }
        const std::vector<Currency> original = keys;
        std::vector<Currency> expected(keys.begin() + 1, keys.end());
        std::sort(expected.begin(), expected.end());
        VeryQuickSortCurrency(keys, index);
        ASSERT_TRUE(std::equal(expected.begin(), expected.end(), keys.begin() + 1)) << n;
        // After the sort each index entry is the original position of the key now in that slot.
        for (int i = 1; i <= n; ++i)  // the index names where each key came from
            ASSERT_EQ(original[static_cast<size_t>(index[static_cast<size_t>(i)])], keys[static_cast<size_t>(i)]);
    }
}

TEST(FindCon, MovesFromHitToHitAndResetsOnAMiss) {
    SheetModel model = Loaded("a,b,c\r\nx,Apple pie,y\r\nz,w,apple\r\n");
    auto find = [&] { return model.FindCon("APPLE"); };
    // CellPos is {column, row}. The search ignores case and starts after the previous hit.
    EXPECT_EQ(find(), (CellPos{1, 1}));
    EXPECT_EQ(find(), (CellPos{2, 2}));
    EXPECT_EQ(find(), std::nullopt);
    // After a miss the next position goes back to 0,0, so the following search finds the first hit
    // again.
    EXPECT_EQ(model.FindNextRow(), 0);
    EXPECT_EQ(model.FindNextCol(), 0);
    EXPECT_EQ(find(), (CellPos{1, 1}));
}

TEST(FindCon, SearchesTextFormsAndTitles) {
    SheetModel model = Loaded("code,amount\r\nA1,0012.50\r\n");
    // "0012.50" loads as a number whose text form is "12.5", so the leading zeros cannot be found.
    EXPECT_EQ(model.FindCon("12.5"), (CellPos{1, 1}));  // the number's text form, not its bytes
    EXPECT_EQ(model.FindCon("0012"), std::nullopt);
    // The search walks across a row before the next one: (0,0), (1,0), then (0,1).
    EXPECT_EQ(model.FindCon(""), (CellPos{0, 0}));   // any non-empty cell
    EXPECT_EQ(model.FindCon(""), (CellPos{1, 0}));
    EXPECT_EQ(model.FindCon(""), (CellPos{0, 1}));
}

// A number is searched by its text form; a text that holds a character no number shows skips
// the numbers without reading them.
TEST(FindCon, FindsNumbersByTheirTextFormOnly) {
    const struct {
        const char* find;
        std::optional<CellPos> hit;
    } cases[] = {{"-3.2", CellPos{1, 1}}, {"3.25", CellPos{1, 1}}, {"3.25 ", std::nullopt},
                 {"3,25", std::nullopt},  {"x-3", std::nullopt},   {"X", CellPos{0, 1}}};
    for (const auto& c : cases) {
        SheetModel model = Loaded("a,b\r\nx,-3.250\r\n");
        EXPECT_EQ(model.FindCon(QString::fromLatin1(c.find)), c.hit) << c.find;
    }
}

TEST(SheetGeometry, FindHitPlacementAndNarrowGrids) {
    // In both calls the scroll value plus the slot gives the hit: 7 + 3 = 10 and 0 + 2 = 2 here,
    // 38 + 2 = 40 and 6 + 2 = 8 below. In the second call the vertical value equals its limit of
    // 38.
    const SheetGeometry::FindPlacement placed = SheetGeometry::PlaceFindHit({2, 10}, 50, 5);
    EXPECT_EQ(placed.verticalValue, 7);
    EXPECT_EQ(placed.horizontalValue, 0);
    EXPECT_EQ(placed.slotRow, 3);
    EXPECT_EQ(placed.slotCol, 2);
    const SheetGeometry::FindPlacement bottom = SheetGeometry::PlaceFindHit({8, 40}, 38, 6);
    EXPECT_EQ(bottom.verticalValue, 38);
    EXPECT_EQ(bottom.slotRow, 2);
    EXPECT_EQ(bottom.horizontalValue, 6);
    EXPECT_EQ(bottom.slotCol, 2);

    // 800 holds five whole cells of 135, and 800 / 5 gives 160. A width narrower than one cell
    // keeps its own width, and a width of 0 gives 1.
    EXPECT_EQ(SheetGeometry::CellWidthFor(800, 135), 160);
    EXPECT_EQ(SheetGeometry::CellWidthFor(60, 135), 60);  // narrower than one cell
    EXPECT_EQ(SheetGeometry::CellWidthFor(0, 135), 1);
    // A size of 0 gives 0 slots or rows.
    EXPECT_EQ(SheetGeometry::PageRows(300, 0), 0);
    EXPECT_EQ(SheetGeometry::SlotsAcross(300, 0), 0);
}

}  // namespace
