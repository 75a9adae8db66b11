#pragma once
// The text of a PDF file as pdftotext reads it, with ligatures such as "ﬁ" spelled out (the
// drawing font decides whether they appear); nullopt when pdftotext is not installed.
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <optional>

inline std::optional<QString> PdfText(const QString& file)
{
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (tool.isEmpty())
        return std::nullopt;
    QProcess process;
    process.start(tool, {QStringLiteral("-layout"), file, QStringLiteral("-")});
    process.waitForFinished(30000);
    return QString::fromUtf8(process.readAllStandardOutput()).normalized(QString::NormalizationForm_KC);
}
