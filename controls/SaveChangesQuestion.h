#pragma once
// The question before a changed document is left (its window closed, another document opened
// or made in its place, the session ending): "Save changes to NAME?" with Yes, No and Cancel,
// Cancel the default. Yes saves through the program's usual save; a save that fails or is
// cancelled keeps the document, as Cancel does.
#include "common/DocumentChanges.h"
#include "platform/Prompt.h"

#include <QString>
#include <functional>

class QSessionManager;

namespace SaveChangesQuestion {

// The name the question gives a document: its file's name, "Untitled" when it has none.
QString DocumentName(const QString& filePath);
QString Text(const QString& documentName);

// True when the document may be left: unchanged, saved at Yes, or No.
bool MayLeave(Prompt& prompt, DocumentChanges& changes, const QString& documentName,
              const std::function<bool()>& save);

// What the session's end needs of the session manager, so that the steps are tested without one.
struct SessionEnd {
    std::function<bool()> allowsInteraction;  // may block until the user may be asked
    std::function<void()> release;            // the question is over
    std::function<void()> cancel;             // the session is not to end
};
SessionEnd SessionEndOf(QSessionManager& manager);

// A session that may not ask is let go without writing anything: no question, no save.
// True when the program may end as it is (the answer given, or nothing to ask).
bool MayEndSession(const SessionEnd& session, Prompt& prompt, DocumentChanges& changes,
                   const QString& documentName, const std::function<bool()>& save);

}  // namespace SaveChangesQuestion
