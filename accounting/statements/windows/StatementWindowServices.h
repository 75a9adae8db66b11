#pragma once
// What a statement window takes from the program: the project and program state, message
// boxes, locale and screen, the printers with the print set-up dialog, the save dialog, the
// clipboard, the mail program, the journal window's pictures and the drill-down ledgers.
#include "accounting/model/ProgramState.h"
#include "accounting/model/Project.h"
#include "platform/Clipboard.h"
#include "platform/LocaleInfo.h"
#include "platform/Printers.h"
#include "platform/Prompt.h"
#include "platform/ScreenMetrics.h"
#include "platform/ShellOpen.h"
#include <QImage>
#include <QLocale>
#include <QPixmap>
#include <QStringList>
#include <functional>

class QWidget;

enum class DrillDownKind {
    RunningBalance,  // left button
    Ledger,          // right button: the T-account ledger
};

// Fills the shared drill-down window of `kind` with the end date (the day the date box holds)
// and the account, builds it and shows it.
using DrillDownOpener = std::function<void(DrillDownKind kind, DateSerial endDate, const QString& accountName)>;

// Shows the open/save dialog modally over `owner` with these types and captions; it leaves
// ChosenFileName ("" = cancelled) and FileTypeExt in the program state.
using SaveDialogOpener = std::function<void(QWidget* owner, const QStringList& patterns, const QString& caption,
                                            const QString& okCaption)>;

struct StatementWindowServices {
    Project& project;
    ProgramState& state;
    Prompt& prompt;
    LocaleInfo locale;
    ScreenMetrics screen;
    Printers& printers;
    // Shows the print set-up dialog modally over `owner`; it leaves PrintCopies and PrintScale.
    std::function<void(QWidget* owner)> showPrintSetup;
    SaveDialogOpener showSaveDialog;
    Clipboard& clipboard;
    ShellOpen* shell = nullptr;        // opens the e-mail draft; none in tests
    QString mailFolder;                // "" for the user's drafts folder in the temporary folder
    QString producer;                  // the journal window's caption, named in the draft
    QLocale language = QLocale::system();  // month names of the long dates
    QPixmap toolBar;                   // the journal window's tool-bar background
    QImage background;                 // "Background.jpg" beside the program; null when none
    bool anotherInstanceRunning = false;
    DrillDownOpener drillDown;
    std::function<DateSerial()> today;
};
