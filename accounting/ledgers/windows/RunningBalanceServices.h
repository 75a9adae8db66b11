#pragma once
// What the running-balance window takes from the program besides what every ledger window
// takes: the save dialog, the clipboard, the mail program and whether another copy of the
// program runs.
#include "accounting/ledgers/windows/LedgerWindowServices.h"
#include "common/DateSerial.h"
#include "platform/Clipboard.h"
#include "platform/ShellOpen.h"
#include <QLocale>
#include <QString>
#include <QStringList>
#include <functional>

// Shows the open/save dialog modally over `owner` with these types (the first is chosen) and
// captions; it leaves ChosenFileName ("" = cancelled) and FileTypeExt in the program state.
using ExportDialogOpener = std::function<void(QWidget* owner, const QStringList& patterns, const QString& caption,
                                              const QString& okCaption)>;

struct RunningBalanceServices {
    LedgerWindowServices ledger;
    ExportDialogOpener showSaveDialog;
    Clipboard& clipboard;
    ShellOpen* shell = nullptr;  // opens the e-mail draft; none in tests
    QString mailFolder;          // "" for the user's drafts folder in the temporary folder
    QString producer;            // the journal window's caption, named in the draft
    QLocale language = QLocale::system();
    bool anotherInstanceRunning = false;
    std::function<DateSerial()> today;
};
