#include "accounting/files/LineSink.h"

#include "platform/CodePage.h"

namespace {
constexpr qsizetype BlockCharacters = 1 << 19;
}

void LineSink::Line(const QString& text)
{
    pending_ += text;
    EndLine();
}

void LineSink::EndLine()
{
    pending_ += QLatin1String("\r\n");
    if (pending_.size() >= BlockCharacters) {
        bytes_.Bytes(CodePage::Encode(pending_));
        pending_.resize(0);
    }
}

void LineSink::Flush()
{
    if (!pending_.isEmpty()) {
        bytes_.Bytes(CodePage::Encode(pending_));
        pending_.resize(0);
    }
    bytes_.Flush();
}
