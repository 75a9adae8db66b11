/*
 * Opens running-balance ledger windows from the journal window. AttachRunningOpeners makes one
 * RunningOpeners object, with the journal window as its QObject parent. It registers a factory for
 * the drill-down running balance with the ledger defaults and connects the panel button to
 * RunningBselect_Click. Both routes build their windows from Services(), which bundles the ledger
 * services, the export dialog, the clipboard, the shell, the caption and today's date.
 */
#include "accounting/ui/RunningOpeners.h"

#include "accounting/ledgers/windows/Running_Balance.h"
#include "accounting/ui/ExportDialogShowing.h"
#include "accounting/ui/LedgerOpeners.h"
#include "accounting/ui/TAcount.h"
#include "accounting/ui/WindowWaits.h"
#include "controls/LoadSave.h"
#include "controls/SuperButton.h"
#include "platform/SingleInstance.h"
#include <QComboBox>
#include <QScreen>
#include <algorithm>

namespace {
// The start-up grab and AnotherCalvornRunning both ask SingleInstance for this same name.
const QString ProgramLock = QStringLiteral("Calvorn");
}

RunningOpeners::RunningOpeners(TAcount& window, JournalServices& services, LedgerOpeners& ledgers,
                               Clipboard& clipboard, ShellOpen& shell, LoadSave& saveDialog)
    : QObject(&window), window_(window), s_(services), ledgers_(ledgers), clipboard_(clipboard), shell_(shell),
      saveDialog_(saveDialog)
{
}

RunningBalanceServices RunningOpeners::Services()
{
    // The lambda captures this, so it reads the project's path only when the dialog is shown, not
    // when the services are built.
    ExportDialogOpener showSaveDialog = [this](QWidget* owner, const QStringList& patterns, const QString& caption,
                                               const QString& okCaption) {
        ShowExportDialog(saveDialog_, owner, patterns, caption, okCaption, s_.project.ProjectPath);
    };
    RunningBalanceServices services{ledgers_.Services(), std::move(showSaveDialog), clipboard_};
    services.shell = &shell_;
    services.producer = window_.PlainCaption();
    services.anotherInstanceRunning = AnotherCalvornRunning();
    services.today = [] { return DateSerials::Today(); };
    return services;
}

Running_Balance* RunningOpeners::RunningBselect_Click()
{
    // The journal window waits while the new window is made.
    WindowWaits waits(window_);
    ProgramState& state = s_.state;
    auto* running = new Running_Balance(Services(), &window_);
    state.RunningWindows.append(running);
    // Each new window a little lower and further right, wholly on the journal's screen.
    const QRect screen = window_.screen() ? window_.screen()->availableGeometry() : QRect(0, 0, 1024, 768);
    // Offsets cycle every eight windows. For example, a count of 3 gives a step of 72, which puts
    // the window at the journal's corner plus (132, 172). A count of 8 starts again at (60, 100).
    const int step = 24 * (state.RunningWindowCount % 8);
    QPoint at = window_.geometry().topLeft() + QPoint(60 + step, 100 + step);
    // The max keeps the upper bound from falling below the left edge. A window wider than the
    // screen therefore lands at the left edge. The vertical clamp also keeps 40 free at the
    // bottom.
    at.setX(std::clamp(at.x(), screen.left(), std::max(screen.left(), screen.right() - running->width())));
    at.setY(std::clamp(at.y(), screen.top(), std::max(screen.top(), screen.bottom() - running->height() - 40)));
    running->move(at);
    running->show();
    // The count stops at INT16_MAX instead of wrapping, so the offset cycle never sees a negative
    // count.
    if (state.RunningWindowCount < INT16_MAX)
        ++state.RunningWindowCount;
    return running;
}

void AttachRunningOpeners(TAcount& window, JournalServices& services, LedgerOpeners& ledgers, Clipboard& clipboard,
                          ShellOpen& shell, LoadSave& saveDialog)
{
    // Taken when the program starts, so that a copy started later finds this one.
    (void)SingleInstance::Of(ProgramLock);
    auto* openers = new RunningOpeners(window, services, ledgers, clipboard, shell, saveDialog);
    // Each drill-down request makes a fresh window through the openers' current services.
    ledgers.Defaults().Register(DrillDownRunningBalance,
                                [openers, &window] { return new Running_Balance(openers->Services(), &window); });
    QObject::connect(window.PanelButton(TAcount::Panel::RunningBselect), &SuperButton::Click, openers,
                     [openers] { openers->RunningBselect_Click(); });
}

bool AnotherCalvornRunning()
{
    return SingleInstance::Of(ProgramLock).AnotherRunning();
}
