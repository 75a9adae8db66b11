/*
 * Provides the save step shared by the exports: text, RTF and HTML are turned into bytes and
 * written through SaveAtomically. Text and HTML use the code page when CodePage::Keeps the whole
 * text, and UTF-8 otherwise; text then starts with a byte-order mark, and HTML names its charset
 * in a meta tag. ExportLoses builds the question that SaveAskingBeforeLoss asks before running the
 * save again with the loss accepted. RunReportingFileErrors turns failures into messages.
 */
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
    // The dot is added here, so fileTypeExt comes without one, as "csv".
    return FileOfType(chosenFileName, QChar(u'.') + fileTypeExt, TypedNameUse::Save);
}

void SaveExportBytes(const QString& path, const QByteArray& bytes)
{
    SaveAtomically(path, [&bytes](QIODevice& device) { FileErrors::Write(device, bytes); });
}

QByteArray ExportTextBytes(const QString& text)
{
    if (CodePage::Keeps(text))
        return CodePage::Encode(text);
    // EF BB BF is the UTF-8 byte-order mark, which tells a reader that the file is not in the code
    // page.
    return QByteArrayLiteral("\xEF\xBB\xBF") + text.toUtf8();
}

QByteArray HtmlPageBytes(const QString& page)
{
    // The page names its character set, so that a browser reads it alike in every locale.
    static const QString Html = QStringLiteral("<html>");
    // The meta tag goes right after a leading "<html>", or else at the very start: "<html><body>"
    // becomes "<html><meta charset=...><body>".
    const qsizetype at = page.startsWith(Html) ? Html.size() : 0;
    // Keeps is tested on the page before the tag is added; the tag's own text is ASCII apart from
    // the charset name.
    const bool codePage = CodePage::Keeps(page);
    const QString charset = codePage ? QString::fromLatin1(CodePage::CharsetName()) : QStringLiteral("utf-8");
    // The page is copied because it is const; the caller's text is left as it was.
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

ExportLoses::ExportLoses(const QString& texts)
    : ExportRefused(QStringLiteral("An Excel 2.1 worksheet cannot hold every character of %1.").arg(texts))
{
}

QString ExportLoses::Question(const QStringList& offeredPatterns) const
{
    // The formats that keep every character, in the order the sentence reads best; each with
    // the article its first letter's sound takes.
    struct Keeper {
        const char* pattern;
        const char* name;
        const char* article;
    };
    // The formats appear in the order they are read in the sentence. Only those found in
    // offeredPatterns (ignoring case) are named, and the first one named chooses the article.
    static constexpr Keeper Keepers[] = {{"*.csv", "CSV", "A"}, {"*.rtf", "RTF", "An"}, {"*.htm", "HTML", "An"}};
    QStringList names;
    const char* article = nullptr;
    for (const Keeper& keeper : Keepers) {
        if (!offeredPatterns.contains(QLatin1StringView(keeper.pattern), Qt::CaseInsensitive))
            continue;
        // Example: offering *.rtf and *.htm gives " An RTF or HTML export keeps them."; offering
        // all three gives " A CSV, RTF or HTML export keeps them."
        if (!article)
            article = keeper.article;
        names << QString::fromLatin1(keeper.name);
    }
    QString kept;
    // When none is offered, the question states the loss without naming a format.
    if (!names.isEmpty()) {
        const QString last = names.takeLast();
        const QString list = names.isEmpty() ? last : names.join(QStringLiteral(", ")) + QStringLiteral(" or ") + last;
        kept = QStringLiteral(" %1 %2 export keeps them.").arg(QString::fromLatin1(article), list);
    }
    return Message() + kept +
           QStringLiteral("\n\nSave the worksheet anyway, with those characters written without their accents, "
                          "or as \"?\" where they have none?");
}

void SaveAskingBeforeLoss(Prompt& prompt, const QStringList& offeredPatterns,
                          const std::function<void(CharacterLoss)>& save)
{
    try {
        save(CharacterLoss::Refused);
    } catch (const ExportLoses& loses) {
        // On No nothing is saved. An ExportLoses thrown by the second run, with the loss accepted,
        // is not caught here.
        if (prompt.Message(loses.Question(offeredPatterns), MessageButtons::YesNoDefaultNo, MessageIcon::Exclamation) ==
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
        // The RuntimeError's own number goes to ReportFileError; exhausted memory is mapped to
        // OutOfMemory.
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
