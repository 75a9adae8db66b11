/*
 * Checks the worksheet writer against exact bytes. CreateFile writes a BOF record, and one EOF
 * record follows when CloseFile runs or when the ExcelFile is destroyed while still open; calls in
 * between append records made of a two-byte type, a two-byte length and the data, all
 * little-endian. Each call returns 0 or a status, and the tests pin 6 for a value outside its
 * field, 13 for text where a number is needed, 75 for a file that cannot be created, 52 for a call
 * with no open file and 61 once a write has failed.
 */
#include "controls/ExcelFile.h"
#include "platform/LocaleInfo.h"

#include <QByteArray>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <functional>
#include <vector>
#include <gtest/gtest.h>

#include "tests/support/FileSizeLimit.h"

namespace {

// Turns spaced hex text such as "0A 00" into its bytes, so expected records can be written as they
// look in a dump.
QByteArray Hex(const char* text) { return QByteArray::fromHex(QByteArray(text).replace(' ', "")); }

QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    // An unreadable file reads as empty, and the byte comparison that follows then fails.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

// BOF has type 9 and four bytes of data; EOF has type 10 and none.
const QByteArray Bof = Hex("09 00 04 00 02 00 0A 00");
const QByteArray Eof = Hex("0A 00 00 00");

class ExcelFileTest : public ::testing::Test {
protected:
    QString PathOf(const QString& name) const { return dir.filePath(name); }
    // The records one call writes, between BOF and EOF.
    template <typename Call>
    QByteArray RecordsOf(Call call, int16_t* status = nullptr)
    {
        const QString path = PathOf(QStringLiteral("one.xls"));
        {
            // The sheet is destroyed at the end of this block, so the file is finished before it
            // is read back.
            ExcelFile sheet;
            EXPECT_EQ(sheet.CreateFile(path), 0);
            const int32_t result = call(sheet);
            if (status)
                *status = static_cast<int16_t>(result);
            EXPECT_EQ(sheet.CloseFile(), 0);
        }
        const QByteArray bytes = ReadAll(path);
        EXPECT_TRUE(bytes.startsWith(Bof) && bytes.endsWith(Eof));
        // Only the records between BOF and EOF are returned; a call that writes nothing gives an
        // empty array.
        return bytes.mid(Bof.size(), bytes.size() - Bof.size() - Eof.size());
    }

    QTemporaryDir dir;
};

TEST_F(ExcelFileTest, ExportSequenceWithEveryCellKindMatchesTheByteImage)
{
    const QString path = PathOf(QStringLiteral("sheet.xls"));
    {
        ExcelFile sheet;
        ASSERT_EQ(sheet.CreateFile(path), 0);
        sheet.PrintGridLines(false);
        // The first argument is the record type itself: 40 is 0x28, TOPMARGIN, and 38 is 0x26,
        // LEFTMARGIN; 0.5 is stored as an eight-byte double.
        EXPECT_EQ(sheet.SetMargin(40, 0.5), 0);
        EXPECT_EQ(sheet.SetMargin(38, 0.5), 0);
        // Heights are stored in twentieths of a point: 9 pt is 180, B4 00.
        EXPECT_EQ(sheet.SetFont(QStringLiteral("Arial"), 9, 0), 0);
        EXPECT_EQ(sheet.SetFont(QStringLiteral("Arial"), 9, 3), 0);
        // Columns count from 1 and are stored from 0, and the width is stored in 256ths of a
        // character, so column 2 is 01 and 12 characters become 0C00.
        EXPECT_EQ(sheet.SetColumnWidth(2, 2, 12), 0);
        EXPECT_EQ(sheet.SetHeader(QStringLiteral("Acme")), 0);
        EXPECT_EQ(sheet.SetFooter(QString()), 0);
        // The first argument picks the record: 0 INTEGER, 1 NUMBER, 2 LABEL. The second and third
        // become the second and third attribute bytes (64 gives 40, 3 gives 03). Rows and columns
        // count from 1 and are stored from 0, so row 2, column 1 is written 01 00 00 00.
        EXPECT_EQ(sheet.WriteValue(0, 0, 3, 0, 1, 1, 1234), 0);
        EXPECT_EQ(sheet.WriteValue(1, 64, 2, 0, 2, 1, 2.5), 0);
        EXPECT_EQ(sheet.WriteValue(2, 0, 1, 0, 1, 2, QStringLiteral("abc")), 0);
        sheet.ProtectSpreadsheet(true);
        EXPECT_EQ(sheet.CloseFile(), 0);
    }
    const QByteArray expected = Hex(
        "09 00 04 00 02 00 0A 00"                          // BOF
        "2B 00 02 00 00 00"                                // PRINTGRIDLINES off
        "28 00 08 00 00 00 00 00 00 00 E0 3F"              // TOPMARGIN 0.5
        "26 00 08 00 00 00 00 00 00 00 E0 3F"              // LEFTMARGIN 0.5
        "31 00 0A 00 B4 00 00 00 05 41 72 69 61 6C"        // FONT Arial 9 pt plain
        "31 00 0A 00 B4 00 03 00 05 41 72 69 61 6C"        // FONT Arial 9 pt bold italic
        "24 00 04 00 01 01 00 0C"                          // COLWIDTH column B, 12 characters
        "14 00 05 00 04 41 63 6D 65"                       // HEADER "Acme"
        "15 00 01 00 00"                                   // FOOTER ""
        "02 00 09 00 00 00 00 00 00 00 03 D2 04"           // INTEGER A1 = 1234, right aligned
        "03 00 0F 00 01 00 00 00 00 40 02 00 00 00 00 00 00 04 40"     // NUMBER A2 = 2.5, 2nd font
        "04 00 0B 00 00 00 01 00 00 00 01 03 61 62 63"     // LABEL B1 = "abc"
        "12 00 02 00 01 00"                                // PROTECT on
        "0A 00 00 00");                                    // EOF
    EXPECT_EQ(ReadAll(path).toHex(' '), expected.toHex(' '));
}

TEST_F(ExcelFileTest, ArgumentsOutsideTheirFieldsWriteNothing)
{
    struct Case {
        const char* what;
        std::function<int32_t(ExcelFile&)> call;
        int status;
        // Expected records in spaced hex: nullptr skips the byte check and an empty string expects
        // no record at all.
        const char* records;
    };
    const QString long255(255, u'x');
    // Worked limits: row 0 is stored as 0 - 1, FFFF, and row 32768 as 7FFF, while row 98304 does
    // not fit and gives 6. A width of 128 is 32768 256ths and overflows, while -128 is exactly
    // 8000. 1639 pt is 32780 twentieths, beyond 32767. A header of 128 "&" doubles to 256 bytes,
    // one more than its length byte can hold. 32767.5 rounds to 32768, and the accented footer
    // takes one byte per letter: 15 bytes with the doubled "&", length 0F.
    const std::vector<Case> cases = {
        {"label of 255 characters", [&](ExcelFile& s) { return s.WriteValue(2, 0, 0, 0, 1, 1, long255); }, 0, nullptr},
        {"empty header", [](ExcelFile& s) { return s.SetHeader(QString()); }, 0, "14 00 01 00 00"},
        // "&" starts a code in a printed header or footer; "&&" prints it.
        {"header A&P", [](ExcelFile& s) { return s.SetHeader(QStringLiteral("A&P")); }, 0, "14 00 05 00 04 41 26 26 50"},
        {"footer with accents and &", [](ExcelFile& s) { return s.SetFooter(QStringLiteral("M\u00fcller & S\u00f6hne")); }, 0,
         "15 00 10 00 0F 4D FC 6C 6C 65 72 20 26 26 20 53 F6 68 6E 65"},
        {"header doubled past 255", [](ExcelFile& s) { return s.SetHeader(QString(128, u'&')); }, 6, ""},
        {"value type 3", [](ExcelFile& s) { return s.WriteValue(3, 0, 0, 0, 1, 1, 5); }, 0, ""},
        {"row 0 wraps", [](ExcelFile& s) { return s.WriteValue(0, 0, 0, 0, 0, 1, 1); }, 0, "02 00 09 00 FF FF 00 00 00 00 00 01 00"},
        {"row 32768", [](ExcelFile& s) { return s.WriteValue(0, 0, 0, 0, 32768, 1, 1); }, 0, "02 00 09 00 FF 7F 00 00 00 00 00 01 00"},
        {"row 98304", [](ExcelFile& s) { return s.WriteValue(0, 0, 0, 0, 98304, 1, 1); }, 6, ""},
        {"column -32768", [](ExcelFile& s) { return s.WriteValue(0, 0, 0, 0, 1, -32768, 1); }, 6, ""},
        {"integer 2.5 rounds to even", [](ExcelFile& s) { return s.WriteValue(0, 0, 0, 0, 1, 1, 2.5); }, 0, "02 00 09 00 00 00 00 00 00 00 00 02 00"},
        {"integer 32767.5 overflows", [](ExcelFile& s) { return s.WriteValue(0, 0, 0, 0, 1, 1, 32767.5); }, 6, ""},
        {"integer from text", [](ExcelFile& s) { return s.WriteValue(0, 0, 0, 0, 1, 1, QStringLiteral("abc")); }, 13, ""},
        {"font byte 256", [](ExcelFile& s) { return s.WriteValue(2, 256, 0, 0, 1, 1, QStringLiteral("a")); }, 6, ""},
        {"first column 0", [](ExcelFile& s) { return s.SetColumnWidth(0, 1, 10); }, 6, ""},
        {"width 128", [](ExcelFile& s) { return s.SetColumnWidth(1, 1, 128); }, 6, ""},
        {"width -128", [](ExcelFile& s) { return s.SetColumnWidth(1, 1, -128); }, 0, "24 00 04 00 00 00 00 80"},
        {"font height 1639", [](ExcelFile& s) { return s.SetFont(QStringLiteral("A"), 1639, 0); }, 6, ""},
        {"font name of 256", [](ExcelFile& s) { return s.SetFont(QString(256, u'a'), 9, 0); }, 6, ""},
        {"margin 32768", [](ExcelFile& s) { return s.SetMargin(32768, 1); }, 6, ""},
        {"grid lines off", [](ExcelFile& s) { return s.PrintGridLines(false); }, 0, "2B 00 02 00 00 00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Starts at -1 so a call that never reports a status shows up as a mismatch.
        int16_t status = -1;
        const QByteArray records = RecordsOf(c.call, &status);
        EXPECT_EQ(status, c.status);
        if (c.records) {
            EXPECT_EQ(records.toHex(' '), Hex(c.records).toHex(' '));
        }
    }
}

TEST_F(ExcelFileTest, LongLabelIsCutTo255CharactersInsteadOfDropped)
{
    int16_t status = -1;
    const QByteArray records = RecordsOf(
        [](ExcelFile& s) { return s.WriteValue(2, 0, 0, 0, 1, 1, QString(300, u'y')); }, &status);
    EXPECT_EQ(status, 0);
    // The data holds row, column, three attribute bytes and a length byte (8 bytes) plus 255
    // characters: 263, which is 0x0107 and is stored as 07 01.
    ASSERT_EQ(records.size(), 4 + 263);
    EXPECT_EQ(records.left(4), Hex("04 00 07 01"));  // length field 263
    // The length byte, at offset 7 of the data, says 255.
    EXPECT_EQ(static_cast<unsigned char>(records[4 + 7]), 255);
    EXPECT_EQ(records.mid(4 + 8), QByteArray(255, 'y'));
}

TEST_F(ExcelFileTest, CreatingReplacesAnOldLongerFileWholly)
{
    // A hidden file is the case where the old writer kept the tail of the old file.
    const QString path = PathOf(QStringLiteral(".hidden.xls"));
    {
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write(QByteArray(1000, 'Z'));
    }
    {
        ExcelFile sheet;
        // Creating truncates: the 1000 old bytes are gone and only BOF and EOF remain.
        ASSERT_EQ(sheet.CreateFile(path), 0);
        ASSERT_EQ(sheet.CloseFile(), 0);
    }
    EXPECT_EQ(ReadAll(path), Bof + Eof);
}

TEST_F(ExcelFileTest, ReadOnlyFileGives75AndStaysAsItWas)
{
    const QString path = PathOf(QStringLiteral("locked.xls"));
    {
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("keep");
    }
    // Only read permission is left, so opening the file for writing fails.
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadUser);
    ExcelFile sheet;
    // Creation fails with 75; later calls find no open file and return 52, and the old content is
    // kept.
    EXPECT_EQ(sheet.CreateFile(path), 75);
    EXPECT_EQ(sheet.SetHeader(QStringLiteral("x")), 52);
    EXPECT_EQ(sheet.CloseFile(), 52);
    EXPECT_EQ(ReadAll(path), QByteArray("keep"));
}

TEST_F(ExcelFileTest, ReleaseEndsAnOpenFileWithOneEofRecord)
{
    const QString closed = PathOf(QStringLiteral("closed.xls"));
    const QString dropped = PathOf(QStringLiteral("dropped.xls"));
    {
        ExcelFile sheet;
        // This sheet is closed explicitly, so its destruction must add no second EOF; the next one
        // is dropped while open, and its destructor writes the EOF after the header record.
        sheet.CreateFile(closed);
        sheet.CloseFile();
        EXPECT_FALSE(sheet.IsOpen());
        EXPECT_EQ(sheet.SetFooter(QStringLiteral("late")), 52);
    }
    {
        ExcelFile sheet;
        sheet.CreateFile(dropped);
        sheet.SetHeader(QString());
    }
    EXPECT_EQ(ReadAll(closed), Bof + Eof);
    EXPECT_EQ(ReadAll(dropped), Bof + Hex("14 00 01 00 00") + Eof);
}

TEST_F(ExcelFileTest, FailedWritesAreReported)
{
    if (!QFile::exists(QStringLiteral("/dev/full")))
        GTEST_SKIP() << "no full device";
    ExcelFile sheet;
    ASSERT_EQ(sheet.CreateFile(QStringLiteral("/dev/full")), 0);  // the write is buffered
    sheet.WriteValue(2, 0, 0, 0, 1, 1, QStringLiteral("lost"));
    // The loss shows up when the buffer is flushed at close, as 61, and FirstFailure keeps that
    // first status.
    EXPECT_EQ(sheet.CloseFile(), 61);
    EXPECT_EQ(sheet.FirstFailure(), 61);
}

// A drive that fills in the middle of the buffered records cuts the last write short; that is
// a full drive too, not a failed one.
TEST_F(ExcelFileTest, ADriveThatFillsDuringTheWritesIsFull)
{
    ExcelFile sheet;
    // Each label record here is 4 + 8 + 21 = 33 bytes, so the 400 of them, 13200 bytes, run far
    // past the 3000 given to FileSizeLimit in the middle of a buffered write.
    const FileSizeLimit roomLeft(3000);
    ASSERT_EQ(sheet.CreateFile(PathOf(QStringLiteral("filled.xls"))), 0);
    for (int row = 0; row < 400; ++row)
        sheet.WriteValue(2, 0, 0, 0, row + 1, 1, QStringLiteral("a text of some length"));
    sheet.CloseFile();
    // The last write is cut short rather than refused, and the status is still 61, the same as for
    // a full device.
    EXPECT_EQ(sheet.FirstFailure(), 61);
}

}  // namespace

// A worksheet of a locale whose code page is not the Western one names its page right after its
// BOF, so that a spreadsheet program reads its labels alike in every locale; its labels are that
// page's bytes, and a label cut to 255 bytes keeps only whole double-byte characters.
TEST_F(ExcelFileTest, AWorksheetInAnotherCodePageNamesItAndHoldsItsLetters)
{
    struct Case { const char* locale; QByteArray codePageRecord; QString label; QByteArray labelBytes; };
    // 42 00 is the CODEPAGE record with two bytes of data: 04E2 is 1250 for Polish and 03A4 is 932
    // for Japanese, while the French locale writes no such record.
    const Case cases[] = {
        {"pl_PL", Hex("42 00 02 00 E2 04"), QStringLiteral("\u0141\u00f3d\u017a"), "\xA3\xF3" "d\x9F"},
        {"ja_JP", Hex("42 00 02 00 A4 03"), QStringLiteral("\u73fe\u91d1"), "\x8C\xBB\x8B\xE0"},
        {"fr_FR", QByteArray(), QStringLiteral("Cr\u00e9ances"), "Cr\xE9" "ances"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locale);
        // The locale is set before the file is created, and the writer takes its code page from
        // it.
        LocaleInfo::FromLocale(QLocale(QString::fromLatin1(c.locale)));
        const QByteArray records = RecordsOf([&](ExcelFile& sheet) {
            return sheet.WriteValue(2, 0, 0, 0, 1, 1, c.label);
        });
        EXPECT_TRUE(records.startsWith(c.codePageRecord));
        // A label ends with its length byte followed by the page's bytes.
        EXPECT_TRUE(records.endsWith(char(c.labelBytes.size()) + c.labelBytes));
    }
    // 200 double-byte characters are 400 bytes; cutting at 255 would split the 128th, so 127
    // characters, 254 bytes, are kept.
    LocaleInfo::FromLocale(QLocale(QStringLiteral("ja_JP")));
    const QByteArray records = RecordsOf([](ExcelFile& sheet) {
        return sheet.WriteValue(2, 0, 0, 0, 1, 1, QString(200, QChar(0x73fe)));
    });
    EXPECT_TRUE(records.endsWith(char(254) + QByteArray("\x8C\xBB").repeated(127)));
}
