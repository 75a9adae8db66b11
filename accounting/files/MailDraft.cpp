#include "accounting/files/MailDraft.h"

#include "common/RuntimeError.h"
#include "platform/CodePage.h"
#include "platform/Drives.h"
#include "platform/FileErrors.h"
#include "platform/ShellOpen.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {
// The counter was a 16-bit number; beyond it the folder is taken to be unusable.
constexpr int LastDraftNumber = 32767;
}

QByteArray MailDraftText(const QString& htmlBody, const QString& subject, const QString& producer)
{
    QString cleanSubject = subject;
    cleanSubject.remove(QChar(u'\r')).remove(QChar(u'\n'));
    QString cleanBody = htmlBody;
    cleanBody.remove(QChar(u'\0'));

    const QString crlf = QStringLiteral("\r\n");
    QString text;
    text.reserve(cleanBody.size() + 256);
    text += QStringLiteral("Reply-To: ") + crlf;
    text += QStringLiteral("To: ") + crlf;
    text += QStringLiteral("From: ") + crlf;
    text += QStringLiteral("Subject: ") + cleanSubject + crlf;
    text += QStringLiteral("Date: ") + crlf;
    text += QStringLiteral("X-Mailer: ") + crlf;
    text += QStringLiteral("MIME-Version: 1.0") + crlf;
    text += QStringLiteral("X-Unsent: 1") + crlf;
    text += QStringLiteral("X-MimeOLE: Produced By ") + producer + crlf;
    text += QStringLiteral("Content-Type: text/html") + crlf;
    text += crlf;
    text += cleanBody + crlf;
    return CodePage::Encode(text);
}

QString ComposeMailDraft(const QString& baseName, const QString& htmlBody, const QString& subject,
                         const MailDraftTarget& target)
{
    const QByteArray bytes = MailDraftText(htmlBody, subject, target.producer);
    const QDir folder(target.folder.isEmpty() ? Drives::TempFolder() : target.folder);
    for (int n = 0; n <= LastDraftNumber; ++n) {
        const QString path = folder.filePath(baseName + QString::number(n) + QStringLiteral(".eml"));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            const QFileInfo taken(path);
            if (taken.exists() || taken.isSymLink())
                continue;  // an earlier draft, perhaps still shown by the mail program
            FileErrors::Throw(file);
        }
        if (file.write(bytes) != bytes.size() || !file.flush()) {
            const int number = FileErrors::NumberFor(file);
            file.close();
            file.remove();
            throw RuntimeError(number, path);
        }
        file.close();
        if (target.shell)
            target.shell->Open(path);
        return path;
    }
    throw RuntimeError(RuntimeErrorNumber::PermissionDenied, folder.path());
}
