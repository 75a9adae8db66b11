#include "accounting/files/ExportSave.h"

#include "accounting/files/AtomicSave.h"
#include "accounting/model/ReportFileError.h"
#include "common/RuntimeError.h"
#include "platform/CodePage.h"
#include "platform/FileErrors.h"
#include "platform/FileOfType.h"
#include "platform/Prompt.h"
#include "platform/RtfText.h"

#include <QFileDevice>
#include <new>

QString ExportFileName(const QString& chosenFileName, const QString& fileTypeExt)
{
    return FileOfType(chosenFileName, QChar(u'.') + fileTypeExt, TypedNameUse::Save);
}

void SaveExportBytes(const QString& path, const QByteArray& bytes)
{
    SaveAtomically(path, [&bytes](QIODevice& device) {
        if (device.write(bytes) != bytes.size()) {
            if (auto* file = qobject_cast<QFileDevice*>(&device))
                FileErrors::Throw(*file);
            throw RuntimeError(RuntimeErrorNumber::DiskFull, device.errorString());
        }
    });
}

QByteArray ExportTextBytes(const QString& text)
{
    if (CodePage::Keeps(text))
        return CodePage::Encode(text);
    return QByteArrayLiteral("\xEF\xBB\xBF") + text.toUtf8();
}

QByteArray HtmlPageBytes(const QString& page)
{
    // The page names its character set, so that a browser reads it alike in every locale.
    static const QString Html = QStringLiteral("<html>");
    const qsizetype at = page.startsWith(Html) ? Html.size() : 0;
    const bool codePage = CodePage::Keeps(page);
    const QString charset = codePage ? QString::fromLatin1(CodePage::CharsetName()) : QStringLiteral("utf-8");
    const QString named = QString(page).insert(at, QStringLiteral("<meta charset=\"%1\">").arg(charset));
    return codePage ? CodePage::Encode(named) : named.toUtf8();
}

void SaveExportText(const QString& path, const QString& text)
{
    SaveExportBytes(path, ExportTextBytes(text));
}

void SaveExportRtf(const QString& path, const QString& document)
{
    SaveExportBytes(path, RtfText::DocumentBytes(document));
}

void SaveExportHtml(const QString& path, const QString& page)
{
    SaveExportBytes(path, HtmlPageBytes(page));
}

void SaveAskingBeforeLoss(Prompt& prompt, const std::function<void(CharacterLoss)>& save)
{
    try {
        save(CharacterLoss::Refused);
    } catch (const ExportLoses& loses) {
        if (prompt.Message(loses.Message(), MessageButtons::YesNoDefaultNo, MessageIcon::Exclamation) ==
            MessageAnswer::Yes)
            save(CharacterLoss::Accepted);
    }
}

bool RunReportingFileErrors(Prompt& prompt, const std::function<void()>& work)
{
    int failure = 0;
    try {
        work();
        return true;
    } catch (const RuntimeError& error) {
        failure = error.Number();
    } catch (const std::bad_alloc&) {
        failure = RuntimeErrorNumber::OutOfMemory;
    } catch (const ExportRefused& refused) {
        prompt.Message(refused.Message(), MessageButtons::Ok);
        return false;
    }
    ReportFileError(failure, prompt);
    return false;
}
