/*
 * Tests that delimited files load into the grid with typed fields, whole quoted fields and a
 * detected encoding, and that saving writes unedited rows back byte for byte while edited cells
 * are quoted, encoded and delimited as the file needs. Each test builds a fresh SheetModel, fills
 * it from a fixture or from raw bytes through the support helpers, then compares cells or saved
 * bytes. The failure cases check that a failed load or save leaves the model, or the file already
 * on disk, as the test expects. A parameterised suite replays every golden fixture with its own
 * delimiter, and the save tests also cover a refusing device, an overlong name and a full drive.
 */
#include "SheetTestSupport.h"

#include "common/RuntimeError.h"
#include "csveditor/data/DelimitedWriter.h"

#include <QDir>

#include <QBuffer>
#include <gtest/gtest.h>

#include "tests/support/FileSizeLimit.h"

namespace {

// One round-trip case: a fixture name and the delimiter used both to read and to write it. Most
// fixtures use Comma, but cr_only.csv uses Semicolon and tabbed.txt uses Tab.
struct GoldenCase {
    const char* file;
    Delimiter delimiter;
};

// Parameterised over GoldenCase, so each fixture runs and fails as a test of its own.
class GoldenRoundTrip : public ::testing::TestWithParam<GoldenCase> {};

// The load and the save use the same delimiter, so any byte that differs from the fixture means an
// untouched row was rewritten instead of copied as read.
TEST_P(GoldenRoundTrip, UneditedFileIsWrittenBackByteForByte) {
    QTemporaryDir dir;
    SheetModel model;
    const QString source = CsvFixture(GetParam().file);
    ASSERT_EQ(SheetFile::LoadFile(model, source, GetParam().delimiter).status, FileOutcome::Status::Done);
    EXPECT_EQ(SavedBytes(model, dir, GetParam().delimiter), FileBytes(source));
}

INSTANTIATE_TEST_SUITE_P(Fixtures, GoldenRoundTrip,
                         ::testing::Values(GoldenCase{"example.csv", Delimiter::Comma},
                                           GoldenCase{"quoted.csv", Delimiter::Comma},
                                           GoldenCase{"ragged.csv", Delimiter::Comma},
                                           GoldenCase{"lf_only.csv", Delimiter::Comma},
                                           GoldenCase{"cr_only.csv", Delimiter::Semicolon},
                                           GoldenCase{"utf8_accents.csv", Delimiter::Comma},
                                           GoldenCase{"cp1252.csv", Delimiter::Comma},
                                           GoldenCase{"utf8_bom.csv", Delimiter::Comma},
                                           GoldenCase{"numbers.csv", Delimiter::Comma},
                                           GoldenCase{"tabbed.txt", Delimiter::Tab}),
                         [](const auto& info) {
                             // Test names may hold only letters, digits and underscores, so each
                             // dot becomes an underscore: example.csv runs as example_csv.
                             QString name = QString::fromLatin1(info.param.file);
                             return name.replace(u'.', u'_').toStdString();
                         });

// The file's first line fills row 0 and its first field column 0, so three fields on three lines
// give LastCol 3 and LastRow 2. Column 3 reads as empty Text on each loaded row, while a cell
// below the data stays Unset.
TEST(DelimitedLoad, ThreeByThreeExample) {
    SheetModel model;
    ASSERT_TRUE(LoadFixture(model, "example.csv"));
    EXPECT_EQ(model.LastCol(), 3);
    EXPECT_EQ(model.LastRow(), 2);
    EXPECT_EQ(model.TextForm(0, 0), "a");
    EXPECT_EQ(model.Kind(1, 0), CellKind::Text);
    EXPECT_EQ(model.TextForm(2, 0), "c");
    EXPECT_EQ(model.Kind(0, 1), CellKind::Number);
    EXPECT_EQ(model.NumberAt(0, 2), Currency::FromWhole(4));
    EXPECT_EQ(model.NumberAt(2, 2), Currency::FromWhole(6));
    for (int r = 0; r <= 2; ++r) {
        EXPECT_EQ(model.Kind(3, r), CellKind::Text);
        EXPECT_EQ(model.TextForm(3, r), "");
    }
    EXPECT_EQ(model.Kind(1, 3), CellKind::Unset);
    // The caption ends with the loaded path, so FilePath must hold the full fixture path once the
    // load is done.
    EXPECT_EQ(SheetFile::Caption(model.FilePath()), "Varnok V1.0 : " + CsvFixture("example.csv"));
}

// A comma, doubled quotes and a CRLF inside quotes all stay in their field. The two-line field is
// still one record, so LastRow stays 2, and the quoted 1,234 reads as the whole number 1234.
TEST(DelimitedLoad, QuotedFieldsAreReadWhole) {
    SheetModel model;
    ASSERT_TRUE(LoadFixture(model, "quoted.csv"));
    EXPECT_EQ(model.LastCol(), 3);
    EXPECT_EQ(model.LastRow(), 2);
    EXPECT_EQ(model.TextForm(0, 1), "Smith, J");
    EXPECT_EQ(model.TextForm(1, 1), "said \"hi\"");
    EXPECT_EQ(model.TextForm(0, 2), "two\r\nlines");
    EXPECT_EQ(model.NumberAt(2, 2), Currency::FromWhole(1234));
}

// A quote inside an unquoted field is kept as a plain character and does not start a quoted
// section, so the comma after it still ends the field.
TEST(DelimitedLoad, QuotesInsideAnUnquotedFieldStay) {
    QTemporaryDir dir;
    SheetModel model = Loaded("size,item\r\n5\" disk,x\r\n");
    EXPECT_EQ(model.TextForm(0, 1), "5\" disk");
    EXPECT_EQ(model.TextForm(1, 1), "x");
}

// The longest line, with four fields, sets LastCol. A line's extra field is kept, and a shorter
// line's missing fields read as empty Text.
TEST(DelimitedLoad, ColumnCountIsTheLongestLine) {
    SheetModel model;
    ASSERT_TRUE(LoadFixture(model, "ragged.csv"));
    EXPECT_EQ(model.LastCol(), 4);
    EXPECT_EQ(model.LastRow(), 5);
    EXPECT_EQ(model.NumberAt(3, 1), Currency::FromWhole(4));  // kept, not dropped
    EXPECT_EQ(model.Kind(1, 2), CellKind::Text);               // short line filled
    EXPECT_EQ(model.TextForm(1, 5), "row");
}

TEST(DelimitedLoad, LineEndsOfEveryKind) {
    QTemporaryDir dir;
    // CRLF, LF, CR and a mix of line ends, with and without a final line end. Each variant must
    // give three records, so a last line with no line end is still a record.
    const QByteArray files[] = {"h,v\r\n1,2\r\n3,4", "h,v\n1,2\n3,4\n", "h,v\r1,2\r3,4\r", "h,v\r\n1,2\n3,4\r"};
    for (const QByteArray& bytes : files) {
        SheetModel model;
        ASSERT_EQ(LoadBytes(model, dir, bytes).status, FileOutcome::Status::Done) << bytes.toStdString();
        EXPECT_EQ(model.LastRow(), 2) << bytes.toStdString();
        EXPECT_EQ(model.NumberAt(1, 2), Currency::FromWhole(4)) << bytes.toStdString();
    }
}

TEST(DelimitedLoad, FieldsAreTypedByWhatTheyRead) {
    // The MonthFirst locale is what lets 1/15/2024 read as a date. Fields that read as numbers
    // keep the text they were written with, such as 3.1416 and 10.5.
    SheetModel model(LocaleInfo::MonthFirst());
    ASSERT_TRUE(LoadFixture(model, "numbers.csv"));
    EXPECT_EQ(model.TextForm(0, 1), "7");
    EXPECT_EQ(model.TextForm(1, 1), "3.1416");
    EXPECT_EQ(model.Kind(2, 1), CellKind::Date);
    EXPECT_EQ(model.TextForm(2, 1), "1/15/2024");
    EXPECT_EQ(model.Kind(3, 1), CellKind::Text);  // beyond the Currency range
    EXPECT_EQ(model.TextForm(3, 1), "99999999999999999999");
    EXPECT_EQ(model.NumberAt(0, 2), Currency::FromWhole(1234));
    EXPECT_EQ(model.TextForm(1, 2), "0");  // -0.00005 rounds half to even to zero
    EXPECT_EQ(model.TextForm(2, 2), "12/31/2023 14:30:00");
    EXPECT_EQ(model.NumberAt(3, 2), Currency::FromWhole(1000));
    EXPECT_EQ(model.NumberAt(0, 3), Currency::FromWhole(12));
    EXPECT_EQ(model.TextForm(1, 3), "10.5");
    EXPECT_EQ(model.Kind(2, 3), CellKind::Text);  // five characters: no date
}

// The cp1252 fixture reads as CodePage and the accented fixture as Utf8. The byte-order mark is
// recorded on the model, not in the text.
TEST(DelimitedLoad, EncodingFollowsTheBytes) {
    SheetModel utf8, codePage, bom;
    ASSERT_TRUE(LoadFixture(utf8, "utf8_accents.csv"));
    ASSERT_TRUE(LoadFixture(codePage, "cp1252.csv"));
    ASSERT_TRUE(LoadFixture(bom, "utf8_bom.csv"));
    EXPECT_EQ(utf8.Encoding(), TextEncoding::Utf8);
    EXPECT_EQ(utf8.TextForm(1, 1), QString::fromUtf8("Montréal"));
    EXPECT_EQ(codePage.Encoding(), TextEncoding::CodePage);
    EXPECT_EQ(codePage.TextForm(0, 1), QString::fromUtf8("René"));
    EXPECT_EQ(codePage.TextForm(0, 2), QString::fromUtf8("€ 5"));
    EXPECT_TRUE(bom.HasByteOrderMark());
    EXPECT_EQ(bom.TextForm(0, 0), "a");  // the mark is not part of the first field
    EXPECT_EQ(bom.TextForm(0, 1), QString::fromUtf8("ça"));
}

// Capacity follows the line count on each reload of the same model: 100 lines give 1000 rows and
// 101 give 1100. Two-field lines still get at least 21 columns.
TEST(DelimitedLoad, TableSizeFollowsTheLineCount) {
    QTemporaryDir dir;
    auto lines = [](int count, int fields) {
        QByteArray bytes;
        for (int i = 0; i < count; ++i) {
            // Every field of line i holds i, so on the 30-field file the last column of row 2
            // holds 2.
            for (int f = 0; f < fields; ++f) bytes += (f ? "," : "") + QByteArray::number(i);
            bytes += "\r\n";
        }
        return bytes;
    };
    SheetModel model;
    ASSERT_EQ(LoadBytes(model, dir, lines(100, 2)).status, FileOutcome::Status::Done);
    EXPECT_EQ(model.RowCapacity(), 1000);
    EXPECT_GE(model.AllocatedColumns(), 21);
    ASSERT_EQ(LoadBytes(model, dir, lines(101, 2)).status, FileOutcome::Status::Done);
    EXPECT_EQ(model.RowCapacity(), 1100);
    // A short file with more than twenty fields loads all of them.
    ASSERT_EQ(LoadBytes(model, dir, lines(3, 30)).status, FileOutcome::Status::Done);
    EXPECT_EQ(model.LastCol(), 30);
    EXPECT_EQ(model.NumberAt(29, 2), Currency::FromWhole(2));
}

// An empty file and a one-line file both fail alike. The model falls back to a new five-column
// grid with default titles and no path, so the earlier text and name are gone.
TEST(DelimitedLoad, FailuresResetTheGridWithTheirMessage) {
    QTemporaryDir dir;
    for (const QByteArray& bytes : {QByteArray(), QByteArray("only,one,line\r\n")}) {
        SheetModel model;
        model.SetText(1, 1, "kept?");
        model.SetFilePath("old.csv");
        const FileOutcome outcome = LoadBytes(model, dir, bytes);
        EXPECT_EQ(outcome.status, FileOutcome::Status::Failed);
        EXPECT_EQ(outcome.message, "File Failed to Load...");
        EXPECT_EQ(model.FilePath(), "");
        EXPECT_EQ(model.LastCol(), 5);
        EXPECT_EQ(model.TextForm(1, 1), "");
        EXPECT_EQ(model.TextForm(1, 0), "Column 1 Title");
    }
}

// A missing path is reported before the model is touched, so the earlier cell survives. The
// message is the path followed by a fixed suffix.
TEST(DelimitedLoad, MissingFileIsReportedAndChangesNothing) {
    SheetModel model;
    model.SetText(1, 1, "kept");
    const QString missing = QStringLiteral("/nonexistent/folder/sales.csv");
    const FileOutcome outcome = SheetFile::LoadFile(model, missing, Delimiter::Comma);
    EXPECT_EQ(outcome.status, FileOutcome::Status::NotFound);
    EXPECT_EQ(outcome.message, missing + " File not found...");
    EXPECT_EQ(model.TextForm(1, 1), "kept");
}

// A new grid has an empty corner and titles in row 0 and column 0. Its five written fields per
// line are columns 0 to 4, since column 5 (LastCol) is left out, and every line ends in CRLF.
TEST(DelimitedSave, NewGridIsWrittenWithoutItsSpareColumn) {
    QTemporaryDir dir;
    SheetModel model;
    const QByteArray saved = SavedBytes(model, dir);
    const QByteArray expected = ",Column 1 Title,Column 2 Title,Column 3 Title,Column 4 Title\r\n"
                                "Row 1 Title,,,,\r\nRow 2 Title,,,,\r\nRow 3 Title,,,,\r\n"
                                "Row 4 Title,,,,\r\nRow 5 Title,,,,\r\n";
    EXPECT_EQ(saved, expected);
}

TEST(DelimitedSave, EditedCellsAreQuotedWhenTheyNeedIt) {
    QTemporaryDir dir;
    SheetModel model;
    ASSERT_TRUE(LoadFixture(model, "example.csv"));
    // Edited cells are written from their own text. A comma or quote brings quotes with inner
    // quotes doubled, a line break brings quotes, padding is trimmed, and 0012.50 goes out as
    // 12.5. Row 0 was not edited and keeps its bytes.
    model.TypeInto(1, 1, "x, \"y\"");
    model.TypeInto(2, 1, "two\nlines");
    model.TypeInto(1, 2, "  padded  ");
    model.TypeInto(2, 2, "0012.50");
    const QByteArray saved = SavedBytes(model, dir);
    EXPECT_EQ(saved, "a,b,c\r\n1,\"x, \"\"y\"\"\",\"two\nlines\"\r\n4,padded,12.5\r\n");

    // Reading the saved bytes back shows that the quoting returns the typed text unchanged.
    SheetModel reread;
    ASSERT_EQ(LoadBytes(reread, dir, saved).status, FileOutcome::Status::Done);
    EXPECT_EQ(reread.TextForm(1, 1), "x, \"y\"");
    EXPECT_EQ(reread.TextForm(2, 1), "two\nlines");
}

// Under DayFirst, 1,5 is one and a half. In a comma file it must be quoted, or its comma would
// split it into two fields. The reread gives 1.5 again.
TEST(DelimitedSave, DecimalCommaNumbersSurviveACommaFile) {
    QTemporaryDir dir;
    SheetModel model(LocaleInfo::DayFirst());
    ASSERT_EQ(LoadBytes(model, dir, "a,b\r\nx,y\r\n").status, FileOutcome::Status::Done);
    model.TypeInto(1, 1, "1,5");
    const QByteArray saved = SavedBytes(model, dir);
    EXPECT_EQ(saved, "a,b\r\nx,\"1,5\"\r\n");
    SheetModel reread(LocaleInfo::DayFirst());
    ASSERT_EQ(LoadBytes(reread, dir, saved).status, FileOutcome::Status::Done);
    EXPECT_EQ(reread.NumberAt(1, 1), *Currency::Parse(u"1.5"));
}

// Edited and new rows take the file's LF line end. The new row has two fields, as the file's rows
// do, even though OpenCell widened the grid.
TEST(DelimitedSave, RowsKeepTheFilesLineEndsAndNewRowsFollowThem) {
    QTemporaryDir dir;
    SheetModel model;
    ASSERT_TRUE(LoadFixture(model, "lf_only.csv"));
    ASSERT_TRUE(model.OpenCell(1, 2));  // grows a spare row below and columns to the right
    model.TypeInto(1, 2, "9");
    model.TypeInto(0, 3, "new");
    EXPECT_EQ(SavedBytes(model, dir), "x,y\n1,2\n3,9\nnew,\n");  // as wide as the file's rows
}

// An empty trailing row writes nothing, so the last line keeps its missing line end. Once that row
// holds 3, the old last line gains CRLF before the new record.
TEST(DelimitedSave, LastLineWithoutLineEndGetsOneWhenRowsFollow) {
    QTemporaryDir dir;
    SheetModel model = Loaded("a,b\r\n1,2");
    model.SetCurrentCell(1, 1);
    ASSERT_TRUE(model.InsertRow());
    EXPECT_EQ(SavedBytes(model, dir), "a,b\r\n1,2");  // an empty row at the end is no record
    model.TypeInto(0, 2, "3");
    EXPECT_EQ(SavedBytes(model, dir), "a,b\r\n1,2\r\n3,\r\n");
}

// Saving with Tab rewrites each field for the new delimiter. Smith, J no longer needs quotes, the
// quote and line-break fields still do, and 1,234 goes out unquoted.
TEST(DelimitedSave, OtherDelimiterRequotesLoadedFields) {
    QTemporaryDir dir;
    SheetModel model;
    ASSERT_TRUE(LoadFixture(model, "quoted.csv"));
    const QByteArray saved = SavedBytes(model, dir, Delimiter::Tab);
    EXPECT_EQ(saved, "name\tnote\tamount\r\nSmith, J\t\"said \"\"hi\"\"\"\t12\r\n\"two\r\nlines\"\tx\t1,234\r\n");
}

// The edited cell is encoded as its file was read: the code-page file stays single-byte, and the
// UTF-8 file keeps its leading mark and UTF-8 form.
TEST(DelimitedSave, EditedTextUsesTheEncodingTheFileWasReadIn) {
    QTemporaryDir dir;
    SheetModel codePage;
    ASSERT_TRUE(LoadFixture(codePage, "cp1252.csv"));
    codePage.TypeInto(1, 2, QString::fromUtf8("crème"));
    EXPECT_EQ(SavedBytes(codePage, dir), "Nom,Ville\r\nRen\xe9,Montr\xe9" "al\r\n\x80 5,cr\xe8me\r\n");

    SheetModel utf8;
    ASSERT_TRUE(LoadFixture(utf8, "utf8_bom.csv"));
    utf8.TypeInto(1, 1, QString::fromUtf8("é"));
    EXPECT_EQ(SavedBytes(utf8, dir), "\xef\xbb\xbf" "a,b\r\n\xc3\xa7" "a,\xc3\xa9\r\n");
}

TEST(DelimitedSave, ACharacterTheCodePageLacksTurnsTheWholeFileIntoUtf8) {
    QTemporaryDir dir;
    const QString path = dir.filePath("out.csv");
    SheetModel model;
    ASSERT_TRUE(LoadFixture(model, "cp1252.csv"));
    // A Greek letter, a French one and two Japanese characters.
    model.TypeInto(1, 2, QString::fromUtf8("\xcf\x89\xc3\xa9\xe6\x97\xa5\xe6\x9c\xac"));
    // Another delimiter writes the fields read one by one; they change form all the same.
    QStringList named;
    // The callback gets the characters the code page cannot hold, and here the test keeps them.
    // Returning true lets the save rewrite the whole file in UTF-8, rows read as they were
    // included.
    const FileOutcome first = SheetFile::SaveFile(model, path, Delimiter::Tab, {}, [&named](const QStringList& letters) {
        named = letters;
        return true;
    });
    EXPECT_EQ(first.status, FileOutcome::Status::Done);
    EXPECT_EQ(named, (QStringList{QStringLiteral("\u03C9"), QStringLiteral("\u65E5"), QStringLiteral("\u672C")}));
    EXPECT_EQ(FileBytes(path), "\xef\xbb\xbf" "Nom\tVille\r\nRen\xc3\xa9\tMontr\xc3\xa9" "al\r\n"
                               "\xe2\x82\xac 5\t\xcf\x89\xc3\xa9\xe6\x97\xa5\xe6\x9c\xac\r\n");

    // Later saves keep the file in UTF-8, without asking again, also once no such character is left.
    model.TypeInto(1, 2, "plain");
    // No callback is given this time and the message is empty, so nothing had to be confirmed
    // again.
    const FileOutcome second = SheetFile::SaveFile(model, path, Delimiter::Comma);
    EXPECT_EQ(second.status, FileOutcome::Status::Done);
    EXPECT_EQ(second.message, "");
    EXPECT_EQ(FileBytes(path), "\xef\xbb\xbf" "Nom,Ville\r\nRen\xc3\xa9,Montr\xc3\xa9" "al\r\n\xe2\x82\xac 5,plain\r\n");
}

// Sorting by column 1 only moves rows. 007, the quoted 1,000 and 3.14159 keep their exact bytes
// and are not reformatted.
TEST(DelimitedSave, SortedRowsKeepTheirFieldsAsRead) {
    QTemporaryDir dir;
    SheetModel model = Loaded("id,v\r\nb,007\r\na,\"1,000\"\r\nc,3.14159\r\n");
    model.SetCurrentCell(1, 0);
    model.SortRows(1);
    EXPECT_EQ(SavedBytes(model, dir), "id,v\r\na,\"1,000\"\r\nb,007\r\nc,3.14159\r\n");
}

TEST(DelimitedSave, ColumnInsertAndDeleteKeepShortLinesShort) {
    QTemporaryDir dir;
    SheetModel model = Loaded("a,b,c\r\n1,2\r\n9\r\n");
    model.SetCurrentCell(0, 1);
    model.InsertCol();  // an empty column 1
    EXPECT_EQ(SavedBytes(model, dir), "a,,b,c\r\n1,,2\r\n9\r\n");
    model.SetCurrentCell(1, 1);
    ASSERT_TRUE(model.DelCol());
    EXPECT_EQ(SavedBytes(model, dir), "a,b,c\r\n1,2\r\n9\r\n");
}

// The save fails, so the file already there keeps its bytes, FilePath still points at it, and no
// other file is left in the folder.
TEST(DelimitedSave, FailedSaveLeavesTheOldFileWhole) {
    QTemporaryDir dir;
    const QString path = dir.filePath("keep.csv");
    WriteBytes(path, "old,content\r\n");
    SheetModel model;
    model.SetFilePath(path);
    // Columns that hold something stay in the table: the row titles go first.
    for (int r = 1; r <= 5; ++r) model.SetText(0, r, QString());
    model.SetCurrentCell(1, 0);
    // DelCol returns false once no column can go, which ends the loop.
    while (model.DelCol()) {
    }
    ASSERT_EQ(model.LastCol(), 0);  // nothing left to write
    const FileOutcome outcome = SheetFile::SaveFile(model, path, Delimiter::Comma);
    EXPECT_EQ(outcome.status, FileOutcome::Status::Failed);
    EXPECT_EQ(outcome.message, "Error Saving Project");
    EXPECT_EQ(model.FilePath(), path);
    EXPECT_EQ(FileBytes(path), "old,content\r\n");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"keep.csv"});
}

// Every read and write returns -1, so any attempt to write to this device fails.
class RefusingDevice : public QIODevice {
protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char*, qint64) override { return -1; }
};

TEST(DelimitedSave, DeviceThatRefusesBytesIsAnError) {
    SheetModel model;
    RefusingDevice device;
    device.open(QIODevice::WriteOnly);
    // The writer reports a refusing device by throwing RuntimeError, not by returning a status.
    EXPECT_THROW(DelimitedWriter::Write(model, device, Delimiter::Comma), RuntimeError);
}

// A save that fails for a cause the user can mend says which: a name too long for the file
// system, or a drive that filled. Neither changes the table's name or the file already there.
TEST(DelimitedSave, ANameTooLongAndAFullDriveAreToldAsSuch) {
    QTemporaryDir dir;
    const QString kept = dir.filePath("kept.csv");
    WriteBytes(kept, "old,content\r\n");
    SheetModel model = Loaded("a,b,c\r\n1,2,3\r\n");
    // 400 rows of 20 characters make at least 8000 bytes, more than the 4000 bytes of room allowed
    // below.
    for (int r = 1; r <= 400; ++r) model.SetText(1, r, QString(20, u'x'));
    model.SetFilePath(kept);

    // A 300-character name is longer than the file system takes. SaveFile reports it with its own
    // message, and FilePath stays on the kept file.
    const FileOutcome tooLong = SheetFile::SaveFile(model, dir.filePath(QString(300, u'n') + ".csv"), Delimiter::Comma);
    EXPECT_EQ(tooLong.status, FileOutcome::Status::Failed);
    EXPECT_EQ(tooLong.message, "The file name is too long");
    EXPECT_EQ(model.FilePath(), kept);

    // The table goes out in one write the toolkit holds, then in one past its buffer.
    for (const int rows : {400, 1200}) {
        SCOPED_TRACE(rows);
        for (int r = 1; r <= rows; ++r) model.SetText(1, r, QString(20, u'x'));
        FileOutcome full;
        {
            // The limit lives only for the save inside its own scope, so the checks after it run
            // without the limit.
            const FileSizeLimit roomLeft(4000);
            full = SheetFile::SaveFile(model, kept, Delimiter::Comma);
        }
        EXPECT_EQ(full.status, FileOutcome::Status::Failed);
        EXPECT_EQ(full.message, "The current drive is full");
        EXPECT_EQ(FileBytes(kept), "old,content\r\n");
        // Hidden files are listed too, so a temporary file left behind by the failed write would
        // show up here.
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"kept.csv"});
    }
}

}  // namespace
