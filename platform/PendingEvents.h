#pragma once
// Lets pending window messages run at a progress step of a long job (loading, saving, sorting,
// selecting journal lines, computing a statement, printing), so that its progress window repaints.
//
// When to call Process(): only from such a job, started by a click, a menu command, a timer or a
// dialog's button, once its progress window is shown. Never from a resize, paint, show, focus or
// key handler, nor from a constructor or anything those call. A pump there can run the deferred
// deletes of objects the toolkit is still walking up the stack (a window's children while it is
// being shown), or run the same handler again; and there is no need for one, as every window
// repaints as soon as control returns to the event loop.
//
// So that a slip does no harm, Process() does nothing
//  - before the program's event loop runs (start-up, a file named on the command line),
//  - while it is already pumping,
//  - while a resize, paint, show, focus or key event is being delivered (the programs'
//    GuardedApplication keeps count), or while a Hold lives;
// and it never delivers user input: keys and clicks wait for the event loop, where the job's
// disabled windows turn them away.
namespace PendingEvents {

void Process();

// As Process(), the user's input held back included: only at a long job's end, while the job
// still drops that input (JobInput), so that none of it is carried out after the job.
void ProcessHeldInput();

// Whether Process() would pump here and now.
bool MayProcess();

// Keeps Process() still while it lives: a constructor or handler that starts a job holds it.
class Hold {
public:
    Hold();
    ~Hold();
    Hold(const Hold&) = delete;
    Hold& operator=(const Hold&) = delete;
};

// The events during whose delivery Process() stays still.
bool IsWindowUpkeep(int eventType);

}  // namespace PendingEvents
