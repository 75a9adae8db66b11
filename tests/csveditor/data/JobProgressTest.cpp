// How the CSV editor's long jobs report their progress: the sort through every phase up to a
// full bar, the load from before its first byte is read.
#include "SheetTestSupport.h"

#include "csveditor/data/VeryQuickSort.h"

#include <algorithm>
#include <random>
#include <set>
#include <vector>

namespace {

bool Rising(const std::vector<int>& percents) { return std::is_sorted(percents.begin(), percents.end()); }

// Every key is counted once as it reaches its place: the sort's own bar ends full, never past
// it, whatever the size and however many keys are equal.
TEST(SortProgress, TheSortsBarRisesToExactlyFullOnEverySize) {
    std::mt19937 random(7);
    for (int n : {2, 3, 10, 11, 12, 50, 333, 4096}) {
        for (int spread : {1, 3, 1000000}) {
            std::vector<Currency> keys(static_cast<size_t>(n) + 1);
            std::vector<int32_t> index(static_cast<size_t>(n) + 1);
            for (int i = 1; i <= n; ++i) {
                keys[static_cast<size_t>(i)] = Currency::FromWhole(static_cast<int64_t>(random() % spread));
                index[static_cast<size_t>(i)] = i;
            }
            std::vector<int> percents;
            VeryQuickSortCurrency(keys, index, [&](int percent) { percents.push_back(percent); });
            ASSERT_FALSE(percents.empty()) << n;
            EXPECT_TRUE(Rising(percents)) << n << " keys of " << spread << " values";
            EXPECT_EQ(percents.back(), 100) << n << " keys of " << spread << " values";
        }
    }
}

TEST(SortProgress, SortingRowsStepsThroughEveryPhaseToAFullBar) {
    QByteArray file = "title,key\r\n";
    for (int k = 0; k < 3000; ++k) file += "t,v" + QByteArray::number((k * 7919) % 3000) + "\r\n";
    for (int az : {0, 1}) {
        SheetModel model = Loaded(file);
        model.SetCurrentCell(1, 1);
        std::vector<int> percents;
        model.SortRows(az, [&](int percent) { percents.push_back(percent); });
        ASSERT_FALSE(percents.empty());
        EXPECT_EQ(percents.front(), 0);
        EXPECT_TRUE(Rising(percents));
        EXPECT_EQ(percents.back(), 100);
        // Counting, keys, sorting and moving each move the bar, not one phase alone.
        EXPECT_GE(std::set<int>(percents.begin(), percents.end()).size(), 80u);
    }
}

// The load's progress window showed only once the file had been read and its records counted,
// seconds into a large file. It shows before the first byte is read: a file replaced at that
// moment loads as its new self.
TEST(LoadProgress, TheLoadReportsBeforeTheFileIsReadAndThroughEveryPhase) {
    QTemporaryDir dir;
    const QString path = dir.filePath("rows.csv");
    QByteArray large = "title,key\r\n";
    for (int k = 0; k < 20000; ++k) large += "t,v" + QByteArray::number(k) + "\r\n";
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(large);
    }
    std::vector<int> percents;
    SheetModel model;
    const FileOutcome outcome = SheetFile::LoadFile(model, path, Delimiter::Comma, [&](int percent) {
        if (percents.empty()) {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write("title,key\r\nt,first\r\nt,second\r\n");
        }
        percents.push_back(percent);
    });
    ASSERT_EQ(outcome.status, FileOutcome::Status::Done);
    EXPECT_EQ(model.LastRow(), 2);
    EXPECT_EQ(model.TextForm(1, 2), "second");

    // A large file steps the bar while its bytes are read and counted, and on to its end.
    percents.clear();
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(large);
    }
    ASSERT_EQ(SheetFile::LoadFile(model, path, Delimiter::Comma, [&](int percent) { percents.push_back(percent); })
                  .status,
              FileOutcome::Status::Done);
    EXPECT_EQ(percents.front(), 0);
    EXPECT_TRUE(Rising(percents));
    EXPECT_GE(percents.back(), 99);
}

// The save's progress window showed only once the code-page check had looked at every changed
// row: after a column was inserted, that is every row, a second and more of a large table with
// nothing on screen. It shows before the check: a cell changed at that moment decides the form
// the file is written in.
TEST(SaveProgress, TheSaveReportsBeforeItLooksAtTheChangedRows) {
    // A byte that is no UTF-8 makes the file one of the code page.
    QByteArray file = "caf\xE9,key\r\n";
    for (int k = 0; k < 5000; ++k) file += "t,v" + QByteArray::number(k) + "\r\n";
    QTemporaryDir dir;
    SheetModel model;
    ASSERT_EQ(LoadBytes(model, dir, file).status, FileOutcome::Status::Done);
    model.SetCurrentCell(1, 1);
    model.InsertCol();
    const QString greek = QStringLiteral("\u03A9");  // outside the code page
    std::vector<int> percents;
    const QString path = dir.filePath(QStringLiteral("out.csv"));
    ASSERT_EQ(SheetFile::SaveFile(model, path, Delimiter::Comma, [&](int percent) {
                  if (percents.empty()) model.SetText(1, 3000, greek);
                  percents.push_back(percent);
              }).status,
              FileOutcome::Status::Done);
    const QByteArray saved = FileBytes(path);
    EXPECT_TRUE(saved.startsWith(TextEncodings::ByteOrderMark));
    EXPECT_TRUE(saved.contains("\r\nt," + greek.toUtf8() + "\r\n")) << "the cell was written in the code page";
    EXPECT_TRUE(saved.contains("caf\xC3\xA9"));
    EXPECT_EQ(percents.front(), 0);
    EXPECT_TRUE(Rising(percents));
    EXPECT_GE(percents.back(), 99);
    // The check steps the bar through the rows as the writing does: about a hundred steps each.
    EXPECT_GE(percents.size(), 150u);
}

}  // namespace
