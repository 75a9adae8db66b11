/*
 * Asks the save question through the prompt only when DocumentChanges reports changes.
 * MayEndSession wraps the same question in the session manager's steps, which SessionEnd supplies
 * as functions.
 */
#include "controls/SaveChangesQuestion.h"

#include <QFileInfo>
#include <QSessionManager>

namespace SaveChangesQuestion {

QString DocumentName(const QString& filePath)
{
    const QString name = QFileInfo(filePath).fileName();
    // A path with no file name, such as one ending in a slash, gives "Untitled".
    return name.isEmpty() ? QStringLiteral("Untitled") : name;
}

QString Text(const QString& documentName)
{
    return QStringLiteral("Save changes to %1?").arg(documentName);
}

bool MayLeave(Prompt& prompt, DocumentChanges& changes, const QString& documentName,
              const std::function<bool()>& save)
{
    if (!changes.Check())
        return true;
    switch (prompt.Message(Text(documentName), MessageButtons::YesNoCancelDefaultCancel, MessageIcon::Question)) {
    // Yes leaves only if the save succeeds; Cancel and any other answer keep the document.
    case MessageAnswer::Yes: return save();
    case MessageAnswer::No: return true;
    default: return false;
    }
}

SessionEnd SessionEndOf(QSessionManager& manager)
{
    // The functions capture the manager by reference, so they must not outlive it.
    return {[&manager] { return manager.allowsInteraction(); }, [&manager] { manager.release(); },
            [&manager] { manager.cancel(); }};
}

bool MayEndSession(const SessionEnd& session, Prompt& prompt, DocumentChanges& changes,
                   const QString& documentName, const std::function<bool()>& save)
{
    // An unchanged document, or a session that may not ask, ends without a question.
    if (!changes.Check() || !session.allowsInteraction())
        return true;
    const bool mayEnd = MayLeave(prompt, changes, documentName, save);
    // The manager is released once the answer is in, and is cancelled only when the document
    // stays.
    session.release();
    if (!mayEnd)
        session.cancel();
    return mayEnd;
}

}  // namespace SaveChangesQuestion
