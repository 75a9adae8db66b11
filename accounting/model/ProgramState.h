#pragma once
// The accounting program's program-wide state beside the project: the windows it keeps,
// the search state, the values modal dialogs hand back, the progress counters and the
// locale characters. The program creates one; tests create their own.
#include "common/Currency.h"
#include "common/FixedText.h"
#include "common/ProgressCounters.h"
#include <QChar>
#include <QList>
#include <QPointer>
#include <QString>
#include <cstdint>
#include <optional>

class QWidget;

using WindowList = QList<QPointer<QWidget>>;

struct ProgramState {
    // --- Windows opened from the journal window; entries are never removed ---------------
    WindowList JournalWindows;
    int16_t JournalWindowCount = 0;
    WindowList LedgerWindows;
    int16_t LedgerWindowCount = 0;
    WindowList RunningWindows;
    int16_t RunningWindowCount = 0;
    WindowList BalanceWindows;
    int16_t BalanceWindowCount = 0;
    WindowList CalculatorWindows;
    int16_t CalculatorWindowCount = 0;

    // --- Search state of the general journal listings ------------------------------------
    uint8_t SearchMode = 0;   // 1: a rebuild lists the search hits
    int16_t SearchKind = 0;   // 0 notes, 1 entry IDs
    QString SearchText;

    // --- Dialog hand-overs -----------------------------------------------------------------
    QString ChosenFileName;               // "" = cancelled
    FixedText<3> FileTypeExt;             // "cvn", "txt", "csv", "QXA", "xls", "htm", "rtf"
    int16_t PrintCopies = 0;              // 0 = cancelled
    float PrintScale = 0.0f;              // 1.0 = 100 %
    std::optional<QString> PasswordEntered;
    Currency NetProfit;

    // --- Progress bar ------------------------------------------------------------------------
    ProgressCounters Progress;

    // --- Locale characters and journal window values ---------------------------------------
    QChar ThousandSeparator;
    QChar DecimalSeparator;
    QString CurrencyLabel;
    int32_t LastJournalRow = 0;
    int16_t NoteRow = 0;
    QString ExtendedNote;
    QString ExportBasePath;
    int16_t AutoCompleteBusy = 0;  // 1 while the account type-ahead moves a list
};
