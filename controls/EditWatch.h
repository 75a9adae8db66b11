#pragma once
// Looks for edits of a document after the user's input in the windows that edit it: after a
// key or a click has been handled there (and after such a window closes), once, on the next
// turn of the event loop. Input elsewhere (a report window, another program) starts no look.
#include <QObject>
#include <functional>

class QWidget;

class EditWatch : public QObject {
public:
    // `editsDocument`: whether input to this window may edit the document. `look`: runs once
    // after any number of such inputs in one turn of the event loop.
    EditWatch(std::function<bool(const QWidget* window)> editsDocument, std::function<void()> look,
              QObject* parent = nullptr);
    ~EditWatch() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void LookSoon();

    std::function<bool(const QWidget*)> editsDocument_;
    std::function<void()> look_;
    bool lookPending_ = false;
};
