/*
 * Builds the help-mode texts of the journal window's entry controls: each function passes fixed
 * lines to Lines, which joins them into one string.
 */
#include "accounting/ui/EntryHelpTexts.h"

#include <QStringList>
#include <initializer_list>

namespace {
// Each line is read as UTF-8 and the lines are joined with CR LF between them and none after, so
// {"a", "b"} gives "a\r\nb" and an empty list gives an empty string.
QString Lines(std::initializer_list<const char*> lines)
{
    QStringList out;
    for (const char* line : lines) out << QString::fromUtf8(line);
    return out.join(QStringLiteral("\r\n"));
}
}  // namespace

QString EntryHelpTexts::JournalID()
{
    return Lines({"Can be anything from an invoice number", "or a set of up to fourteen different",
                  "characters that will identifies the", "journal entry. By entering this the",
                  "reference code in the 'No :' text box on", "the button bar a user will be taken",
                  "straight to that entry..."});
}

QString EntryHelpTexts::DebitFolio()
{
    return Lines({"Each account is assigned a account", "(folio) number. Folio is the account", "reference number."});
}

QString EntryHelpTexts::DebitAccName()
{
    return Lines({"By using the account name combo box", "a user can select or type the account", "to be credit or debited ."});
}

// A single line, so the text holds no line break.
QString EntryHelpTexts::DebitAmountText() { return Lines({"The amount to be debit to and from each account."}); }

QString EntryHelpTexts::AccNote()
{
    return Lines({"Gives detailed information on the current", "journal entry. Use the notes find button to",
                  "search though all entries notes."});
}

QString EntryHelpTexts::Command1()
{
    return Lines({"Saves the previous journal entry and starts the", "creation of a new journal entry..."});
}

// A single line as well, so no break.
QString EntryHelpTexts::CalcCompound() { return Lines({"Calculates the other side of a journal entry..."}); }

QString EntryHelpTexts::CompoundEntry()
{
    // The six lines join with five breaks, so the text shows as six rows in help mode.
    return Lines({"It is more efficient to produce a compound entry.",
                  "A compound journal entry is an accounting entry in which",
                  "there is more than one debit or more than one credit and",
                  "more than one of both debits and credits. It is essentially",
                  "a combination of several simple journal entries. There is a",
                  "limit of 30 debit or credit accounts per compound entry."});
}
