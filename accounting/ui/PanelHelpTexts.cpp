/*
 * Builds the help-mode texts for the journal window's buttons. Each text is a list of lines joined
 * with CR LF, and two of them end with a shared paragraph about selecting an entry.
 */
#include "accounting/ui/PanelHelpTexts.h"
#include <QStringList>

namespace {
// The lines are joined with CR LF between them and no line break at the end.
QString Lines(const QStringList& lines) { return lines.join(QStringLiteral("\r\n")); }

// The leading empty string makes the join put a blank line between the text before it and this
// paragraph.
const QStringList SelectingAnEntry{QString(), QStringLiteral("A displayed journal entry can be selected at"),
                                   QStringLiteral("any time by clicking on any of the listed"),
                                   QStringLiteral("journal entries...")};
}  // namespace

QString PanelHelpTexts::WindowButton(int index, const QString& caption)
{
    switch (index) {
    case 0:
        // The explicit QStringList lets operator+ append the shared paragraph after the button's
        // own lines.
        return Lines(QStringList{QStringLiteral("Display journal entries for all or selected"),
                                 QStringLiteral("accounts between two selected dates.")} +
                     SelectingAnEntry);
    case 1:
        return Lines({QStringLiteral("will display all entries in selected account between"),
                      QStringLiteral("two dates as a T-Account ledger. This will help in"),
                      QStringLiteral("finding incorrect journal entries...")});
    case 2:
        return Lines({QStringLiteral("Will display all entries is a selected account"),
                      QStringLiteral("between two dates as a running balance ledger"),
                      QStringLiteral("(Like a bank statement)...")});
    case 3:
        return Lines({QStringLiteral("A Trial Balance is a list of ledger account"),
                      QStringLiteral("balances, prepared periodically so as to"),
                      QStringLiteral("prove the arithmetical accuracy of the"),
                      QStringLiteral("bookkeeper\u2018s work. The preparation of a"),
                      QStringLiteral("Trial Balance is an essential pre-requisite"),
                      QStringLiteral("to the preparation of the end-of period"), QStringLiteral("financial statements...")});
    case 4:
        return Lines({QStringLiteral("Is a financial report given to the owner of"),
                      QStringLiteral("the business (and other users) showing the"),
                      QStringLiteral("revenue for an accounting period matched"),
                      QStringLiteral("with the expenses of earning that income...")});
    case 5:
        return Lines({QStringLiteral("Is a statement of the assets and liabilities"),
                      QStringLiteral("of a business at a point of time, especially at"),
                      QStringLiteral("the end of an accounting period.")});
    case 6:
        // The caption is spliced into the middle of the second line. The default empty caption
        // leaves two spaces before "format.".
        return Lines(QStringList{QStringLiteral("will display all UNRECONCILED entries between two"),
                                 QStringLiteral("selected dates in a ") + caption + QStringLiteral(" format.")} +
                     SelectingAnEntry);
    case 7:
        // A single line, so it is returned without a join.
        return QStringLiteral("Add or edit chart of accounts.");
    // Any index outside 0 to 7 gives an empty string.
    default:
        return {};
    }
}

QString PanelHelpTexts::Settings() { return QStringLiteral("Change the current user settings..."); }

QString PanelHelpTexts::Calculator()
{
    // Four lines joined with CR LF, with nothing appended.
    return Lines({QStringLiteral("Adding machine caculator, the user can"),
                  QStringLiteral("enter in each value in there separate text box"),
                  QStringLiteral("for calculation. The '+' button can be turned"),
                  QStringLiteral("in a times, minus or divide by clicking on it...")});
}
