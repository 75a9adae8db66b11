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

// A draft is written in the code page when that holds every character of it, and in UTF-8
// when it does not (month names and account names in other scripts), so that no character
// reaches the mail program as "?".
struct DraftCharset {
    bool codePage = true;

    QByteArray Name() const { return codePage ? CodePage::CharsetName() : QByteArrayLiteral("utf-8"); }
    QByteArray Bytes(QStringView text) const { return codePage ? CodePage::Encode(text) : text.toUtf8(); }
};

bool IsAscii(QStringView text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; });
}

// Characters a Q-encoded word may carry as they are anywhere in a header; every other byte
// is written as "=XX" so that the word reads the same in every mail program.
bool PlainInEncodedWord(unsigned char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '!' || c == '*' ||
           c == '+' || c == '-' || c == '/';
}

// One character of a text as it stands in a Q-encoded word.
QByteArray EncodedCharacter(const QByteArray& bytes)
{
    if (bytes == " ") return QByteArrayLiteral("_");
    QByteArray piece;
    for (const char ch : bytes) {
        if (PlainInEncodedWord(static_cast<unsigned char>(ch))) piece += ch;
        else piece += '=' + QByteArray(1, ch).toHex().toUpper();
    }
    return piece;
}

// A header value beyond ASCII as encoded words of the draft's character set, each short
// enough that no header line passes 76 characters; the words are folded onto lines of their
// own. A word never splits a character, as mail readers decode each word on its own.
QByteArray EncodedWords(QStringView text, const DraftCharset& charset)
{
    const QByteArray open = "=?" + charset.Name() + "?Q?";
    const qsizetype payloadPerWord = 76 - qsizetype(sizeof("Subject: ") - 1) - open.size() - 2;
    QByteArray words;
    QByteArray payload;
    auto flush = [&] {
        if (payload.isEmpty()) return;
        if (!words.isEmpty()) words += Crlf + ' ';
        words += open + payload + "?=";
        payload.clear();
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const qsizetype length = text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const QByteArray piece = EncodedCharacter(charset.Bytes(text.mid(i, length)));
        i += length - 1;
        if (payload.size() + piece.size() > payloadPerWord) flush();
        payload += piece;
    }
    flush();
    return words;
}

QByteArray HeaderField(const QString& value, const DraftCharset& charset)
{
    return IsAscii(value) ? value.toLatin1() : EncodedWords(value, charset);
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
    const QString subjectValue = HeaderValue(subject);
    const QString producerValue = HeaderValue(producer);
    const DraftCharset charset{CodePage::Holds(cleanBody) && CodePage::Holds(subjectValue) &&
                               CodePage::Holds(producerValue)};
    const QByteArray body = charset.Bytes(cleanBody);

    QByteArray text;
    text.reserve(body.size() + 256);
    text += "Reply-To: " + Crlf;
    text += "To: " + Crlf;
    text += "From: " + Crlf;
    text += "Subject: " + HeaderField(subjectValue, charset) + Crlf;
    text += "Date: " + Crlf;
    text += "X-Mailer: " + Crlf;
    text += "MIME-Version: 1.0" + Crlf;
    text += "X-Unsent: 1" + Crlf;
    // The producer has always been written as the code page's bytes; a caption beyond it is
    // written as encoded words.
    text += "X-MimeOLE: Produced By " +
            (charset.codePage ? CodePage::Encode(producerValue) : HeaderField(producerValue, charset)) + Crlf;
    // Every draft names its character set, so a mail program reads any body the same way.
    text += "Content-Type: text/html; charset=" + charset.Name() + Crlf;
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
