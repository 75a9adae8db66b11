#pragma once
// Lets pending window messages run at a progress step of a long job (loading, saving, sorting,
// selecting journal lines, computing a statement, printing), so that its progress window repaints.
//
// When to call Process(): only from such a job, started by a click, a menu command, a timer or a
// dialog's button (or queued by RunUnheld from a key), once its progress window is shown. Never
// from a resize, paint, show, focus or key handler, nor from a constructor or anything those
// call. A pump there can run the deferred deletes of objects the toolkit is still walking up the
// stack (a window's children while it is being shown), or run the same handler again; and there
// is no need for one, as every window repaints as soon as control returns to the event loop.
//
// So that a slip does no harm, Process() does nothing
//  - before the program's event loop runs (start-up, a file named on the command line),
//  - while it is already pumping,
//  - while a resize, paint, show, focus or key event is being delivered (the programs'
//    GuardedApplication keeps count), or while a Hold lives;
// and it never delivers user input: the window system holds keys, clicks and close requests
// back, and at the job's end they are fetched and dropped (JobInput), closing excepted.
#include <functional>

class QObject;

namespace PendingEvents {

void Process();

// As Process(), the user's input held back included: only at a long job's end, while the job
// still drops that input (JobInput), so that none of it is carried out after the job. False,
// having done nothing, where events may not run now.
bool ProcessHeldInput();

// Whether Process() would pump here and now.
bool MayProcess();

// Whether the program's event loop runs (not yet at start-up, nor in most tests).
bool EventLoopRunning();

// Keeps Process() still while it lives: the delivery of a window-upkeep event holds it, as may a
// constructor or handler that starts a job.
class Hold {
public:
    Hold();
    ~Hold();
    Hold(const Hold&) = delete;
    Hold& operator=(const Hold&) = delete;
};

// Starts a job, wherever it was reached from: a key, a shortcut, a dialog's default button, a
// focus change, a paint or a constructor as well as a click. Under any Hold nothing is pumped,
// so a job run there would leave its progress window blank, every window frozen and the input
// made meanwhile to be carried out after it; so while a Hold lives (or events are being
// pumped), `job` is queued to the event loop and runs once the holder has returned, exactly as
// when started by a click (not at all if `context` is gone by then). Otherwise it runs at once.
void RunUnheld(QObject* context, std::function<void()> job);

// The same from the job's own start: while held, queues `job` (the start called again) and
// returns true, the caller returning at once; otherwise returns false and the job goes on.
bool QueuedWhileHeld(QObject* context, std::function<void()> job);

// Runs `work` on the event loop's first turn at which Process() may pump: at once when it may
// now, otherwise once the last Hold has gone and no pump runs. Work that needs a pump (dropping
// the input a job held back) waits so, rather than trying again at every turn: a modal dialog
// shown under a key's hold runs its own event loop for as long as it is up, and retrying there
// would keep a processor busy all that time.
void WhenUnheld(QObject* context, std::function<void()> work);

// The events during whose delivery Process() stays still.
bool IsWindowUpkeep(int eventType);

}  // namespace PendingEvents
