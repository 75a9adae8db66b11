#pragma once
// The user's input while a long job runs. A job's windows may not all be disabled (the CSV
// editor's never is), and what the window system holds back during the job's progress steps
// would otherwise be carried out once the job ends, on whatever is on screen then: a click on
// "Trial Balance" made while a project loads opened one afterwards, a row inserted into a table
// the user had not yet seen.
//
// So while a Job lives, clicks, wheel turns and pointer moves are dropped, as a disabled window
// drops them, and when it ends the input still held back is fetched and dropped too; the user
// acts again once the job is done. A release whose press was dropped is dropped as well,
// whenever it comes. Prompts the job itself shows take their input as usual. A request to close
// a window is not dropped: it is carried out once the job has returned.
//
// Keys go as the job says (TypeAhead): dropped with the rest, or kept and typed once the job has
// ended. Kept, a typing key (TypingKey.h) types all it would have typed, its repeats with it; an
// act-once key's repeats are dropped, as the key acts once.
class QEvent;
class QObject;
class QWidget;
class WaitScreen;

namespace JobInput {

// What becomes of the keys typed while a job runs.
enum class TypeAhead {
    // The job replaces or moves what is shown (an open, a load, a sort, a search, a deletion):
    // the keys were typed for what the user saw before, and are dropped with the clicks.
    Dropped,
    // The job leaves the document and the view as they were (a save, an export, a print, a
    // copy): once it and the guard of its window have ended, the keys are delivered in their
    // order to the box that has the focus back, as if typed then; an act-once key's repeats
    // excepted.
    Kept,
};

// Lives as long as a long job. Only the job's progress window makes one, so that no job drops
// the user's input without showing why.
//
// At its end the input held back meanwhile is fetched and dropped. Where events may not run
// (the job was reached from a constructor, a key or a paint despite everything), that is done as
// soon as the event loop gets its next turn, and until then the input is dropped as during the
// job.
class Job {
public:
    ~Job();
    Job(const Job&) = delete;
    Job& operator=(const Job&) = delete;

    // The modal window up when the job began, if any: one opened later is a prompt of the job.
    QWidget* ModalAtStart() const { return modalAtStart_; }
    // What becomes of the keys typed while it runs.
    TypeAhead Keys() const { return typeAhead_; }

private:
    friend class ::WaitScreen;
    explicit Job(TypeAhead typeAhead);
    static void DropHeldInputLater(TypeAhead typeAhead);

    QWidget* modalAtStart_;
    Job* outer_;
    TypeAhead typeAhead_;  // Kept only where every job it runs within keeps the keys too
};

// While a job runs, or its held input waits to be dropped.
bool Running();

// Whether `event` for `receiver` is to be dropped here and now; the application object asks
// before delivering any event.
bool Drops(QObject* receiver, QEvent* event);

}  // namespace JobInput
