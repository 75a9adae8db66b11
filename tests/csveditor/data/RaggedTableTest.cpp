// A file whose lines have very different numbers of fields: each row keeps only its own
// cells, and yet reads, edits, sorts, totals and saves as if every row ran to the spare column.
#include "SheetTestSupport.h"

#include <gtest/gtest.h>
#include <random>

namespace {

QByteArray OneWideLineThenShortOnes(int commas, int lines) {
    return QByteArray(commas, ',') + QByteArray(lines, '\n');
}

TEST(RaggedTable, OneWideLineAmongShortOnesTakesRoomForItsOwnFieldsOnly) {
    const QByteArray bytes = OneWideLineThenShortOnes(10000, 10000);
    QTemporaryDir dir;
    SheetModel model;
    ASSERT_EQ(LoadBytes(model, dir, bytes).status, FileOutcome::Status::Done);
    EXPECT_EQ(model.LastCol(), 10001);
    EXPECT_EQ(model.LastRow(), 9999);  // the last line break ends the last line
    // A rectangle would be 10,000 rows of 10,002 cells; the rows hold one field each.
    EXPECT_LE(model.StoredCells(), size_t{10001 + 9999});
    EXPECT_EQ(model.Kind(10001, 0), CellKind::Text);
    EXPECT_EQ(model.Kind(5000, 5000), CellKind::Text);   // a short line reads as empty texts
    EXPECT_EQ(model.Kind(10001, 9999), CellKind::Text);  // up to the spare column
    EXPECT_EQ(model.Kind(10002, 9999), CellKind::Unset);
    EXPECT_EQ(model.Kind(1, 10000), CellKind::Unset);  // a spare row
    EXPECT_EQ(SavedBytes(model, dir), bytes);

    // Column changes reach every row without making the short ones wide.
    model.SetCurrentCell(0, 1);
    model.InsertCol();
    model.DelCol();
    model.SetCurrentCell(7000, 1);
    model.InsertCol();
    EXPECT_EQ(model.Kind(7001, 3), CellKind::Text);
    model.DelCol();
    EXPECT_LE(model.StoredCells(), size_t{2 * (10001 + 9999)});
    EXPECT_EQ(SavedBytes(model, dir), bytes);
}

TEST(RaggedTable, ShortRowsEditSortAndSaveWithTheirOwnFields) {
    QTemporaryDir dir;
    SheetModel model = Loaded("h,a,b,c,d,e\r\nr1,3\r\nr2,1,x,y\nr3,2,,,,,z\r\n");
    ASSERT_EQ(model.LastCol(), 7);
    EXPECT_EQ(model.Kind(7, 1), CellKind::Text);
    EXPECT_EQ(model.Kind(8, 1), CellKind::Unset);

    // Typing past a short row's end widens that row alone; the cells between stay empty texts.
    model.TypeInto(5, 1, QStringLiteral("7"));
    EXPECT_EQ(model.Kind(4, 1), CellKind::Text);
    EXPECT_EQ(model.RowTotal(1).value, Currency::FromWhole(10));
    EXPECT_EQ(model.ColTotal(5).value, Currency::FromWhole(7));

    model.SetCurrentCell(1, 1);
    model.SortRows(0);
    EXPECT_EQ(model.TextForm(0, 1), "r2");
    EXPECT_EQ(model.TextForm(0, 2), "r3");
    EXPECT_EQ(model.TextForm(6, 2), "z");
    EXPECT_EQ(model.TextForm(0, 3), "r1");
    EXPECT_EQ(model.TextForm(5, 3), "7");
    EXPECT_EQ(model.RowTotal(3).value, Currency::FromWhole(10));
    EXPECT_EQ(SavedBytes(model, dir), "h,a,b,c,d,e\r\nr2,1,x,y\nr3,2,,,,,z\r\nr1,3,,,,7\r\n");
}

// What a user can see of the table: every cell's kind and text, and the totals.
QStringList Visible(const SheetModel& model) {
    QStringList seen;
    seen << QStringLiteral("%1x%2 at %3,%4").arg(model.LastCol()).arg(model.LastRow()).arg(model.CurCol()).arg(model.CurRow());
    for (int r = 0; r <= model.LastRow() + 2; ++r) {
        QString row;
        for (int k = 0; k <= model.LastCol() + 3; ++k)
            row += QString::number(static_cast<int>(model.Kind(k, r))) + model.TextForm(k, r) + u'|';
        seen << row + model.RowTotal(r).value.ToPlainText(u'.');
    }
    for (int k = 1; k <= model.LastCol(); ++k) seen << model.ColTotal(k).value.ToPlainText(u'.');
    seen << model.GrandTotal().value.ToPlainText(u'.');
    return seen;
}

// The same table once with short lines and once with every line padded with delimiters to the
// longest: the short rows read their missing cells from their fill, the padded ones hold them,
// so each edit runs through other paths in the two and must give the same table.
TEST(RaggedTable, RandomEditsMatchTheSameTableReadWithPaddedLines) {
    std::mt19937 random(20261214);
    const auto below = [&random](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    for (int round = 0; round < 12; ++round) {
        const int lines = 3 + below(12);
        std::vector<QStringList> fields(static_cast<size_t>(lines));
        int widest = 0;
        for (int i = 0; i < lines; ++i) {
            QStringList& line = fields[static_cast<size_t>(i)];
            line << QStringLiteral("r%1").arg(100 + i);
            const int count = below(4) == 0 ? below(14) : below(3);
            for (int k = 0; k < count; ++k) line << (below(2) ? QString::number(below(50)) : QStringLiteral("t%1").arg(k));
            widest = std::max(widest, static_cast<int>(line.size()));
        }
        QByteArray ragged, padded;
        for (const QStringList& line : fields) {
            ragged += line.join(u',').toUtf8() + "\r\n";
            padded += line.join(u',').toUtf8() + QByteArray(widest - static_cast<int>(line.size()), ',') + "\r\n";
        }
        SheetModel short_ = Loaded(ragged), full = Loaded(padded);
        ASSERT_EQ(Visible(short_), Visible(full)) << ragged.constData();
        for (int step = 0; step < 40; ++step) {
            const int col = below(short_.LastCol() + 4), row = below(short_.LastRow() + 3);
            const int op = below(9);
            const int direction = below(2);
            const QString text = below(2) ? QString::number(below(90)) : QStringLiteral("w%1").arg(step);
            for (SheetModel* model : {&short_, &full}) {
                model->SetCurrentCell(col, row);
                switch (op) {
                case 0: model->OpenCell(col, row); break;
                case 1: model->TypeInto(col, row, text); break;
                case 2: model->SetUnset(col, row); break;
                case 3: model->InsertRow(); break;
                case 4: model->DelRow(3); break;
                case 5: model->InsertCol(); break;
                case 6: model->DelCol(); break;
                case 7:
                    // Up to ten rows sort by selection, which orders equal keys the same way every time.
                    if (model->LastRow() <= 10) {
                        model->SetCurrentCell(0, row);
                        model->SortRows(direction);
                    }
                    break;
                default: model->TypeInto(col, row, QString()); break;
                }
            }
            ASSERT_EQ(Visible(short_), Visible(full)) << "round " << round << " step " << step << " op " << op;
        }
    }
}

}  // namespace
