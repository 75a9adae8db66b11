#include "accounting/files/MailDraft.h"

#include "common/RuntimeError.h"
#include "platform/CodePage.h"
#include "platform/FileErrors.h"
#include "platform/PrivateFolder.h"
#include "platform/ShellOpen.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace {
// The counter was a 16-bit number; beyond it the folder is taken to be unusable.
constexpr int LastDraftNumber = 32767;
const QString DraftFolderName = QStringLiteral("Calvorn-drafts");

const QByteArray Crlf = QByteArrayLiteral("\r\n");
const QByteArray DraftCharset = QByteArrayLiteral("windows-1252");

bool IsAscii(const QByteArray& bytes)
{
    return std::all_of(bytes.begin(), bytes.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// Characters a Q-encoded word may carry as they are anywhere in a header; every other byte
// is written as "=XX" so that the word reads the same in every mail program.
bool PlainInEncodedWord(unsigned char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '!' || c == '*' ||
           c == '+' || c == '-' || c == '/';
}

// A subject beyond ASCII as encoded words of the draft's character set, each short enough
// that no header line passes 76 characters; the words are folded onto lines of their own.
QByteArray EncodedWords(const QByteArray& text)
{
    constexpr int PayloadPerWord = 48;  // "Subject: " + "=?windows-1252?Q?" + 48 + "?=" = 76
    const QByteArray open = "=?" + DraftCharset + "?Q?";
    QByteArray words;
    QByteArray payload;
    auto flush = [&] {
        if (payload.isEmpty()) return;
        if (!words.isEmpty()) words += Crlf + ' ';
        words += open + payload + "?=";
        payload.clear();
    };
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        QByteArray piece;
        if (c == ' ') piece = "_";
        else if (PlainInEncodedWord(c)) piece = QByteArray(1, ch);
        else piece = '=' + QByteArray(1, ch).toHex().toUpper();
        if (payload.size() + piece.size() > PayloadPerWord) flush();
        payload += piece;
    }
    flush();
    return words;
}

QByteArray SubjectField(const QByteArray& subject)
{
    return IsAscii(subject) ? subject : EncodedWords(subject);
}

// Every draft names its code page, so a mail program reads any body the same way.
QByteArray ContentType()
{
    return QByteArrayLiteral("text/html; charset=") + DraftCharset;
}

// A line break inside a header value would end the header there and let the rest of the
// text, a project's file name in the producer for one, stand as a header of its own.
QString HeaderValue(const QString& text)
{
    QString value = text;
    return value.remove(QChar(u'\r')).remove(QChar(u'\n'));
}

}  // namespace

QByteArray MailDraftText(const QString& htmlBody, const QString& subject, const QString& producer)
{
    QString cleanBody = htmlBody;
    cleanBody.remove(QChar(u'\0'));
    const QByteArray body = CodePage::Encode(cleanBody);

    QByteArray text;
    text.reserve(body.size() + 256);
    text += "Reply-To: " + Crlf;
    text += "To: " + Crlf;
    text += "From: " + Crlf;
    text += "Subject: " + SubjectField(CodePage::Encode(HeaderValue(subject))) + Crlf;
    text += "Date: " + Crlf;
    text += "X-Mailer: " + Crlf;
    text += "MIME-Version: 1.0" + Crlf;
    text += "X-Unsent: 1" + Crlf;
    text += "X-MimeOLE: Produced By " + CodePage::Encode(HeaderValue(producer)) + Crlf;
    text += "Content-Type: " + ContentType() + Crlf;
    text += Crlf;
    text += body + Crlf;
    return text;
}

QString ComposeMailDraft(const QString& baseName, const QString& htmlBody, const QString& subject,
                         const MailDraftTarget& target)
{
    const QByteArray bytes = MailDraftText(htmlBody, subject, target.producer);
    const QString folderPath = target.folder.isEmpty() ? PrivateFolder::InTempFolder(DraftFolderName) : target.folder;
    // Only this user can put anything into the folder, so a draft found there under the
    // next name is an earlier draft of this program and may be replaced.
    PrivateFolder::Ensure(folderPath);
    const QDir folder(folderPath);
    for (int n = 0; n <= LastDraftNumber; ++n) {
        const QString path = folder.filePath(baseName + QString::number(n) + QStringLiteral(".eml"));
        const QFileInfo found(path);
        if (found.isSymLink() || (found.exists() && !found.isFile()))
            continue;
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            const int number = FileErrors::NumberFor(file);
            if (number == RuntimeErrorNumber::PermissionDenied || number == RuntimeErrorNumber::FileAlreadyOpen)
                continue;  // the mail program still holds that draft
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
