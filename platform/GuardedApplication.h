#pragma once
// The programs' application object. It counts the delivery of window-upkeep events (resize, paint,
// show, focus, keys) as a PendingEvents::Hold, so that a long job reached from such a handler runs
// to its end without pumping events under the handler's feet.
#include <QApplication>

class GuardedApplication : public QApplication {
public:
    GuardedApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};
