/*
 * Lines gather in pending_ and become bytes only when a block of characters has built up or on
 * Flush, so each encoding call covers many lines rather than one.
 */
#include "accounting/files/LineSink.h"

#include "platform/CodePage.h"

namespace {
constexpr qsizetype BlockCharacters = 1 << 19;
}

LineSink::LineSink(QIODevice& device, Encoding encoding) : bytes_(device), encoding_(encoding)
{
    // The mark is written at construction, before any line, so it is the first three bytes on the
    // device.
    if (encoding_ == Encoding::Utf8WithMark)
        bytes_.Bytes("\xEF\xBB\xBF");
}

void LineSink::WritePending()
{
    bytes_.Bytes(encoding_ == Encoding::CodePage ? CodePage::Encode(pending_) : pending_.toUtf8());
    pending_.resize(0);
}

void LineSink::Line(const QString& text)
{
    pending_ += text;
    EndLine();
}

void LineSink::EndLine()
{
    pending_ += QLatin1String("\r\n");
    // The test runs only after a line end, so a block never splits a line; one longer line is
    // written whole.
    if (pending_.size() >= BlockCharacters)
        WritePending();
}

void LineSink::Flush()
{
    if (!pending_.isEmpty())
        WritePending();
    bytes_.Flush();
}
