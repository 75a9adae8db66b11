#pragma once
// The e-mail draft: an unsent ".eml" message that the statements and ledgers hand to the
// user's mail program.
#include <QString>

class ShellOpen;

struct MailDraftTarget {
    QString folder;    // where the draft is written; "" for the user's drafts folder in the temporary folder
    QString producer;  // the main window's caption, named in the X-MimeOLE header
    ShellOpen* shell = nullptr;  // asked to open the draft once it is whole; may be null
};

// The draft's bytes: header lines, an empty line and the body, every line ended by CR LF,
// texts in the 8-bit code page, or in UTF-8 where the code page lacks a character of them.
// Line breaks in the subject and the producer are removed so that no header value can add
// header lines; NUL characters are removed from the body. The content type names the
// character set, and a subject beyond ASCII is written as encoded words, so that a mail
// program shows the text as it was.
QByteArray MailDraftText(const QString& htmlBody, const QString& subject, const QString& producer);

// Writes baseName + n + ".eml" into target.folder, a folder of the user's own with
// owner-only rights (made so when missing), then asks the shell to open it. n counts up
// from 0 only past drafts that another program holds (or names that are no plain file); a
// draft that no program holds is replaced. Returns the path. Throws RuntimeError with the
// file error when the folder is not the user's own or the draft cannot be written whole;
// the shell is then not asked.
QString ComposeMailDraft(const QString& baseName, const QString& htmlBody, const QString& subject,
                         const MailDraftTarget& target);
