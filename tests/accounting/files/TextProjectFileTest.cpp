#include "SmallProject.h"

#include "common/RuntimeError.h"
#include "accounting/files/TextProjectFile.h"
#include "platform/DateStyles.h"

#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <random>

namespace text_project_file_test {

namespace {

QByteArray Write(const Project& project)
{
    ProgressCounters counters;
    ProgressHook progress(counters);
    return TextProjectBytes(project, SmallProjectCaption, progress);
}

// What an open hands the reader: the current project after NewStart.
Project Target()
{
    Project project = SmallProject();
    project.Chart.Clear(14);
    project.NewStart();
    return project;
}

ProjectReadOutcome Read(const QByteArray& bytes, Project& project, QuietProjectHost& host)
{
    ProgressCounters counters;
    ProgressHook progress(counters);
    return ReadTextProject(bytes, project, SmallProjectLocale(), host, progress);
}

Project ReadBack(const QByteArray& bytes, QuietProjectHost* hostOut = nullptr)
{
    QuietProjectHost host;
    Project project = Target();
    EXPECT_EQ(Read(bytes, project, host), ProjectReadOutcome::Read);
    if (hostOut)
        *hostOut = host;
    return project;
}

// A text file with the usual sections around the given account and entry lines.
QByteArray TextFile(const QStringList& accounts, const QStringList& entries, const QString& business = "B")
{
    const QString sep(80, u'-');
    QStringList lines{"mCalvorn V9.41 : ", sep, business, sep, "1-Current Asset", sep};
    lines << accounts << sep << "ID,Date,Account,Debit,Credit,Details" << sep << entries << sep;
    return (lines.join("\r\n") + "\r\n").toLatin1();
}

struct Summary {
    QString id;
    uint8_t side;
    QString amount;
    QString notes;
    friend bool operator==(const Summary&, const Summary&) = default;
    friend std::ostream& operator<<(std::ostream& os, const Summary& s)
    {
        return os << s.id.toStdString() << "|" << int(s.side) << "|" << s.amount.toStdString() << "|"
                  << s.notes.toStdString();
    }
};

std::vector<Summary> Lines(const Project& project)
{
    std::vector<Summary> out;
    for (int i = 0; i <= project.LastLine; ++i) {
        const JournalLine& l = project.JournalLines[i];
        out.push_back({l.EntryId.TrimmedText(), l.Side, l.Amount.ToPlainText(), l.Notes});
    }
    return out;
}

TEST(TextProjectFile, SmallProjectMatchesTheGoldenFile)
{
    EXPECT_EQ(QString::fromLatin1(Write(SmallProject())), QString::fromLatin1(Fixture("small.txt")));
}

TEST(TextProjectFile, RoundTripRestoresTheProjectLineForLine)
{
    const Project original = SmallProject();
    QuietProjectHost host;
    const Project read = ReadBack(Write(original), &host);

    EXPECT_EQ(read.BusinessName, original.BusinessName);
    // Accounts come back grouped by type, in chart order within a type; free slots stay out.
    const int order[] = {0, 2, 3, 1, 5};
    ASSERT_EQ(read.Chart.AccountLast(), 4);
    for (int k = 0; k <= 4; ++k) {
        EXPECT_EQ(read.Chart.AccountName(k), original.Chart.AccountName(order[k]));
        EXPECT_EQ(read.Chart.AccountFolio(k), original.Chart.AccountFolio(order[k]));
        EXPECT_EQ(read.Chart.AccountType(k), original.Chart.AccountType(order[k]));
        EXPECT_EQ(read.Chart.AccountNote(k), QString());
    }
    EXPECT_EQ(host.accountListNames.size(), 5);

    ASSERT_EQ(read.LastLine, original.LastLine);
    EXPECT_EQ(read.JournalUpperBound(), read.LastLine + Project::SpareLines);
    for (int i = 0; i <= original.LastLine; ++i) {
        const JournalLine& a = original.JournalLines[i];
        const JournalLine& b = read.JournalLines[i];
        SCOPED_TRACE(i);
        EXPECT_EQ(b.EntryId, a.EntryId);
        EXPECT_EQ(b.EntryDate, a.EntryDate);  // day first in the file, month first on the system
        EXPECT_EQ(b.AccountFolio, a.AccountFolio);
        EXPECT_EQ(b.Amount, a.Amount);         // the negative balancing amount included
        EXPECT_EQ(b.Side, a.Side);
        EXPECT_EQ(b.ReconcileState, 0);
    }
    EXPECT_EQ(read.JournalLines[2].Notes, QStringLiteral("Paid rent"));
    EXPECT_EQ(read.JournalLines[5].Notes, QStringLiteral("Sale less deposit"));
    EXPECT_EQ(read.JournalLines[7].Notes, QStringLiteral("Paid supplier"));  // the extended note is not carried
    EXPECT_EQ(read.EntryFirstLine, 8);
    // Settings the file does not carry stay as they were.
    EXPECT_EQ(read.UserFontName, QStringLiteral("Arial"));
    EXPECT_EQ(read.NextEntryNumber, 2);
}

TEST(TextProjectFile, EntryWithoutNotePartStaysItsOwnEntry)
{
    Project project = SmallProject();
    project.JournalLines[2].Notes = QStringLiteral("_only extended");
    const QByteArray bytes = Write(project);
    EXPECT_TRUE(bytes.contains("1,2017-03-05,1020,, 1234.5 ,_\r\n"));
    const Project read = ReadBack(bytes);
    EXPECT_EQ(read.JournalLines[2].Notes, QStringLiteral("_"));
    EXPECT_EQ(read.JournalLines[3].Side, LineSide::Debit);  // entry 2 did not merge into entry 1
    EXPECT_EQ(read.JournalLines[3].EntryId.TrimmedText(), QStringLiteral("2"));
}

// The note part is cut at "_" only after the whole note lost its outer blanks and its
// commas, as in the CSV export; a part that is empty or only blanks would not end the entry.
TEST(TextProjectFile, NotePartIsCutFromTheTrimmedNote)
{
    const struct {
        const char* notes;
        const char* details;
    } cases[] = {
        {"Paid rent _Invoice 9", "Paid rent "},
        {"  Paid, rent_x ", "Paid rent"},
        {" Paid rent  ", "Paid rent"},
        {", _x", "_"},
        {"  _x", "_"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.notes);
        Project project = SmallProject();
        project.JournalLines[2].Notes = QString::fromLatin1(c.notes);
        const QByteArray bytes = Write(project);
        EXPECT_TRUE(bytes.contains("1,2017-03-05,1020,, 1234.5 ," + QByteArray(c.details) + "\r\n"));
        const Project read = ReadBack(bytes);
        EXPECT_EQ(read.JournalLines[2].Notes, QString::fromLatin1(c.details));
        EXPECT_EQ(read.JournalLines[3].EntryId.TrimmedText(), QStringLiteral("2"));  // no merge
    }
}

// Day 0 of the date serials (30 December 1899) is a date like any other, in the project's
// style and in the system's.
TEST(TextProjectFile, TheFirstDayOfTheSerialsReadsBack)
{
    for (const int style : {2, 0, 6}) {
        SCOPED_TRACE(style);
        Project project = SmallProject();
        project.DateStyleIndex = static_cast<int16_t>(style);
        project.JournalLines[6].EntryDate = 0;
        project.JournalLines[7].EntryDate = 0;
        Project target = Target();
        target.DateStyleIndex = project.DateStyleIndex;
        QuietProjectHost host;
        ASSERT_NO_THROW(EXPECT_EQ(Read(Write(project), target, host), ProjectReadOutcome::Read));
        EXPECT_EQ(target.JournalLines[7].EntryDate, 0);
        EXPECT_EQ(target.JournalLines[5].EntryDate, project.JournalLines[5].EntryDate);
    }
}

TEST(TextProjectFile, DatesInTheSystemsStyleKeepTheirCentury)
{
    for (const char* name : {"en_US", "de_DE"}) {
        const LocaleInfo locale = LocaleInfo::FromLocale(QLocale(QString::fromLatin1(name)));
        for (const QDate& day : {QDate(1925, 6, 1), QDate(2045, 12, 31)}) {
            SCOPED_TRACE(std::string(name) + " " + day.toString(Qt::ISODate).toStdString());
            Project project = SmallProject();
            project.DateStyleIndex = 0;
            project.JournalLines[6].EntryDate = *DateSerials::FromDate(day);
            project.JournalLines[7].EntryDate = project.JournalLines[6].EntryDate;
            Project target = Target();
            target.DateStyleIndex = 0;
            QuietProjectHost host;
            ProgressCounters counters;
            ProgressHook progress(counters);
            const QByteArray bytes = TextProjectBytes(project, SmallProjectCaption, progress);
            ASSERT_NO_THROW(EXPECT_EQ(ReadTextProject(bytes, target, locale, host, progress), ProjectReadOutcome::Read));
            EXPECT_EQ(target.JournalLines[7].EntryDate, project.JournalLines[7].EntryDate);
        }
    }
}

LocaleInfo LocaleNamed(const char* name)
{
    return LocaleInfo::FromLocale(QLocale(QString::fromLatin1(name)));
}

// Reads `bytes` into a fresh project whose date style is `style`, under `locale`.
ProjectReadOutcome ReadUnder(const QByteArray& bytes, int style, const LocaleInfo& locale, Project& target,
                             QuietProjectHost& host)
{
    target = Target();
    target.DateStyleIndex = static_cast<int16_t>(style);
    ProgressCounters counters;
    ProgressHook progress(counters);
    return ReadTextProject(bytes, target, locale, host, progress);
}

// A project written in any date style reopens on the same days in a program of the start-up
// style, whatever the system's order: the days of the report, the edges of the date range and
// random days of every century.
TEST(TextProjectFile, EveryStyleReopensOnTheSameDaysUnderEverySystem)
{
    std::vector<DateSerial> days = {*DateSerials::FromDate(QDate(2031, 8, 5)), *DateSerials::FromDate(QDate(1925, 10, 9)),
                                    *DateSerials::FromDate(QDate(1987, 7, 14)), DateSerials::Earliest,
                                    DateSerials::Latest, 0};
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE(seed);
    std::mt19937 random(seed);
    std::uniform_int_distribution<DateSerial> anyDay(DateSerials::Earliest, DateSerials::Latest);
    while (days.size() < 40)
        days.push_back(anyDay(random));

    Project project = SmallProject();
    project.JournalLines.resize(days.size() + Project::SpareLines);
    for (size_t i = 0; i < days.size(); ++i) {
        JournalLine& line = project.JournalLines[i];
        line = JournalLine();
        line.EntryId = QString::number(i);
        line.EntryDate = days[i];
        line.Side = LineSide::Debit;
        line.AccountFolio = Currency::FromWhole(1020);
        line.Notes = QStringLiteral("n");  // each line its own entry: none is moved
    }
    project.LastLine = static_cast<int32_t>(days.size()) - 1;

    const LocaleInfo writer = LocaleNamed("en_US");
    for (int style = 0; style <= 8; ++style) {
        project.DateStyleIndex = static_cast<int16_t>(style);
        ProgressCounters counters;
        ProgressHook progress(counters);
        const QByteArray bytes = TextProjectBytes(project, SmallProjectCaption, progress);
        for (const char* system : {"en_US", "de_DE", "ja_JP"}) {
            SCOPED_TRACE(std::to_string(style) + " " + system);
            QuietProjectHost host;
            Project read;
            ASSERT_EQ(ReadUnder(bytes, 0, LocaleNamed(system), read, host), ProjectReadOutcome::Read) << host.messages.join("").toStdString();
            ASSERT_EQ(read.LastLine, project.LastLine);
            for (size_t i = 0; i < days.size(); ++i)
                EXPECT_EQ(read.JournalLines[i].EntryDate, days[i]) << DateSerials::ToDate(days[i]).toString(Qt::ISODate).toStdString();
        }
    }
}

// Files of earlier versions and files made by hand carry their dates in a style the file does
// not name: a date that fits only one order shows it for the whole file.
TEST(TextProjectFile, EarlierFilesReadInTheOrderTheirDatesShow)
{
    const struct {
        const char* what;
        QStringList dates;
        int style;
        const char* system;
        std::vector<QDate> expected;
    } cases[] = {
        {"day first, read month first", {"05/08/2031", "09/10/1925", "14/07/1987"}, 0, "en_US",
         {QDate(2031, 8, 5), QDate(1925, 10, 9), QDate(1987, 7, 14)}},
        {"month first, read day first", {"08/05/2031", "07/14/1987"}, 2, "de_DE", {QDate(2031, 8, 5), QDate(1987, 7, 14)}},
        {"month first in a month-first style", {"08-05-2031", "07-14-1987"}, 8, "ja_JP", {QDate(2031, 8, 5), QDate(1987, 7, 14)}},
        {"the system's own marks", {"05.08.2031", "14.07.1987"}, 0, "de_DE", {QDate(2031, 8, 5), QDate(1987, 7, 14)}},
        {"two-figure years, in 1930..2029 as ever", {"05/08/29", "14/07/87"}, 5, "en_US",
         {QDate(2029, 8, 5), QDate(1987, 7, 14)}},
        {"day and month alike", {"05/05/2031"}, 0, "en_US", {QDate(2031, 5, 5)}},
        {"year first", {"2031-08-05", "1925-10-09"}, 6, "de_DE", {QDate(2031, 8, 5), QDate(1925, 10, 9)}},
        {"year first in the system's form", {"2031/08/05"}, 0, "ja_JP", {QDate(2031, 8, 5)}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QStringList entries;
        for (const QString& date : c.dates)
            entries << QStringLiteral("1,%1,1020, 1 ,,n").arg(date);
        QuietProjectHost host;
        Project read;
        ASSERT_EQ(ReadUnder(TextFile({"1-1020,Cash"}, entries), c.style, LocaleNamed(c.system), read, host),
                  ProjectReadOutcome::Read)
            << host.messages.join("").toStdString();
        EXPECT_EQ(host.dateOrderQuestions, QStringList());  // the file tells the order itself
        for (size_t i = 0; i < c.expected.size(); ++i)
            EXPECT_EQ(read.JournalLines[i].EntryDate, *DateSerials::FromDate(c.expected[i])) << i;
    }
}

// Every day of these reads both ways in a day/month style: 12 or less, and not the month.
// Their years fit the two-figure styles, which read 1930..2029.
const QDate BothWays[] = {QDate(2017, 3, 5), QDate(1987, 10, 9), QDate(2029, 12, 1), QDate(1931, 2, 11)};

QString IsoDate(DateSerial day)
{
    return DateSerials::ToDate(day).toString(Qt::ISODate);
}

// A file as earlier versions wrote it: each entry's date in the project's style on its system.
QByteArray EarlierFile(int style, const LocaleInfo& system, const std::vector<QDate>& days)
{
    QStringList entries;
    for (const QDate& day : days)
        entries << QStringLiteral("1,%1,1020, 1 ,,n").arg(FormatDateByStyle(*DateSerials::FromDate(day), style, system));
    return TextFile({"1-1020,Cash"}, entries);
}

// The first line of the question on the order, the style's reading first.
QString QuestionOpening(const QString& text, const QDate& asTheStyleReads, const QDate& otherwise)
{
    return QStringLiteral("The date %1 on line 11: %2 or %3?")
        .arg(text, asTheStyleReads.toString(QStringLiteral("d MMMM yyyy")), otherwise.toString(QStringLiteral("d MMMM yyyy")));
}

// Where no date of a file tells the order, as in any file earlier versions wrote of small
// projects or of the first days of months, the user is asked once. The style's order is
// offered first and taken by a host that cannot ask: the days the writer meant when the file
// is read in the style it was written in; the other answer gives the other order; Cancel opens
// nothing.
TEST(TextProjectFile, EarlierFilesWhoseDatesAllReadBothWaysOpenAfterOneQuestion)
{
    std::vector<QDate> days(std::begin(BothWays), std::end(BothWays));
    days.push_back(QDate(2024, 6, 6));  // reads one way only, and tells nothing of the order
    days.push_back(BothWays[0]);
    for (const char* system : {"en_US", "de_DE"}) {
        const LocaleInfo locale = LocaleNamed(system);
        for (int style = 0; style <= 8; ++style) {
            const QByteArray bytes = EarlierFile(style, locale, days);
            for (const DateOrderAnswer answer : {DateOrderAnswer::AsTheStyleReads, DateOrderAnswer::TheOtherOrder}) {
                const bool meant = answer == DateOrderAnswer::AsTheStyleReads;
                SCOPED_TRACE(std::string(system) + " style " + std::to_string(style) + (meant ? " as written" : " other"));
                QuietProjectHost host;
                host.dateOrderAnswer = answer;
                Project read;
                ASSERT_EQ(ReadUnder(bytes, style, locale, read, host), ProjectReadOutcome::Read)
                    << host.messages.join("").toStdString();
                EXPECT_EQ(host.messages, QStringList());
                ASSERT_EQ(host.dateOrderQuestions.size(), 1);
                const QDate swapped(days[0].year(), days[0].day(), days[0].month());
                EXPECT_TRUE(host.dateOrderQuestions[0].startsWith(QuestionOpening(
                    FormatDateByStyle(*DateSerials::FromDate(days[0]), style, locale), days[0], swapped)))
                    << host.dateOrderQuestions[0].toStdString();
                ASSERT_EQ(read.LastLine, static_cast<int32_t>(days.size()) - 1);
                for (size_t i = 0; i < days.size(); ++i) {
                    const QDate expected = meant ? days[i] : QDate(days[i].year(), days[i].day(), days[i].month());
                    EXPECT_EQ(IsoDate(read.JournalLines[i].EntryDate), expected.toString(Qt::ISODate)) << i;
                }
            }
        }
    }
}

// The style in memory may not be the one the file was written in: the question shows both
// readings, so the user can take the one meant rather than having the days swapped silently.
TEST(TextProjectFile, TheQuestionOffersTheRunningStylesOrderFirst)
{
    const struct {
        const char* system;
        const char* text;
        int style;
        QDate first;
        QDate second;
    } cases[] = {
        {"en_US", "5/8/2031", 0, QDate(2031, 5, 8), QDate(2031, 8, 5)},
        {"de_DE", "05.08.2031", 0, QDate(2031, 8, 5), QDate(2031, 5, 8)},
        {"en_US", "05/08/2031", 2, QDate(2031, 8, 5), QDate(2031, 5, 8)},
        {"de_DE", "05.08.2031", 6, QDate(2031, 5, 8), QDate(2031, 8, 5)},
        // A year-first system tells nothing of day and month: day first, as most systems have it.
        {"ja_JP", "05/08/2031", 0, QDate(2031, 8, 5), QDate(2031, 5, 8)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.system) + " " + c.text + " style " + std::to_string(c.style));
        QuietProjectHost host;
        Project read;
        ASSERT_EQ(ReadUnder(TextFile({"1-1020,Cash"}, {QStringLiteral("1,%1,1020, 1 ,,n").arg(QString::fromLatin1(c.text))}),
                            c.style, LocaleNamed(c.system), read, host),
                  ProjectReadOutcome::Read);
        ASSERT_EQ(host.dateOrderQuestions.size(), 1);
        EXPECT_TRUE(host.dateOrderQuestions[0].startsWith(QuestionOpening(QString::fromLatin1(c.text), c.first, c.second)))
            << host.dateOrderQuestions[0].toStdString();
        EXPECT_EQ(IsoDate(read.JournalLines[0].EntryDate), c.first.toString(Qt::ISODate));
    }
}

TEST(TextProjectFile, ACancelledQuestionOnTheOrderTakesNothingOfTheFile)
{
    QuietProjectHost host;
    host.dateOrderAnswer = DateOrderAnswer::Cancel;
    Project read;
    const QByteArray bytes = EarlierFile(0, LocaleNamed("en_US"), {QDate(2031, 5, 8), QDate(1925, 9, 10)});
    EXPECT_EQ(ReadUnder(bytes, 0, LocaleNamed("en_US"), read, host), ProjectReadOutcome::Cancelled);
    EXPECT_EQ(host.dateOrderQuestions.size(), 1);
    EXPECT_EQ(host.messages, QStringList());
    EXPECT_EQ(host.accountListNames, QStringList());
    const Project untouched = Target();
    EXPECT_EQ(read.BusinessName, untouched.BusinessName);
    EXPECT_EQ(read.Chart.AccountLast(), untouched.Chart.AccountLast());
    EXPECT_EQ(read.LastLine, untouched.LastLine);
}

// The golden file as earlier versions wrote it: day first in style 2 on a month-first system.
TEST(TextProjectFile, TheFormerGoldenFileOpensOnItsOwnDays)
{
    QuietProjectHost host;
    Project read = Target();
    ASSERT_EQ(Read(Fixture("small-earlier.txt"), read, host), ProjectReadOutcome::Read);
    ASSERT_EQ(host.dateOrderQuestions.size(), 1);
    EXPECT_TRUE(host.dateOrderQuestions[0].startsWith(
        QStringLiteral("The date 05/03/2017 on line 23: 5 March 2017 or 3 May 2017?")));
    const Project small = SmallProject();
    EXPECT_EQ(Lines(read), Lines(ReadBack(Write(small))));
    ASSERT_EQ(read.LastLine, small.LastLine);
    for (int i = 0; i <= small.LastLine; ++i)
        EXPECT_EQ(read.JournalLines[i].EntryDate, small.JournalLines[i].EntryDate) << i;
}

// The account line is line 7 of these files and the first entry line 11.
TEST(TextProjectFile, DatesThatCannotBePlacedAreRefusedNamingTheLine)
{
    const struct {
        const char* what;
        QStringList dates;
        const char* message;
    } cases[] = {
        {"both orders", {"14/07/1987", "05/08/2031", "07/14/1987"},
         "Cannot load line 13: the date 07/14/1987 puts the month first, while the date 14/07/1987 on line 11 "
         "puts the day first; the dates of a file are all in one order."},
        {"no date", {"2031-01-01", "someday"}, "Cannot load line 12: someday is not a date."},
        {"no such day", {"2031-02-30"}, "Cannot load line 11: 2031-02-30 is not a date."},
        {"the earliest line is named", {"31/02/2031", "05/08/2031"}, "Cannot load line 11: 31/02/2031 is not a date."},
        {"refused, not asked", {"05/08/2031", "someday"}, "Cannot load line 12: someday is not a date."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QStringList entries;
        for (const QString& date : c.dates)
            entries << QStringLiteral("1,%1,1020, 1 ,,n").arg(date);
        for (const int style : {0, 2, 6}) {
            QuietProjectHost host;
            Project read;
            EXPECT_EQ(ReadUnder(TextFile({"1-1020,Cash"}, entries), style, LocaleNamed("en_US"), read, host),
                      ProjectReadOutcome::DateRefused);
            EXPECT_EQ(host.messages, QStringList{QString::fromLatin1(c.message)});
            EXPECT_EQ(host.dateOrderQuestions, QStringList());
            EXPECT_EQ(host.accountListNames, QStringList());  // nothing of the file was taken
        }
    }
}

TEST(TextProjectFile, CommaInAnEntryIdIsDeletedByTheWriter)
{
    Project project = SmallProject();
    for (int i = 6; i <= 7; ++i)
        project.JournalLines[i].EntryId = QStringLiteral("3,a");
    const Project read = ReadBack(Write(project));
    EXPECT_EQ(read.JournalLines[7].EntryId.TrimmedText(), QStringLiteral("3a"));
    EXPECT_EQ(read.JournalLines[7].AccountFolio, project.JournalLines[7].AccountFolio);
}

TEST(TextProjectFile, AmountFieldsSetSideAndAmountWhateverTheSign)
{
    const QStringList entries = {
        "1,2017-03-05,1020,-5 ,,",       // negative debit
        "1,2017-03-05,1020,, 0 ,",       // zero credit
        "1,2017-03-05,1020,,,",          // neither: side 0
        "1,2017-03-05,1020, 7 , 8 ,",    // both: the credit wins
        "1,2017-03-05,1020, 1 ,,x",
    };
    const Project read = ReadBack(TextFile({"1-1020,Cash"}, entries));
    // Ordered within the entry by side before the note line.
    const std::vector<Summary> expected = {
        {"1", 0, "0", ""}, {"1", 1, "-5", ""}, {"1", 2, "0", ""}, {"1", 2, "8", ""}, {"1", 1, "1", "x"}};
    EXPECT_EQ(Lines(read), expected);
}

TEST(TextProjectFile, LastLineOfAnEntryKeepsItsPlaceWhateverItsSide)
{
    const QStringList entries = {"1,2017-03-05,1020,, 5 ,", "1,2017-03-05,1020,, 5 ,",
                                 "1,2017-03-05,1020, 10 ,,Note"};
    const std::vector<Summary> expected = {{"1", 2, "5", ""}, {"1", 2, "5", ""}, {"1", 1, "10", "Note"}};
    EXPECT_EQ(Lines(ReadBack(TextFile({"1-1020,Cash"}, entries))), expected);
}

TEST(TextProjectFile, OnlyALineOfEightyDashesSeparatesSections)
{
    const QString dashes = QStringLiteral("-- Acme --");
    const Project read = ReadBack(TextFile({"1-1020,Cash"}, {"-7,2017-03-05,1020, 1 ,,n"}, dashes));
    EXPECT_EQ(read.BusinessName, dashes);
    EXPECT_EQ(read.JournalLines[0].EntryId.TrimmedText(), QStringLiteral("-7"));
    EXPECT_EQ(read.LastLine, 0);
}

TEST(TextProjectFile, FilesWithoutAccountsOrEntries)
{
    QuietProjectHost host;
    Project noAccounts = Target();
    const int chartBefore = noAccounts.Chart.ElementCount();
    EXPECT_EQ(Read(TextFile({}, {"1,2017-03-05,1020, 1 ,,n"}), noAccounts, host), ProjectReadOutcome::NotTextProject);
    EXPECT_EQ(host.messages, QStringList{"Cannot load a non Calvorn text file..."});
    EXPECT_EQ(noAccounts.Chart.ElementCount(), chartBefore);

    const Project noEntries = ReadBack(TextFile({"1-1020,Cash"}, {}));
    EXPECT_EQ(noEntries.LastLine, 1);
    EXPECT_EQ(noEntries.JournalLines[1].Notes, QStringLiteral("_"));
    EXPECT_EQ(noEntries.Chart.AccountLast(), 0);
}

TEST(TextProjectFile, FirstLineMustBeginWithmCal)
{
    for (const auto& [first, accepted] : {std::pair<const char*, bool>{"mCal", true}, {"mCalendar", true},
                                          {"MCalvorn", false}, {"", false}}) {
        QByteArray bytes = TextFile({"1-1020,Cash"}, {});
        bytes.replace(0, bytes.indexOf('\r'), first);
        QuietProjectHost host;
        Project project = Target();
        EXPECT_EQ(Read(bytes, project, host) == ProjectReadOutcome::Read, accepted) << first;
    }
}

TEST(TextProjectFile, ThirtyOneLinesWithoutANoteStopTheRead)
{
    QStringList entries;
    for (int i = 0; i < 35; ++i)
        entries << QStringLiteral("%1,2017-03-05,1020,%2,%3,").arg(i).arg(i % 2 ? "" : " 1 ").arg(i % 2 ? " 1 " : "");
    QuietProjectHost host;
    const Project read = ReadBack(TextFile({"1-1020,Cash"}, entries), &host);
    EXPECT_EQ(host.messages, QStringList{"Stopping, a compound entry was too big to load..."});
    EXPECT_EQ(read.LastLine, 30);
    EXPECT_EQ(read.JournalLines[30].Notes, QStringLiteral("_"));
    EXPECT_EQ(read.JournalLines[15].Side, LineSide::Debit);  // 16 debits sorted first
    EXPECT_EQ(read.JournalLines[16].Side, LineSide::Credit);
}

TEST(TextProjectFile, MalformedLinesAreFileErrors)
{
    struct Case {
        const char* what;
        QStringList accounts;
        QStringList entries;
        int error;
    };
    const Case cases[] = {
        {"type digit 0", {"0-1020,Cash"}, {}, RuntimeErrorNumber::Overflow},
        {"account without comma", {"1-1020 Cash"}, {}, RuntimeErrorNumber::TypeMismatch},
        {"five fields", {"1-1020,Cash"}, {"1,2017-03-05,1020, 1 ,"}, RuntimeErrorNumber::TypeMismatch},
        {"amount out of range", {"1-1020,Cash"}, {"1,2017-03-05,1020, 99999999999999999999 ,,n"}, RuntimeErrorNumber::Overflow},
        {"folio out of range", {"1-1020,Cash"}, {"1,2017-03-05,99999999999999999999,1,,n"}, RuntimeErrorNumber::Overflow},
        // Past what any whole number type holds: refused before it is converted.
        {"account folio of forty figures", {"1-" + QString(40, u'9') + ",Cash"}, {}, RuntimeErrorNumber::Overflow},
        {"account folio of 35 figures, negative", {"1--" + QString(35, u'9') + ",Cash"}, {}, RuntimeErrorNumber::Overflow},
        {"entry folio of forty figures", {"1-1020,Cash"}, {"1,2017-03-05," + QString(40, u'9') + ",1,,n"},
         RuntimeErrorNumber::Overflow},
    };
    for (const Case& c : cases) {
        QuietProjectHost host;
        Project project = Target();
        int error = 0;
        try {
            Read(TextFile(c.accounts, c.entries), project, host);
        } catch (const RuntimeError& e) {
            error = e.Number();
        }
        EXPECT_EQ(error, c.error) << c.what;
    }
}

TEST(TextProjectFile, SaveGoesThroughATemporaryFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("books.txt");
    ProgressCounters counters;
    ProgressHook progress(counters);
    WriteTextProject(path, SmallProject(), SmallProjectCaption, progress);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), Fixture("small.txt"));
    file.close();
    QFile::setPermissions(path, QFileDevice::ReadOwner);
    EXPECT_THROW(WriteTextProject(path, Project(), {}, progress), RuntimeError);
    QuietProjectHost host;
    Project project = Target();
    EXPECT_EQ(ReadTextProject(path, project, SmallProjectLocale(), host, progress), ProjectReadOutcome::Read);
    EXPECT_EQ(project.LastLine, 7);
}

}  // namespace

}  // namespace text_project_file_test
