#pragma once
// The decisions the journal window takes once at start-up from the screen, the locale and
// the program's place on disk.
#include "platform/LocaleInfo.h"
#include "platform/ScreenMetrics.h"
#include <QChar>
#include <QLocale>
#include <QString>

namespace StartupRules {

inline constexpr int NarrowestScreenTwips = 12000;
inline constexpr int DateBoxHeightTwips = 450;
inline constexpr const char* NarrowScreenMessage = "Requires screen resolution of 800 x 600 or higher";

bool ScreenTooNarrow(const ScreenMetrics& screen);
// Index of the last row of entry controls: one row per date-box height of the screen.
int LastJournalRowFor(const ScreenMetrics& screen, int dateBoxHeightTwips = DateBoxHeightTwips);

// The path compared with the stored registration: folder, a separator unless the folder
// already ends in one (a drive's root), and the program's file name.
QString RegisteredProgramPath(const QString& folder, const QString& fileName);

struct LocaleCharacters {
    QChar thousandSeparator;
    QChar decimalSeparator;
    QString currencyLabel;
};
// Separators straight from the locale's own characters; the currency label is the currency
// symbol that leads the locale's currency text of 0, followed by " :" (the locale's symbol
// where it follows the number; nothing where the locale has none).
LocaleCharacters LocaleCharactersFor(const LocaleInfo& locale, const QLocale& currencyLocale);

// The date style after probing the system's short date of 31 December 1899: a long text
// picks day-first (2) or month-first (6) numbers; a short one keeps the current style.
int ProbedDateStyle(const LocaleInfo& locale, int currentStyle);

}  // namespace StartupRules
