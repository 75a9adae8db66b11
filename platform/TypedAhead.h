#pragma once
// The keys typed while a job that leaves the document and the view as they were (a save, an
// export, a print) runs: kept in their order, and delivered once the job has ended, each to the
// box that has the focus as it comes, as if typed then. A typist who saves and types on loses
// nothing.
//
// A key goes back only into the window it was typed in: where another window (a dialog the
// command went on to show) has the focus by then, it is dropped, as input made during a job is.
#include <QPointer>
#include <memory>
#include <vector>

class QKeyEvent;
class QObject;
class QWidget;

class TypedAhead {
public:
    TypedAhead();
    ~TypedAhead();
    TypedAhead(const TypedAhead&) = delete;
    TypedAhead& operator=(const TypedAhead&) = delete;

    // Keeps `press`, typed for `receiver`; its release will be kept with it.
    void KeepPress(QObject* receiver, const QKeyEvent& press);
    // Keeps `release` when its press was kept; false, keeping nothing, otherwise.
    bool KeepRelease(QObject* receiver, const QKeyEvent& release);

    bool Empty() const { return keys_.empty(); }

    // Sends the kept keys, in order, to the box that has the focus as each comes.
    void Deliver();

private:
    struct Key {
        QPointer<QWidget> window;
        std::unique_ptr<QKeyEvent> event;
    };
    void Keep(QObject* receiver, const QKeyEvent& key);

    std::vector<Key> keys_;
    std::vector<int> pressed_;  // keys whose press was kept and whose release is still to come
};
