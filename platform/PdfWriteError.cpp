/*
 * Keeps the file and reason of a failed PDF write, and picks a failed print's message by the
 * exception's type.
 */
#include "platform/PdfWriteError.h"

#include <QDir>

PdfWriteError::PdfWriteError(int number, const QString& file, const QString& reason)
    : RuntimeError(number, file + QStringLiteral(": ") + reason), file_(file), reason_(reason)
{
}

QString PdfWriteError::Message() const
{
    return QStringLiteral("The PDF file %1 could not be written: %2").arg(QDir::toNativeSeparators(file_), reason_);
}

QString PrintFailureMessage(const std::exception& failure, const QString& printerMessage)
{
    // Any other failure gets the caller's printer message.
    if (const auto* pdf = dynamic_cast<const PdfWriteError*>(&failure))
        return pdf->Message();
    return printerMessage;
}
