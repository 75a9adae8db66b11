#include "controls/SessionEndAnswer.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>

SessionEndAnswer::SessionEndAnswer(DocumentChanges::Revision revision, QObject* parent)
    : QObject(parent), revision_(std::move(revision)) {
    // The quit that ends the session reaches the application object itself; the windows are
    // closed while it is delivered.
    QCoreApplication::instance()->installEventFilter(this);
}

bool SessionEndAnswer::Ask(const SaveChangesQuestion::SessionEnd& session,
                           const std::function<bool(const SaveChangesQuestion::SessionEnd&)>& mayEnd) {
    answeredAt_.reset();
    bool asked = false;
    SaveChangesQuestion::SessionEnd watched = session;
    watched.allowsInteraction = [&session, &asked] { return asked = session.allowsInteraction(); };
    const bool ends = mayEnd(watched);
    if (ends && asked) answeredAt_ = revision_();
    return ends;
}

bool SessionEndAnswer::CoversClose() const { return quitting_ && answeredAt_ == revision_(); }

bool SessionEndAnswer::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Quit && watched == QCoreApplication::instance() && !quitting_) {
        quitting_ = true;
        // Handled once the quit's closes are over: a quit a window refused leaves the program
        // running, and a close after it is the user's own.
        QTimer::singleShot(0, this, [this] { quitting_ = false; });
    }
    return false;
}
