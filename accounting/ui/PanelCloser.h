#pragma once
// A panel that pops up over its window without taking the keys: the keys stay with the window's
// place (the box typed in, or the keeper holding them for it), so a key typed while the panel is
// up goes where it would have gone without it. That key closes the panel, and so does a press
// anywhere in the window outside the panel and the control that opens it; the panel's own
// buttons close it as they run their commands.
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <functional>

class PanelCloser : public QObject {
public:
    // `close` hides `panel`; `opener` shows and hides it itself.
    PanelCloser(QWidget& panel, QWidget& opener, std::function<void()> close);
    ~PanelCloser() override;

    // The panel shown: watched until it is hidden.
    void Watch();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Unwatch();

    QPointer<QWidget> panel_;
    QPointer<QWidget> opener_;
    std::function<void()> close_;
    bool watching_ = false;
};
