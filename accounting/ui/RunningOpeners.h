#pragma once
// The journal window's door to the running-balance ledgers: its panel button opens a new
// window per click into RunningWindows, and the one drill-down running balance that the
// statements use is made on demand through the default-window registry.
#include "accounting/ledgers/windows/RunningBalanceServices.h"
#include "accounting/ui/JournalServices.h"
#include <QObject>

class TAcount;
class LedgerOpeners;
class LoadSave;
class Running_Balance;

class RunningOpeners : public QObject {
    Q_OBJECT
public:
    // Lives as long as the journal window, its parent.
    RunningOpeners(TAcount& window, JournalServices& services, LedgerOpeners& ledgers, Clipboard& clipboard,
                   ShellOpen& shell, LoadSave& saveDialog);

    // RunningBselect: a new running-balance window in RunningWindows, shown beside the journal.
    Running_Balance* RunningBselect_Click();
    RunningBalanceServices Services();

private:
    TAcount& window_;
    JournalServices& s_;
    LedgerOpeners& ledgers_;
    Clipboard& clipboard_;
    ShellOpen& shell_;
    LoadSave& saveDialog_;
};

// Makes the openers, registers the drill-down window and connects the panel button.
void AttachRunningOpeners(TAcount& window, JournalServices& services, LedgerOpeners& ledgers, Clipboard& clipboard,
                          ShellOpen& shell, LoadSave& saveDialog);

// Whether another copy of the accounting program holds the program's lock; report windows
// then take another back colour.
bool AnotherCalvornRunning();
