/*
 * Turns a selection of journal lines, given as indexes into the project's journal, into a general
 * journal export: CSV text for the "csv" type, a worksheet plan for any other. Both walks follow
 * listing.LineIndex in order, describe each line through Describe and step the progress hook
 * before each line. In both, a line with notes closes its entry: the CSV gives the next row a date
 * again, and the worksheet writes the note rows and forgets the entry's pending ID.
 */
#include "accounting/ledgers/outputs/GeneralJournalExport.h"

#include "accounting/files/DateTextCache.h"
#include "accounting/files/MarkupEscaping.h"
#include "accounting/files/NoteParts.h"
#include "accounting/files/ProgressHook.h"
#include "accounting/model/Project.h"
#include "common/Rounding.h"

namespace {

const QString CrLf = QStringLiteral("\r\n");
const QString CreditIndent = QString(14, u' ');

// Holds a reference into project.JournalLines, so it is valid only while those lines stay in
// place.
struct ListedLine {
    const JournalLine& line;
    QString id;       // without outer blanks
    QString account;  // the account's name
};

ListedLine Describe(const Project& project, int32_t index)
{
    const JournalLine& line = project.JournalLines[static_cast<size_t>(index)];
    return {line, NoteParts::TrimBlanks(line.EntryId.ToQString()).toString(),
            project.Chart.AccountNameOfFolio(line.AccountFolio)};
}

QString Plain(Currency value, const OutputLocale& locale)
{
    return PlainNumberText(value, locale.numbers.DecimalSeparator);
}

void StepBefore(ProgressHook* progress, int64_t i)
{
    if (progress)
        progress->StepWhenPassed(i);
}

}  // namespace

// Rounds half to even: 250 lines give 2.5 and a step of 2, 350 give 3.5 and a step of 4; fewer
// than 51 lines give 0.
int32_t JournalExportProgressStep(int64_t listCount)
{
    return static_cast<int32_t>(RoundHalfEven(static_cast<double>(listCount) / 100.0));
}

QString GeneralJournalCsv(const JournalSelection& listing, const Project& project,
                          const OutputLocale& locale, ProgressHook* progress)
{
    QString csv = QStringLiteral("Date,No,Account,Debit,Credit,Notes") + CrLf;
    // About 48 characters per line are reserved up front so long journals do not regrow the text.
    csv.reserve(csv.size() + 48 * static_cast<qsizetype>(listing.LineIndex.size()));
    // Only the first row of an entry gets a date; the other rows start with a comma, leaving the
    // date field empty.
    bool entryStart = true;
    DateTextCache dates(project.DateStyleIndex, locale.system);
    int64_t i = 0;
    for (const int32_t index : listing.LineIndex) {
        StepBefore(progress, i++);
        const ListedLine listed = Describe(project, index);
        const JournalLine& line = listed.line;
        if (entryStart) {
            csv += CsvField(dates.Text(line.EntryDate));
            entryStart = false;
        }
        // Piece by piece: a journal of a million lines makes no temporary texts per field.
        csv += u',';
        csv += CsvField(listed.id);
        csv += u',';
        // Commas are taken out of a copy of the account name; listed.account stays as it was.
        csv += CsvField(QString(listed.account).remove(u','));
        csv += u',';
        const QString amount = CsvField(Plain(line.Amount, locale));
        // A line with neither side still gets its two (empty) amount fields, so the fields
        // after it keep their columns.
        if (line.Side == LineSide::Debit) {
            csv += amount;
            csv += u',';
        } else if (line.Side == LineSide::Credit) {
            csv += u',';
            csv += amount;
        } else {
            csv += u',';
        }
        // Rows without notes end after the credit field, five fields against the header's six, and
        // the entry goes on in the next row.
        if (line.Notes.isEmpty()) {
            csv += CrLf;
            continue;
        }
        csv += u',';
        csv += CsvField(NoteParts::NotePart(line.Notes));
        csv += CrLf;
        entryStart = true;
    }
    return csv;
}

WorksheetPlan GeneralJournalWorksheet(const JournalSelection& listing, const Project& project,
                                      const OutputLocale& locale, ProgressHook* progress)
{
    using namespace CellAlign;
    WorksheetPlan plan;
    plan.fontName = TextOf(project.UserFontName);
    plan.headerFooter = TextOf(project.BusinessName);
    // Five columns, date, account, folio, debit and credit, sized in pixels and converted with the
    // locale's twips per pixel.
    plan.AddColumnsInPixels({100, 500, 100, 100, 100}, locale.twipsPerPixel);

    const int bold = CellFont::Bold;
    // Row 1 is the bold title row, its text in column 2.
    plan.AddCell(1, 1, bold, Left, 0, {});
    plan.AddCell(1, 2, bold, Left, 0,
                 QStringLiteral("General Journal, ") + TextOf(project.BusinessName));
    for (int column = 3; column <= 5; ++column)
        plan.AddCell(1, column, bold, Left, 0, {});

    const int plain = CellFont::Plain;
    // row is raised before each line, so lines start at row 3 and row 2 stays empty.
    int row = 2;
    bool pendingId = false;
    QString pendingSuffix;
    const JournalLine* previous = nullptr;
    DateTextCache dates(project.DateStyleIndex, locale.system);
    int64_t i = 0;
    for (const int32_t index : listing.LineIndex) {
        StepBefore(progress, i++);
        const ListedLine listed = Describe(project, index);
        const JournalLine& line = listed.line;
        ++row;
        // The date shows only when it differs from the line listed just before, whatever that
        // line's side, so entries on one day share one date cell.
        const bool newDate = previous == nullptr || previous->EntryDate != line.EntryDate;
        plan.AddCell(row, 1, plain, Left, 0, newDate ? dates.Text(line.EntryDate) : QString());
        previous = &line;
        const QString folio = PlainNumberText(line.AccountFolio, locale.numbers.DecimalSeparator);
        const QString amount =
            AmountTextLeadingZero(line.Amount, project.DecimalsJournals, locale.numbers);
        if (line.Side == LineSide::Debit) {
            // The first debit line with a non-empty ID fixes the suffix for the entry's note;
            // later debit lines leave it, and an empty ID lets the next debit line try.
            if (!pendingId) {
                pendingId = !listed.id.isEmpty();
                pendingSuffix = pendingId ? QStringLiteral(" / ") + listed.id : QString();
            }
            plan.AddCell(row, 2, plain, Left, 0, listed.account);
            plan.AddCell(row, 3, plain, Right, 0, folio);
            plan.AddCell(row, 4, plain, Right, 0, amount);
            plan.AddCell(row, 5, plain, Right, 0, {});
        } else if (line.Side == LineSide::Credit) {
            plan.AddCell(row, 1, plain, Left, 0, {});
            // Credit lines are indented by 14 blanks in the account column and put the amount in
            // column 5.
            plan.AddCell(row, 2, plain, Left, 0, CreditIndent + listed.account);
            plan.AddCell(row, 3, plain, Right, 0, folio);
            plan.AddCell(row, 4, plain, Right, 0, {});
            plan.AddCell(row, 5, plain, Right, 0, amount);
        }
        // Notes of blanks only count as none here, while the CSV writes any non-empty notes.
        if (NoteParts::TrimBlanks(line.Notes).isEmpty())
            continue;
        // A note adds two rows: the note centred in column 2 with the ID suffix, then an empty
        // bold-italic row.
        ++row;
        plan.AddCell(row, 1, CellFont::BoldItalic, Left, 0, {});
        plan.AddCell(row, 2, CellFont::BoldItalic, Centre, 0,
                     NoteParts::NotePart(line.Notes) + pendingSuffix);
        ++row;
        plan.AddCell(row, 1, CellFont::BoldItalic, Left, 0, {});
        // The next entry finds its own ID: nothing carries over from this one.
        pendingId = false;
        pendingSuffix.clear();
    }
    plan.FitColumnsToTexts({3, 4, 5});  // folios and amounts
    return plan;
}

ExportFile GeneralJournalExportFile(const QString& fileTypeExt, const JournalSelection& listing,
                                    const Project& project, const OutputLocale& locale,
                                    ProgressHook* progress)
{
    // Only the exact "csv" type gives text; every other type gives a worksheet.
    if (fileTypeExt == u"csv")
        return ExportFile::Text(GeneralJournalCsv(listing, project, locale, progress));
    return ExportFile::Worksheet(GeneralJournalWorksheet(listing, project, locale, progress));
}
