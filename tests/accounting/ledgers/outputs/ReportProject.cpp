/*
 * Builds the data that the output tests share. It makes a small project of ten accounts and six
 * entries in March 2017, a copy of it with very large amounts, a locale, and the report dates. It
 * also has helpers that compare output bytes with golden fixture files, run a page through
 * Python's HTML parser in a python3 process, and read an RTF document back through unrtf and then
 * that same parser. A last helper finds the first right-aligned worksheet text that its column
 * would cut. HtmlParsed and RtfReadBack start external programs, and they report failure as "ERROR
 * ..." text or as an empty string.
 */
#include "ReportProject.h"

#include "platform/CodePage.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

namespace {

// FromDate's result is dereferenced unchecked, so every day passed in must be a valid March 2017
// date.
DateSerial March(int day) { return *DateSerials::FromDate(QDate(2017, 3, day)); }

// The ID is padded with spaces to 14 characters. The folio and amount texts are parsed from
// Latin-1 and dereferenced, so they must parse. In the project below, side 1 is a debit and side 2
// a credit.
JournalLine Line(const QString& id, int day, uint8_t side, const char* folio, const char* amount,
                 const QString& notes = {})
{
    JournalLine line;
    line.EntryId = id.leftJustified(14, u' ');
    line.EntryDate = March(day);
    line.Side = side;
    line.AccountFolio = *Currency::Parse(QString::fromLatin1(folio));
    line.Amount = *Currency::Parse(QString::fromLatin1(amount));
    line.Notes = notes;
    return line;
}

void Account(Project& p, int k, const char* folio, const QString& name, uint8_t type,
             const QString& details = {})
{
    // The fourth field of ChartAccount is left empty. Details default to empty, so only Bank gets
    // a holder's address.
    p.Chart.SetAccount(k, ChartAccount{name, *Currency::Parse(QString::fromLatin1(folio)), type, {}, details});
}

}  // namespace

Project ReportProject()
{
    Project p;
    p.BusinessName = QStringLiteral("Caf\u00e9 Dupont");
    p.BusinessDetails = QStringLiteral("12 Rue Haute\r\nLyon");
    p.DecimalsJournals = 2;
    p.DecimalsTAccounts = 2;
    p.DecimalsTrialBalance = 2;
    p.DecimalsIncomeStatement = 2;
    p.DecimalsBalanceSheet = 2;
    p.DateStyleIndex = 2;
    p.UserFontName = QStringLiteral("Arial");

    // Clear(11) gives eleven slots, 0 to 10.
    p.Chart.Clear(11);
    p.Chart.SetAccountLast(10);
    Account(p, 0, "1000", QStringLiteral("Bank"), 0, QStringLiteral("J. Martin\r\n1 Quai Sud"));
    Account(p, 1, "1020", QStringLiteral("D\u00e9biteurs"), 0);
    Account(p, 2, "1020.1", QStringLiteral("D\u00e9biteurs M\u00fcller"), 0);
    Account(p, 3, "2000", QStringLiteral("Cr\u00e9anciers"), 1);
    Account(p, 4, "1500", QStringLiteral("Equipment"), 2);
    Account(p, 5, "2500", QStringLiteral("Loan"), 3);
    Account(p, 6, "3000", QStringLiteral("Capital"), 7);
    Account(p, 7, "4000", QStringLiteral("Sales"), 5);
    Account(p, 8, "5000", QStringLiteral("Purchases"), 4);
    Account(p, 9, "6100", QStringLiteral("Rent"), 6);
    // slot 10 stays free

    p.JournalLines = {
        Line("1", 1, 1, "1000", "10000"),
        Line("1", 1, 2, "3000", "10000", QStringLiteral("Opening capital_")),
        Line("A,2", 5, 1, "1500", "3000"),
        Line("A,2", 5, 1, "5000", "1234.5"),
        Line("A,2", 5, 2, "2500", "2000"),
        Line("A,2", 5, 2, "1000", "2234.5", QStringLiteral("Stock, and tools_Delivery note 7")),
        Line("3", 10, 1, "1020.1", "1500.75"),
        Line("3", 10, 2, "4000", "1500.75", QStringLiteral("Invoice M\u00fcller_")),
        Line("4", 15, 1, "6100", "500"),
        Line("4", 15, 2, "1000", "500", QStringLiteral("Rent March_")),
        Line("5", 20, 1, "1000", "0.5"),
        Line("5", 20, 2, "2000", "0.5", QStringLiteral("_")),
        JournalLine(),
    };
    // LastLine is the index of the last real line, 11. The default JournalLine after it at index
    // 12 lies beyond the project's lines.
    p.LastLine = 11;
    return p;
}

Project HugeReportProject()
{
    Project p = ReportProject();
    const Currency huge = *Currency::Parse(u"450000000000000");
    for (const size_t line : {0, 1, 6, 7})
        p.JournalLines[line].Amount = huge;
    return p;
}

std::string AmountCutInWorksheet(const WorksheetPlan& plan)
{
    for (const WorksheetCell& cell : plan.cells) {
        // Only right-aligned cells with text are checked, which are the amounts.
        if (cell.alignment != CellAlign::Right || cell.text.isEmpty())
            continue;
        int width = 0;
        // A column missing from plan.columns leaves width at 0, so any text in it counts as cut.
        // If a column appears twice, its last entry wins.
        for (const WorksheetColumn& column : plan.columns)
            if (column.column == cell.column)
                width = column.width;
        // The test is <= rather than <, so a character must be left over. A 21-character amount
        // needs a width of at least 22.
        if (width <= cell.text.size())
            return QStringLiteral("\"%1\" in row %2, column %3 of %4 characters")
                .arg(cell.text)
                .arg(cell.row)
                .arg(cell.column)
                .arg(width)
                .toStdString();
    }
    return {};
}

OutputLocale ReportLocale()
{
    OutputLocale locale;
    locale.system = LocaleInfo::MonthFirst();
    locale.numbers = NumberStyle{u'.', u',', true};
    locale.language = QLocale(QLocale::English, QLocale::UnitedKingdom);
    locale.twipsPerPixel = 15.0;
    locale.today = *DateSerials::FromDate(QDate(2017, 4, 3));
    return locale;
}

DateSerial ReportDate() { return March(31); }
DateSerial ReportStartDate() { return March(1); }

QByteArray GoldenBytes(const QString& name)
{
    QFile file(QStringLiteral(SUITE_FIXTURES "/outputs/") + name);
    // A missing or unreadable fixture reads as empty bytes, which differ from any non-empty
    // output.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString GoldenDifference(const QString& name, const QByteArray& bytes)
{
    // In update mode the fixture is written and the comparison is skipped, so the test passes
    // unless the write fails.
    if (qEnvironmentVariableIntValue("SUITE_UPDATE_GOLDEN") == 1) {
        QDir().mkpath(QStringLiteral(SUITE_FIXTURES "/outputs"));
        QFile file(QStringLiteral(SUITE_FIXTURES "/outputs/") + name);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            return QStringLiteral("cannot write ") + name;
        return {};
    }
    const QByteArray golden = GoldenBytes(name);
    if (golden == bytes)
        return {};
    // The scan stops at the first differing byte. When one side is a prefix of the other, it stops
    // at the shorter length.
    qsizetype at = 0;
    while (at < golden.size() && at < bytes.size() && golden[at] == bytes[at])
        ++at;
    // The message shows up to 60 bytes starting 20 before the difference. Bytes are
    // percent-encoded except letters, digits and the listed punctuation, so control and non-ASCII
    // bytes stay readable.
    return QStringLiteral("%1 differs at byte %2: golden ...%3... got ...%4...")
        .arg(name)
        .arg(at)
        .arg(QString::fromLatin1(golden.mid(qMax<qsizetype>(0, at - 20), 60).toPercentEncoding(" ,<>/\"=")))
        .arg(QString::fromLatin1(bytes.mid(qMax<qsizetype>(0, at - 20), 60).toPercentEncoding(" ,<>/\"=")));
}

QString HtmlParsed(const QString& page)
{
    // The script decodes stdin as cp1252, and convert_charrefs turns character references into
    // characters. Text chunks are joined with "|", and the sorted distinct start tags follow
    // "\nTAGS:". Any parser exception becomes "ERROR" plus its message on stdout.
    static const char* script = R"(
import sys
from html.parser import HTMLParser
class P(HTMLParser):
    def __init__(self):
        super().__init__(convert_charrefs=True)
        self.text = []
        self.tags = []
    def handle_starttag(self, tag, attrs):
        self.tags.append(tag)
    def handle_data(self, data):
        self.text.append(data)
try:
    p = P()
    p.feed(sys.stdin.buffer.read().decode('cp1252'))
    p.close()
    sys.stdout.buffer.write(('|'.join(p.text) + '\nTAGS:' + ' '.join(sorted(set(p.tags)))).encode('utf-8'))
except Exception as e:
    sys.stdout.buffer.write(('ERROR ' + str(e)).encode('utf-8'))
)";
    QProcess python;
    python.start(QStringLiteral("python3"), {QStringLiteral("-c"), QString::fromLatin1(script)});
    python.write(CodePage::Encode(page));
    python.closeWriteChannel();
    // After 30 seconds, or when python3 could not be started, the result is an error text rather
    // than an empty one.
    if (!python.waitForFinished(30000))
        return QStringLiteral("ERROR python3 did not finish");
    return QString::fromUtf8(python.readAllStandardOutput());
}

QString RtfReadBack(const QByteArray& rtf)
{
    // The temporary directory and the document in it are removed when dir goes out of scope at
    // return.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("doc.rtf"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(rtf) != rtf.size())
        return {};
    file.close();
    QProcess unrtf;
    // unrtf's HTML output writes every character beyond ASCII as a character reference, so
    // reading it back through the HTML parser gives the document's text whatever its script.
    unrtf.start(QStringLiteral("unrtf"), {QStringLiteral("--html"), QStringLiteral("--nopict"), path});
    // A timeout, a failed start or a nonzero exit code all give "".
    if (!unrtf.waitForFinished(30000) || unrtf.exitCode() != 0)
        return {};
    QString text = HtmlParsed(QString::fromLatin1(unrtf.readAllStandardOutput()));
    // This cuts off the "\nTAGS:" line, then takes out the "|" separators between text chunks. A
    // "|" in the document's own text is removed too.
    text.truncate(text.lastIndexOf(QStringLiteral("\nTAGS:")));
    return text.remove(QChar(u'|'));
}
