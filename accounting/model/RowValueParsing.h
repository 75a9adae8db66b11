#pragma once
// What the journal rows' boxes read from their texts and how the boxes show a value again.
// Typed texts are read with the system's separators; the clipboard entry text and the
// calculator read numbers with a point.
#include "common/Currency.h"
#include <QChar>
#include <QString>
#include <QStringView>
#include <optional>

// Entry IDs are kept in upper case, but for a letter whose capital the code page cannot hold.
QString TypedEntryId(const QString& text);

// The number at the start of `text`: blanks are passed over, then an optional sign, digits,
// `decimalPoint` and more digits; reading stops at the first character that cannot continue
// the number. Rounded half to even to four decimals. 0 when the text starts with no number or
// the number lies beyond what a Currency holds.
Currency LeadingNumber(QStringView text, QChar decimalPoint = u'.');

// An account number box: figures, then at most one sub-account separator and more figures.
// The separator is the one the box shows, the system's decimal separator or "-" (1020-1 is the
// sub-account 1020.1); an account number has no thousands. "" or a separator alone is 0, no
// account yet; nullopt for any other text (a "." where the system writes ",", a second
// separator, a letter), which is no account number rather than the number before it.
std::optional<Currency> FolioOfTypedText(const QString& text, QChar decimalSeparator);

// An amount box: "" is 0; otherwise a decimal number with the system's separators, grouped
// where the locale groups, rounded to four decimals; nullopt when the text is no number.
std::optional<Currency> AmountOfTypedText(const QString& text, QChar decimalSeparator, QChar thousandSeparator);
// What an amount box says of a figure it refused, after the figure as typed.
QString UnreadAmountNotice(QChar decimalSeparator, QChar thousandSeparator);
// True when the text is a number too large for an amount (no number is not too large).
bool AmountOutOfRange(const QString& text, QChar decimalSeparator, QChar thousandSeparator);

// The account number box's text for a folio picked by name: plain number text, with "-" in
// place of the decimal separator when folios are shown dashed.
QString FolioBoxText(Currency folio, QChar decimalSeparator, bool dashFolios);

// The extended note kept in an entry's last Notes: the text between the first "_" and the
// next "_" (or the end); "" when Notes holds no "_".
QString ExtendedNoteOf(const QString& notes);
// An entry's last Notes: the note, "_" and the extended note.
QString JoinedNotes(const QString& note, const QString& extendedNote);

// Characters each box lets through as typed. Figures, and "." and "," in any locale: a
// separator the locale does not write a figure with is kept in the text, which is then no
// figure and is refused whole, rather than dropped to join the figures around it into another
// ("12.50" into 1250). An account number box takes "-" too, which stands for the system's
// decimal separator, and "/", kept for the same reason: "10/2" is no account, never 102.
bool FolioBoxAccepts(QChar c, QChar decimalSeparator);
bool AmountBoxAccepts(QChar c, QChar decimalSeparator, QChar thousandSeparator);
bool NoteBoxAccepts(QChar c);
// Why a note box or the extended note leaves out "_": nothing the box shows tells it.
inline const QString NoteSeparatorRefusedNotice =
    QStringLiteral("A note cannot hold the character _: it marks where the extended note begins.");
