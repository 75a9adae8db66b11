#pragma once
// The user's answer to the question at the session's end, kept for that end only. The session
// manager asks a program to save before a shutdown and also at checkpoints, and a shutdown
// another program cancels goes on with no word to this one: so an answer covers nothing but
// the close the session's own end makes, when it quits the program (the quit the session
// manager sends once every program agreed), and only while the document is as it was when
// answered. Every other close of a changed document asks again.
#include "controls/SaveChangesQuestion.h"

#include <QObject>
#include <cstdint>
#include <optional>

class SessionEndAnswer : public QObject {
public:
    // `revision` is the document's count of its changes.
    explicit SessionEndAnswer(DocumentChanges::Revision revision, QObject* parent = nullptr);

    // The session manager's save request. `mayEnd` asks the program's question through
    // SaveChangesQuestion::MayEndSession with the session it is given; true when the session may
    // end. Only a question the user answered is kept: a request that may not ask, or that
    // found nothing to ask about, answers nothing.
    bool Ask(const SaveChangesQuestion::SessionEnd& session,
             const std::function<bool(const SaveChangesQuestion::SessionEnd&)>& mayEnd);

    // Whether the close under way needs no question: the session's end is quitting the program
    // and the user answered for the document as it stands.
    bool CoversClose() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    DocumentChanges::Revision revision_;
    std::optional<uint64_t> answeredAt_;
    bool quitting_ = false;
};
