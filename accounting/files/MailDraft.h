#pragma once
// The e-mail draft: an unsent ".eml" message that the statements and ledgers hand to the
// user's mail program.
#include <QString>

class ShellOpen;

struct MailDraftTarget {
    QString folder;    // where the draft is written; "" for the platform's temporary folder
    QString producer;  // the main window's caption, named in the X-MimeOLE header
    ShellOpen* shell = nullptr;  // asked to open the draft once it is whole; may be null
};

// The draft's bytes: header lines, an empty line and the body, every line ended by CR LF,
// texts in the 8-bit code page. Line breaks in the subject are removed so that it cannot add
// header lines; NUL characters are removed from the body. A body beyond ASCII names the code
// page in its content type, and a subject beyond ASCII is written as encoded words, so that
// a mail program shows the accented text as it was.
QByteArray MailDraftText(const QString& htmlBody, const QString& subject, const QString& producer);

// Writes baseName + n + ".eml" into target.folder, n counting up from 0 past every name that
// already exists (the file is created exclusively, so no other file is replaced or followed),
// then asks the shell to open it. Returns the path. Throws RuntimeError with the file error
// when the draft cannot be written whole; the shell is then not asked.
QString ComposeMailDraft(const QString& baseName, const QString& htmlBody, const QString& subject,
                         const MailDraftTarget& target);
