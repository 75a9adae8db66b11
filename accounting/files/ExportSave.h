#pragma once
// The save step every ledger and statement export shares: the file name from the open/save
// dialog's hand-over, a write that never leaves a half file, and failures shown through the
// file-error message.
#include <QByteArray>
#include <QString>
#include <functional>
#include <stdexcept>

class Prompt;

// The file a name typed in the dialog names under the chosen type (FileOfType): "May.txt"
// saved as csv is "May.csv", "May.2024" is "May.2024.csv".
QString ExportFileName(const QString& chosenFileName, const QString& fileTypeExt);

// Writes the bytes to a temporary file beside `path` and puts it in place only when every
// byte is written: a failure throws RuntimeError and leaves an older file as it was.
void SaveExportBytes(const QString& path, const QByteArray& bytes);
// The bytes of an export's text: the 8-bit code page where it keeps every character (look-alikes
// included), else UTF-8 after a byte-order mark, so that no character of the report is lost.
QByteArray ExportTextBytes(const QString& text);
// An HTML page's bytes: the code page where it keeps every character, else UTF-8; the page
// names which.
QByteArray HtmlPageBytes(const QString& page);
void SaveExportText(const QString& path, const QString& text);
void SaveExportHtml(const QString& path, const QString& page);
// An RTF document: ASCII bytes, every other character escaped, no byte-order mark.
void SaveExportRtf(const QString& path, const QString& document);

// An export that its format cannot hold, found before any file is written: the message says
// the format's limit and what to do instead.
class ExportRefused : public std::runtime_error {
public:
    explicit ExportRefused(const QString& message) : std::runtime_error(message.toStdString()), message_(message) {}
    const QString& Message() const noexcept { return message_; }

private:
    QString message_;
};

// An export whose format would lose characters of its texts, found before any file is
// written: the message names the texts, says which formats keep them and asks whether to go
// on. Thrown only while the user has not accepted the loss.
class ExportLoses : public ExportRefused {
public:
    using ExportRefused::ExportRefused;
};

enum class CharacterLoss { Refused, Accepted };

// Runs `save` refusing any loss of characters; when it stops on ExportLoses, asks the user
// and, on Yes, runs it again accepting the loss. Any other failure passes through.
void SaveAskingBeforeLoss(Prompt& prompt, const std::function<void(CharacterLoss)>& save);

// Runs `work`; a RuntimeError it throws (or exhausted memory, error 7) is shown through the
// file-error message, an ExportRefused through its own message. True when the work ended
// without a failure.
bool RunReportingFileErrors(Prompt& prompt, const std::function<void()>& work);
