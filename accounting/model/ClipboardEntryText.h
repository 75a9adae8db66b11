#pragma once
// One journal entry as plain text on the clipboard: one text line per journal line, each
// ended by CR LF, then "QX" with no line end. Debit lines read
// folio TAB TAB name TAB amount TAB notes, credit lines TAB folio TAB name TAB amount TAB notes,
// lines of another side name TAB amount TAB notes. The calculator's paste relies on the end
// marker, the empty first field of credit lines and the amount's place.
//
// Folios and amounts are written with a point whatever the locale, because every reader of
// the text reads a point. A TAB in the notes is written "~~" and stays so when pasted; a line
// break (CR LF) in the notes travels as LineBreakMarker and is turned back by the paste.
#include "common/Currency.h"
#include "accounting/model/Project.h"
#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

namespace ClipboardEntry {
inline const QString EndMarker = QStringLiteral("QX");
inline const QString TabMarker = QStringLiteral("~~");
inline const QString LineBreakMarker = QStringLiteral("\u00B6");
inline const QString NoEntryNotice = QStringLiteral("No clipboard entry...");
inline const QString TooLargeNotice = QStringLiteral("Clipboard entry too large for the journal...");
}  // namespace ClipboardEntry

// The text of lines first .. last.
QString ClipboardEntryText(const Project& project, int32_t first, int32_t last);
// The text of the selected entry; nullopt when no entry is selected (both bounds 0).
std::optional<QString> CopyTheEntry(const Project& project);

// One journal line read back from the text.
struct PastedLine {
    uint8_t side = 0;
    Currency folio;
    Currency amount;
    QString notes;
};
// The lines of a clipboard entry text; nullopt when the text does not end with the element
// "QX" or holds no line before it.
std::optional<std::vector<PastedLine>> ReadClipboardEntry(const QString& text);

enum class PasteOutcome { Pasted, NoClipboardEntry, TooLarge };

// Appends the entry on the clipboard after the journal, dated `today`, and makes it the
// selected entry's bounds (SelectedLine is left as it was). One entry ID is drawn for every
// paste that is carried out, and given to the lines when automatic IDs are on.
PasteOutcome PasteEntry(Project& project, const QString& clipboardText, DateSerial today);
