// A quotation mark that opens a field and never closes is a character of that field: the
// lines after it stay rows of their own and the file saves back as it was.
#include "SheetTestSupport.h"

#include <QLocale>
#include <gtest/gtest.h>

namespace {

struct QuoteCase {
    const char* bytes;
    int lastRow;
    std::vector<std::vector<const char*>> rows;  // texts of the first cells of each row
};

class QuoteHandling : public ::testing::TestWithParam<QuoteCase> {};

TEST_P(QuoteHandling, RowsAndCellsAsAUserReadsThem) {
    const QuoteCase& c = GetParam();
    QTemporaryDir dir;
    SheetModel model;
    ASSERT_EQ(LoadBytes(model, dir, c.bytes).status, FileOutcome::Status::Done);
    EXPECT_EQ(model.LastRow(), c.lastRow);
    for (size_t r = 0; r < c.rows.size(); ++r)
        for (size_t k = 0; k < c.rows[r].size(); ++k)
            EXPECT_EQ(model.TextForm(static_cast<int>(k), static_cast<int>(r)), QString::fromUtf8(c.rows[r][k]))
                << "row " << r << " column " << k;
    EXPECT_EQ(SavedBytes(model, dir), QByteArray(c.bytes));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, QuoteHandling,
    ::testing::Values(
        // Never closed: the mark stays, the delimiter after it still separates.
        QuoteCase{"a,\"b,c\r\nd,e,f\r\ng,h,i\r\n", 2, {{"a", "\"b", "c"}, {"d", "e", "f"}, {"g", "h", "i"}}},
        QuoteCase{"\"a,b\nc,d\n", 1, {{"\"a", "b"}, {"c", "d"}}},
        QuoteCase{"h,v\r\nx,\"y\"\"z,w\r\n", 1, {{"h", "v"}, {"x", "\"y\"\"z", "w"}}},
        QuoteCase{"h,v\r\nx,   \"y\r\n", 1, {{"h", "v"}, {"x", "\"y"}}},
        // Matched by a mark that more text follows: not a quoted field either, and the rest
        // of its record reads unquoted, so a later mark cannot reach into the lines after.
        QuoteCase{"a,\"b,c\r\nd,\"e, f\",g\r\n", 1, {{"a", "\"b", "c"}, {"d", "e, f", "g"}}},
        QuoteCase{"a,\"b\"x,\"c\r\nd,\"e\",f\r\n", 1, {{"a", "\"b\"x", "\"c"}, {"d", "e", "f"}}},
        QuoteCase{"h,v\r\n\"q\"\"\"z,w\r\n", 1, {{"h", "v"}, {"\"q\"\"\"z", "w"}}},
        // Closed: delimiters and line breaks inside stay in the cell, as before.
        QuoteCase{"a,\"b\r\nc\",d\r\ne,f,g\r\n", 1, {{"a", "b\r\nc", "d"}, {"e", "f", "g"}}},
        QuoteCase{"a,\"b,c\",d\r\ne,\"f\",g\r\n", 1, {{"a", "b,c", "d"}, {"e", "f", "g"}}},
        QuoteCase{"a,\"b\"\"c\" ,d\r\ne,f\r\n", 1, {{"a", "b\"c", "d"}, {"e", "f"}}}));

// A booking whose payee lost its closing mark: every booking stays a row of its own, the total
// counts all of them, and deleting the broken one removes that line alone.
TEST(QuoteHandling, AStrayMarkLeavesTheBookingsAfterItAlone) {
    const QByteArray header = "Datum;Empf\xc3\xa4nger;Betrag;Notiz\r\n";
    const QByteArray stray = "01.02.2024;\"Gasthof zum Hirschen;-45,00;Essen\r\n";
    const QByteArray good = "01.02.2024;Arbeitgeber;2.500,00;Gehalt\r\n"
                            "03.02.2024;\"Miete, Februar\";-900,00;Wohnung\r\n"
                            "05.02.2024;Stadtwerke;-80,00;Strom\r\n"
                            "07.02.2024;R\xc3\xbc" "ckzahlung;20,00;Bahn\r\n";
    QTemporaryDir dir;
    SheetModel model(LocaleInfo::FromLocale(QLocale(QLocale::German, QLocale::Germany)));
    ASSERT_EQ(LoadBytes(model, dir, header + stray + good, Delimiter::Semicolon).status, FileOutcome::Status::Done);
    EXPECT_EQ(model.LastRow(), 5);
    EXPECT_EQ(model.TextForm(1, 1), "\"Gasthof zum Hirschen");
    EXPECT_EQ(model.NumberAt(2, 1), Currency::FromWhole(-45));
    EXPECT_EQ(model.TextForm(1, 3), "Miete, Februar");
    EXPECT_EQ(model.GrandTotal().value, Currency::FromWhole(1495));
    EXPECT_EQ(SavedBytes(model, dir, Delimiter::Semicolon), header + stray + good);
    model.SetCurrentCell(1, 1);
    ASSERT_TRUE(model.DelRow(1));
    EXPECT_EQ(SavedBytes(model, dir, Delimiter::Semicolon), header + good);
}

TEST(QuoteHandling, UnclosedQuoteInTheLastLineLeavesTheRowsBeforeIt) {
    QByteArray bytes;
    for (int i = 0; i < 9999; ++i) bytes += "r" + QByteArray::number(i) + "," + QByteArray::number(i) + ",\"q\"\r\n";
    bytes += "last,\"open,end\r\n";
    QTemporaryDir dir;
    SheetModel model;
    ASSERT_EQ(LoadBytes(model, dir, bytes).status, FileOutcome::Status::Done);
    EXPECT_EQ(model.LastRow(), 9999);
    EXPECT_EQ(model.TextForm(0, 0), "r0");
    EXPECT_EQ(model.NumberAt(1, 9998), Currency::FromWhole(9998));
    EXPECT_EQ(model.TextForm(2, 9998), "q");
    EXPECT_EQ(model.TextForm(0, 9999), "last");
    EXPECT_EQ(model.TextForm(1, 9999), "\"open");
    EXPECT_EQ(model.TextForm(2, 9999), "end");
    EXPECT_EQ(SavedBytes(model, dir), bytes);
}

}  // namespace
