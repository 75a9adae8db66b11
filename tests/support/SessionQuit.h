#pragma once
// The quit a session manager sends once a shutdown goes through. Qt answers it by closing every
// window and leaving the event loop; here it closes the one window given, so that the test's
// own loops live on. Made before the program's window, so that the window's own watch on the
// application sees the quit first.
#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QWidget>

class SessionQuit : public QObject {
public:
    SessionQuit() { QCoreApplication::instance()->installEventFilter(this); }

    void Send(QWidget& window)
    {
        window_ = &window;
        QEvent quit(QEvent::Quit);
        QCoreApplication::sendEvent(QCoreApplication::instance(), &quit);
        window_ = nullptr;
        QCoreApplication::processEvents();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Quit || watched != QCoreApplication::instance() || !window_)
            return false;
        window_->close();
        return true;
    }

private:
    QWidget* window_ = nullptr;
};
