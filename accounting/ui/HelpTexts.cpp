/*
 * Builds the help-mode texts of the journal window's own controls, each from fixed lines joined
 * with CR LF line ends.
 */
#include "accounting/ui/HelpTexts.h"
#include <QStringList>

namespace {
// Joins with CR LF; an empty QString in the list becomes a blank line between paragraphs.
QString Lines(const QStringList& lines) { return lines.join(QStringLiteral("\r\n")); }
}  // namespace

QString HelpTexts::HelpImage()
{
    // Two paragraphs: what help mode is and how to use the question-mark pointer, then how to
    // leave it.
    return Lines({QStringLiteral("You are now in help mode. When in help mode the"),
                  QStringLiteral("mouse pointer will have a question mark display."),
                  QStringLiteral("By using the '?' pointer you can get help on any of "),
                  QStringLiteral("functions by moving the pointer over them."), QString(),
                  QStringLiteral("To exit help mode unselect the '?' help button.")});
}

QString HelpTexts::ReconcileMark()
{
    return Lines({QStringLiteral("Each entry can be check and ticked off by using"),
                  QStringLiteral("the green check box. The entries that are not"),
                  QStringLiteral("checked will show up in the Unreconciliation account"),
                  QStringLiteral("displays, making it easy to track down what has been"),
                  QStringLiteral("PAID (Checked) or NOT (Un-Checked). A common"),
                  QStringLiteral("example would be reconciliation of the bank account"),
                  QStringLiteral("by using the bank statement. If money has not been"),
                  QStringLiteral("received or a cheque has bounced a user will leave"),
                  QStringLiteral("it unchecked until it has been paid or ridden off.")});
}

QString HelpTexts::SearchBox(int k)
{
    // Any k other than 1 picks the notes field, so 0 and out-of-range values give the same text.
    const QString field = k == 1 ? QStringLiteral("ID#") : QStringLiteral("notes");
    return Lines({QStringLiteral("Searches through all ") + field + QStringLiteral(" field"),
                  QStringLiteral("for particular data.")});
}
