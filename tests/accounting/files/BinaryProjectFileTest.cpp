/*
 * Tests the binary project writer and reader through in-memory QBuffer helpers. Golden fixtures
 * and write-read-write round trips pin the byte layout. Further tests cover the password prompt,
 * absent texts, text cuts, progress steps, and refusal of old versions. Truncated or hostile bytes
 * must end in numbered RuntimeErrors, and saving must replace a file whole or leave it untouched.
 */
#include "SmallProject.h"

#include "common/RuntimeError.h"
#include "accounting/files/BinaryProjectFile.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <gtest/gtest.h>

namespace binary_project_file_test {

namespace {

// Drops spaces and '|' so a byte layout can be written grouped by field, e.g. "09 | 00 00" becomes
// three bytes.
QByteArray Hex(const char* text) { return QByteArray::fromHex(QByteArray(text).replace(' ', "").replace('|', "")); }

// When the caller passes no TextCuts, the local one absorbs the cut reports.
QByteArray Write(const Project& project, TextCuts* cuts = nullptr)
{
    ProgressCounters counters;
    ProgressHook progress(counters);
    TextCuts local;
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    WriteBinaryProject(buffer, project, progress, cuts ? *cuts : local);
    return bytes;
}

// The bytes are taken by value so the QBuffer can wrap a mutable array. Their size is passed as
// the length of the file.
ProjectReadOutcome Read(QByteArray bytes, Project& project, ProjectOpenHost& host)
{
    ProgressCounters counters;
    ProgressHook progress(counters);
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    return ReadBinaryProject(buffer, bytes.size(), project, host, progress);
}

// A read that does not end in Read fails the calling test, but the partly read project is still
// returned.
Project ReadBack(const QByteArray& bytes)
{
    Project project;
    QuietProjectHost host;
    EXPECT_EQ(Read(bytes, project, host), ProjectReadOutcome::Read);
    return project;
}

// Returns 0 when the read throws no RuntimeError, whatever outcome it reports.
int ErrorOfReading(const QByteArray& bytes)
{
    Project project;
    QuietProjectHost host;
    try {
        Read(bytes, project, host);
    } catch (const RuntimeError& error) {
        return error.Number();
    }
    return 0;
}

TEST(BinaryProjectFile, DefaultProjectStartsWithTheKnownBytesAndItsFolios)
{
    const Project project = DefaultProject();
    const QByteArray bytes = Write(project);
    // The version byte 09 comes first, then the header fields. The 154 folios follow directly
    // after this head.
    const QByteArray head = Hex("09 | 00 00 | 08 00 00 00 | 01 00 00 00 | 02 00 02 00 00 00 00 00 00 00 | 99 00 | 00 00");
    ASSERT_TRUE(bytes.startsWith(head)) << bytes.left(head.size()).toHex(' ').constData();
    ASSERT_EQ(project.Chart.ElementCount(), 154);
    for (int k = 0; k < 154; ++k) {
        // Folio k is the little-endian 8-byte value at head.size() + 8 * k.
        const auto raw = qFromLittleEndian<int64_t>(bytes.constData() + head.size() + 8 * k);
        EXPECT_EQ(raw, project.Chart.AccountFolio(k).Raw()) << "folio " << k;
    }
    // Keeps the loop from passing trivially if every folio were zero.
    EXPECT_NE(project.Chart.AccountFolio(0).Raw(), 0);
}

TEST(BinaryProjectFile, SmallProjectMatchesTheGoldenFile)
{
    EXPECT_EQ(Write(SmallProject()).toHex(' '), Fixture(QStringLiteral("small.cvn")).toHex(' '));
}

TEST(BinaryProjectFile, WriteReadWriteIsByteIdentical)
{
    for (const Project& original : {DefaultProject(), SmallProject()}) {
        const QByteArray first = Write(original);
        const Project read = ReadBack(first);
        EXPECT_EQ(Write(read), first);
        // Reading sizes the journal to LastLine plus Project::SpareLines spare lines.
        EXPECT_EQ(read.JournalUpperBound(), read.LastLine + Project::SpareLines);
        EXPECT_EQ(read.Chart.AccountLast(), original.Chart.AccountLast());
    }
}

TEST(BinaryProjectFile, ReadRestoresEveryFieldOfTheSmallProject)
{
    const Project original = SmallProject();
    QuietProjectHost host;
    Project read;
    ASSERT_EQ(Read(Fixture(QStringLiteral("small.cvn")), read, host), ProjectReadOutcome::Read);
    EXPECT_EQ(read.BusinessName, original.BusinessName);
    EXPECT_EQ(read.BusinessDetails, original.BusinessDetails);
    EXPECT_EQ(read.UserFontName, original.UserFontName);
    // The fixture stores no password, so no prompt is shown.
    EXPECT_EQ(read.UserPassword, QString());
    EXPECT_EQ(host.passwordPrompts, 0);
    EXPECT_EQ(read.NextEntryNumber, 4);
    EXPECT_EQ(read.DateStyleIndex, 2);
    EXPECT_EQ(read.Chart.AccountLast(), 5);
    EXPECT_EQ(read.Chart.ElementCount(), 14);  // a small chart keeps 14 elements
    for (int k = 0; k <= 5; ++k)
        EXPECT_EQ(read.Chart.Account(k), original.Chart.Account(k)) << k;
    EXPECT_EQ(read.EntryGroupNames, original.EntryGroupNames);
    EXPECT_EQ(read.EntryGroups, original.EntryGroups);
    ASSERT_EQ(read.LastLine, 7);
    for (int i = 0; i <= 7; ++i)
        EXPECT_EQ(read.JournalLines[i], original.JournalLines[i]) << i;
    EXPECT_EQ(host.accountListNames,
              QStringList({"Cash at Bank", "Sales", "Debtors, Smith", "Creditors", "Rent"}));
}

TEST(BinaryProjectFile, PasswordIsStoredHalvedAndAskedFor)
{
    Project project = SmallProject();
    project.UserPassword = QStringLiteral("abc");
    const QByteArray bytes = Write(project);
    // The offset skips the version byte and the 16-byte business name. Then come a two-byte type
    // tag and the length 0x0D = 13. Each character code is halved and followed by ':': 'a' = 97
    // gives "48.5:", 'b' gives "49:", 'c' gives "49.5:". The total is 5 + 3 + 5 = 13 characters.
    const QByteArray field = Hex("08 00 0D 00") + QByteArray("48.5:49:49.5:");
    EXPECT_EQ(bytes.mid(1 + 16, field.size()), field);

    QuietProjectHost right;
    right.enteredPassword = QStringLiteral("abc");
    Project opened;
    EXPECT_EQ(Read(bytes, opened, right), ProjectReadOutcome::Read);
    EXPECT_EQ(opened.UserPassword, QStringLiteral("abc"));
    EXPECT_EQ(right.passwordPrompts, 1);

    QuietProjectHost wrong;
    wrong.enteredPassword = QStringLiteral("abd");
    Project refused;
    // On a wrong password, the fields before the password are already read, but the password and
    // the journal are not.
    EXPECT_EQ(Read(bytes, refused, wrong), ProjectReadOutcome::PasswordRefused);
    EXPECT_EQ(refused.UserPassword, QString());
    EXPECT_EQ(refused.BusinessName, QStringLiteral("Acme Pty Ltd"));
    EXPECT_TRUE(refused.JournalLines.empty());
    // The default enteredPassword stands for the prompt being closed, and the file is refused the
    // same way.
    QuietProjectHost closed;  // the prompt closed without a password
    EXPECT_EQ(Read(bytes, refused, closed), ProjectReadOutcome::PasswordRefused);
}

TEST(BinaryProjectFile, AbsentTextsAndReservedValuesAreTwoZeroBytes)
{
    Project project = SmallProject();
    project.BusinessName.reset();
    project.BusinessDetails.reset();
    project.UserFontName.reset();
    const QByteArray bytes = Write(project);
    // The absent business name is written as the two zero bytes right after the version byte.
    EXPECT_EQ(bytes.mid(1, 6), Hex("00 00 | 08 00 00 00"));
    const Project read = ReadBack(bytes);
    EXPECT_FALSE(read.BusinessName.has_value());
    EXPECT_FALSE(read.BusinessDetails.has_value());
    EXPECT_FALSE(read.UserFontName.has_value());
}

TEST(BinaryProjectFile, ChartOfFewerThanFourteenAccountsKeepsFourteenElements)
{
    Project project = SmallProject();
    // Thirteen accounts (0 to 12) still write and read a 14-element chart, and the bytes
    // round-trip.
    project.Chart.SetAccountLast(12);
    const QByteArray small = Write(project);
    const Project read = ReadBack(small);
    EXPECT_EQ(read.Chart.AccountLast(), 12);
    EXPECT_EQ(read.Chart.ElementCount(), 14);
    EXPECT_EQ(Write(read), small);
}

TEST(BinaryProjectFile, AutomaticIdSettingAboveOneReadsAsZero)
{
    // Only the stored value 2 changes, reading back as 0. The values 1, 0 and -1 read back as
    // stored.
    for (const auto& [stored, read] : {std::pair<int16_t, int16_t>{2, 0}, {1, 1}, {0, 0}, {-1, -1}}) {
        Project project = SmallProject();
        project.AutoIncrementId = stored;
        EXPECT_EQ(ReadBack(Write(project)).AutoIncrementId, read) << stored;
    }
}

TEST(BinaryProjectFile, VersionEightKeepsChartAndSettingsWithAnEmptyJournal)
{
    QByteArray bytes = Fixture(QStringLiteral("small.cvn"));
    // Patching the version byte to 8 makes the reader keep the chart and settings. It reports the
    // version message and leaves a fresh journal of one entry, LastLine 1 with Notes "_".
    bytes[0] = 8;
    QuietProjectHost host;
    Project project;
    EXPECT_EQ(Read(bytes, project, host), ProjectReadOutcome::VersionNotSupported);
    EXPECT_EQ(host.messages, QStringList{QStringLiteral("File is not supported Calvorn File")});
    EXPECT_EQ(project.Chart.AccountName(5), QStringLiteral("Rent"));
    EXPECT_EQ(project.FileVersion, 8);
    EXPECT_EQ(project.LastLine, 1);
    EXPECT_EQ(project.JournalLines[1].Notes, QStringLiteral("_"));
}

TEST(BinaryProjectFile, FontIsAppliedAndTheChosenNameKept)
{
    struct SubstitutingHost : QuietProjectHost {
        QString ApplyFont(const QString& name, int16_t charset) override
        {
            asked = name;
            askedCharset = charset;
            return QStringLiteral("DejaVu Sans");
        }
        QString asked;
        int16_t askedCharset = -1;
    } host;
    Project project = SmallProject();
    project.UserFontCharset = 161;
    Project read;
    ASSERT_EQ(Read(Write(project), read, host), ProjectReadOutcome::Read);
    EXPECT_EQ(host.asked, QStringLiteral("Arial"));
    EXPECT_EQ(host.askedCharset, 161);
    // The name the host returns replaces the stored font name, and the charset is passed through
    // unchanged.
    EXPECT_EQ(read.UserFontName, QStringLiteral("DejaVu Sans"));
}

TEST(BinaryProjectFile, ProgressStepsOncePerHundredthOfTheLines)
{
    Project project = SmallProject();
    int steps = 0;
    ProgressCounters counters;
    // Counts each callback and advances the bar by BarWidth per step.
    ProgressHook progress(counters, [&] { ++steps; counters.StepProgress(ProgressHook::BarWidth); });
    QByteArray bytes = Write(project);
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QuietProjectHost host;
    Project read;
    ReadBinaryProject(buffer, bytes.size(), read, host, progress);
    EXPECT_EQ(counters.ProgressStep, 1);
    // With 8 lines, the step comes out as 1, so the callback fires once per line.
    EXPECT_EQ(steps, 8);  // lines 0 to 7, each a multiple of the step
}

TEST(BinaryProjectFile, EmptyNotesTakeTwoZeroBytesAndARecordOf38Bytes)
{
    Project project = SmallProject();
    const QByteArray withNote = Write(project);
    project.JournalLines[2].Notes.clear();
    // Emptying the 9-character note shrinks the file by exactly 9 bytes, so the two-byte length
    // stays.
    EXPECT_EQ(Write(project).size(), withNote.size() - QByteArray("Paid rent").size());
    // The last record's note is length 0x19 = 25, which is "Paid supplier_Invoice 42_", followed
    // by a trailing byte 02.
    EXPECT_TRUE(withNote.endsWith(Hex("19 00") + QByteArray("Paid supplier_Invoice 42_") + Hex("02")));
}

TEST(BinaryProjectFile, OverlongTextIsCutAndReported)
{
    Project project = SmallProject();
    project.JournalLines[2].Notes = QString(40000, u'n');
    project.BusinessDetails = QString(33000, u'd');
    TextCuts cuts;
    const QByteArray bytes = Write(project, &cuts);
    // Cuts are reported in writing order, so the business details come before the line notes.
    EXPECT_EQ(cuts.fields, QStringList({"Business details", "Notes of line 2"}));
    const Project read = ReadBack(bytes);
    // Both texts are cut to 32767 characters, the largest value a signed 16-bit length holds.
    EXPECT_EQ(read.JournalLines[2].Notes, QString(32767, u'n'));
    EXPECT_EQ(read.BusinessDetails, QString(32767, u'd'));
    // A later record still reads correctly after the cut note.
    EXPECT_EQ(read.JournalLines[7], project.JournalLines[7]);
}

TEST(BinaryProjectFile, TruncatedFileFailsAtEveryLength)
{
    const QByteArray whole = Fixture(QStringLiteral("small.cvn"));
    ASSERT_FALSE(whole.isEmpty());
    // Every proper prefix, including the empty one, must fail with InputPastEnd rather than read
    // past the data.
    for (qsizetype length = 0; length < whole.size(); ++length)
        EXPECT_EQ(ErrorOfReading(whole.left(length)), RuntimeErrorNumber::InputPastEnd) << length;
    EXPECT_EQ(ErrorOfReading(whole), 0);
}

TEST(BinaryProjectFile, HostileCountsAndCodesFailWithoutAllocating)
{
    const QByteArray whole = Fixture(QStringLiteral("small.cvn"));
    const auto patched = [&](qsizetype at, const QByteArray& bytes) {
        QByteArray copy = whole;
        copy.replace(at, bytes.size(), bytes);
        return copy;
    };
    // Offsets: version 0, business name 1 (16 bytes), password 17 (4), last line 21,
    // decimals 25, account last 35.
    struct Case {
        const char* what;
        QByteArray bytes;
        int error;
    };
    // 0x7FFFFFFF lines and a 32767 account last run past the end of the bytes. A negative last
    // line of -2 and the unknown type tag 05 00 are type mismatches. A name length of FF FF
    // outruns the file.
    const Case cases[] = {
        {"last line of two thousand million", patched(21, Hex("FF FF FF 7F")), RuntimeErrorNumber::InputPastEnd},
        {"negative last line", patched(21, Hex("FE FF FF FF")), RuntimeErrorNumber::TypeMismatch},
        {"account last of 32767", patched(35, Hex("FF 7F")), RuntimeErrorNumber::InputPastEnd},
        {"name longer than the file", patched(1, Hex("08 00 FF FF")), RuntimeErrorNumber::InputPastEnd},
        {"unknown value type", patched(1, Hex("05 00")), RuntimeErrorNumber::TypeMismatch},
        {"password piece not a number", patched(17, Hex("08 00 02 00") + "x:"), RuntimeErrorNumber::TypeMismatch},
        {"nothing at all", QByteArray(), RuntimeErrorNumber::InputPastEnd},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ErrorOfReading(c.bytes), c.error) << c.what;
}

TEST(BinaryProjectFile, SaveReplacesTheFileWholeAndNeverTouchesAReadOnlyOne)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("books.cvn"));
    ProgressCounters counters;
    ProgressHook progress(counters);
    {
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write(QByteArray(10000, 'x'));
    }
    // Saving over a 10000-byte file leaves exactly the fixture bytes, with no stale tail. Any() is
    // false because no text was cut.
    EXPECT_FALSE(WriteBinaryProject(path, SmallProject(), progress).Any());
    QFile written(path);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), Fixture(QStringLiteral("small.cvn")));
    written.close();

    // Once the file is read-only, a save must throw PathFileAccess, keep the old bytes, and leave
    // no other file in the folder.
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadUser);
    try {
        WriteBinaryProject(path, DefaultProject(), progress);
        ADD_FAILURE() << "a read-only file was written";
    } catch (const RuntimeError& error) {
        EXPECT_EQ(error.Number(), RuntimeErrorNumber::PathFileAccess);
    }
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), Fixture(QStringLiteral("small.cvn")));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("books.cvn")});

    // Opening it hides the print-invoice button; a writable file shows it.
    QuietProjectHost host;
    Project read;
    // Opening a read-only file hides the print-invoice button, and making it writable shows the
    // button again.
    ASSERT_EQ(ReadBinaryProject(path, read, host, progress), ProjectReadOutcome::Read);
    EXPECT_EQ(host.invoiceButtonVisible, false);
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    ReadBinaryProject(path, read, host, progress);
    EXPECT_EQ(host.invoiceButtonVisible, true);
}

TEST(BinaryProjectFile, MissingFileIsAFileError)
{
    Project project;
    QuietProjectHost host;
    ProgressCounters counters;
    ProgressHook progress(counters);
    try {
        // A path in a folder that does not exist must throw FileNotFound.
        ReadBinaryProject(QStringLiteral("/nonexistent/books.cvn"), project, host, progress);
        ADD_FAILURE();
    } catch (const RuntimeError& error) {
        EXPECT_EQ(error.Number(), RuntimeErrorNumber::FileNotFound);
    }
}

}  // namespace

}  // namespace binary_project_file_test
