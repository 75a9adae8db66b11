// The table keeps no value for a loaded cell and writes untouched rows as slices of the file:
// these check that values, totals and saved bytes still follow every kind of change.
#include "SheetTestSupport.h"

namespace {

Currency Amount(const char* text) { return *Currency::Parse(QString::fromLatin1(text)); }

TEST(CompactTable, LoadedValuesAndTotalsMatchAFullRecount) {
    SheetModel model = Loaded("t,a,b\r\nr1,\" 1.50 \",x\r\nr2,2,\"3\"\"\"\r\nr3,,12/31/2024\r\n");
    EXPECT_EQ(model.NumberAt(1, 1), Amount("1.5"));
    EXPECT_EQ(model.TextForm(2, 2), QStringLiteral("3\""));
    EXPECT_EQ(model.Kind(2, 3), CellKind::Date);
    EXPECT_EQ(model.TextForm(2, 3), QStringLiteral("12/31/2024"));
    const Currency loadedGrand = model.GrandTotal().value;
    EXPECT_EQ(loadedGrand, Amount("3.5"));
    model.RecomputeTotals();
    EXPECT_EQ(model.GrandTotal().value, loadedGrand);
    EXPECT_EQ(model.RowTotal(2).value, Amount("2"));

    model.TypeInto(1, 1, QStringLiteral("10"));  // the old value is read from the file's bytes
    EXPECT_EQ(model.ColTotal(1).value, Amount("12"));
    EXPECT_EQ(model.GrandTotal().value, Amount("12"));
}

TEST(CompactTable, EditedValuesKeepTheirOwnSlots) {
    SheetModel model;
    for (int row = 1; row <= 5; ++row) model.SetNumber(1, row, Currency::FromWhole(row));
    model.SetText(1, 2, QStringLiteral("two"));  // frees a slot that the next number takes
    model.SetDate(2, 1, 45000.5);
    model.SetNumber(3, 3, Currency::FromWhole(99));
    EXPECT_EQ(model.NumberAt(1, 1), Currency::FromWhole(1));
    EXPECT_EQ(model.TextForm(1, 2), QStringLiteral("two"));
    EXPECT_EQ(model.NumberAt(1, 5), Currency::FromWhole(5));
    EXPECT_EQ(model.DateAt(2, 1), 45000.5);
    EXPECT_EQ(model.NumberAt(3, 3), Currency::FromWhole(99));
}

TEST(CompactTable, OnlyChangedRowsAreWrittenAnew) {
    QTemporaryDir dir;
    SheetModel model = Loaded("id ; v;w\r\n a ,\"x\"\"y\",  7 \r\nb,\"p,q\"\n c,3.10,\"\"\r\n");
    model.TypeInto(2, 3, QStringLiteral("5"));  // row c is written from its cells
    model.SetCurrentCell(0, 1);
    ASSERT_TRUE(model.InsertRow());  // an empty row 2 follows row a
    EXPECT_EQ(SavedBytes(model, dir), "id ; v;w\r\n a ,\"x\"\"y\",  7 \r\n,,\r\nb,\"p,q\"\n c,3.10,5\r\n");
    model.SetCurrentCell(0, 2);
    ASSERT_TRUE(model.DelRow(1));
    model.SetCurrentCell(1, 0);
    model.SortRows(1);  // descending by text: x"y, p,q, 3.10
    EXPECT_EQ(SavedBytes(model, dir), "id ; v;w\r\n a ,\"x\"\"y\",  7 \r\nb,\"p,q\"\n c,3.10,5\r\n");
    model.SortRows(0);
    EXPECT_EQ(SavedBytes(model, dir), "id ; v;w\r\n c,3.10,5\r\nb,\"p,q\"\n a ,\"x\"\"y\",  7 \r\n");
}

TEST(CompactTable, FieldLongerThanACellCanMeasureIsKeptWhole) {
    QTemporaryDir dir;
    QByteArray bytes = "head,note\r\nr1,\"";
    bytes += QByteArray((qsizetype{1} << 26) + 5, 'z');
    bytes += "\"\r\nr2,1\r\n";
    SheetModel model = Loaded(bytes);
    EXPECT_EQ(model.Kind(1, 1), CellKind::Text);
    EXPECT_EQ(model.TextForm(1, 1).size(), (qsizetype{1} << 26) + 5);
    EXPECT_EQ(model.NumberAt(1, 2), Currency::FromWhole(1));
    EXPECT_TRUE(SavedBytes(model, dir) == bytes);
}

// Every row and column total, and the grand total, as text for comparison.
QStringList AllTotals(const SheetModel& model) {
    QStringList totals;
    for (int row = 1; row <= model.LastRow() + 1; ++row)
        totals << model.RowTotal(row).value.ToPlainText(u'.') + (model.RowTotal(row).overflow ? "!" : "");
    for (int col = 1; col <= model.LastCol(); ++col) totals << model.ColTotal(col).value.ToPlainText(u'.');
    totals << model.GrandTotal().value.ToPlainText(u'.');
    return totals;
}

TEST(CompactTable, TotalsFollowRowInsertDeleteAndSortAsARecountWould) {
    SheetModel model = Loaded("t,a,b,c\r\nr1,5,x,1\r\nr2,-2,900000000000000,3\r\nr3,7,900000000000000,4\r\nr4,1.25,y,\r\n");
    model.SetCurrentCell(1, 2);
    ASSERT_TRUE(model.InsertRow());  // an empty row 3
    model.TypeInto(2, 3, QStringLiteral("10"));
    model.SetCurrentCell(1, 1);
    ASSERT_TRUE(model.DelRow(1));
    model.SetCurrentCell(3, 0);
    model.SortRows(1);
    model.SetCurrentCell(1, 0);
    model.SortRows(0);
    const QStringList kept = AllTotals(model);
    model.RecomputeTotals();
    EXPECT_EQ(kept, AllTotals(model));
    EXPECT_TRUE(model.ColTotal(2).overflow);
    EXPECT_EQ(model.ColTotal(1).value, Amount("6.25"));
}

}  // namespace
