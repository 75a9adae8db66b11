/*
 * Checks the journal in one pass, summing each entry's debits and credits in 128-bit integers and
 * comparing them where the entry ends. The first line without an account is reported only if every
 * entry balanced. The difference is kept as point-separated text, and Message turns it into the
 * message box text by swapping in the caller's decimal separator and filling the string table's
 * placeholder.
 */
#include "accounting/model/EntryChecks.h"

#include "accounting/model/StringTable.h"

#include <algorithm>

namespace {

using WideSum = __int128;

// A positive difference in ten-thousandths as plain number text: the whole figures and the
// fraction without trailing zeros. An entry of many large lines may differ by more than a
// Currency holds.
QString PlainDifferenceText(WideSum difference)
{
    // Example: 1234500 ten-thousandths gives whole 123 and fraction 4500, written "123.45".
    auto whole = static_cast<unsigned __int128>(difference) / 10000;
    const int fraction = static_cast<int>(static_cast<unsigned __int128>(difference) % 10000);
    QString text;
    // The do-while writes at least one digit, so a difference below one unit starts with 0.
    do {
        text.prepend(QChar(u'0' + static_cast<int>(whole % 10)));
        whole /= 10;
    } while (whole != 0);
    if (fraction != 0) {
        // Padding to four digits keeps the fraction's leading zeros: 50 becomes "0050", then "005"
        // once trailing zeros go.
        QString fractionText = QString::number(fraction).rightJustified(4, u'0');
        while (fractionText.endsWith(u'0')) fractionText.chop(1);
        text += u'.' + fractionText;
    }
    return text;
}

}  // namespace

QString EntryCheckResult::Message(QChar decimalSeparator) const
{
    switch (failure) {
    case EntryCheckFailure::CreditSideOut:
    case EntryCheckFailure::DebitSideOut: {
        QString difference = differenceText;
        difference.replace(u'.', decimalSeparator);
        // Every '*' in the string-table text is replaced by the difference.
        return LoadResString(failure == EntryCheckFailure::CreditSideOut ? 275 : 276).replace(u'*', difference);
    }
    case EntryCheckFailure::MissingAccount:
        return LoadResString(342);
    case EntryCheckFailure::None:
        break;
    }
    return {};
}

EntryCheckResult CheckEntries(std::span<const JournalLine> journal, const LineSteps& steps)
{
    WideSum debit = 0;
    WideSum credit = 0;
    int64_t firstWithoutAccount = -1;
    const auto count = static_cast<int64_t>(journal.size());
    for (int64_t i = 0; i < count; ++i) {
        if (steps)
            steps(i);
        const JournalLine& line = journal[static_cast<size_t>(i)];
        if (line.Side == LineSide::Debit)
            debit += line.Amount.Raw();
        else if (line.Side == LineSide::Credit)
            credit += line.Amount.Raw();
        // Only the first line without an account is remembered, and it is reported only once the
        // whole journal has balanced.
        if (firstWithoutAccount < 0 && line.AccountFolio.IsZero()) firstWithoutAccount = i;
        if (line.Notes.isEmpty()) continue;
        // The first unbalanced entry stops the pass. The result names that entry's last line, and
        // any missing account found so far is not reported.
        if (debit != credit) {
            EntryCheckResult result;
            result.failure = debit > credit ? EntryCheckFailure::CreditSideOut : EntryCheckFailure::DebitSideOut;
            result.line = static_cast<int32_t>(i);
            result.differenceText = PlainDifferenceText(debit > credit ? debit - credit : credit - debit);
            return result;
        }
        debit = 0;
        credit = 0;
    }
    EntryCheckResult result;
    if (firstWithoutAccount >= 0) {
        result.failure = EntryCheckFailure::MissingAccount;
        result.line = static_cast<int32_t>(firstWithoutAccount);
    }
    return result;
}

EntryCheckResult CheckEntries(const Project& project, const LineSteps& steps)
{
    // Widens before adding 1 and clamps to the vector's size, so a LastLine beyond the stored
    // lines or below -1 never reads out of range.
    const auto count = std::clamp<int64_t>(int64_t{project.LastLine} + 1, 0, static_cast<int64_t>(project.JournalLines.size()));
    return CheckEntries(std::span<const JournalLine>(project.JournalLines.data(), static_cast<size_t>(count)), steps);
}
