#include "accounting/files/ByteSource.h"

#include "common/RuntimeError.h"

#include <QIODevice>
#include <QtEndian>
#include <algorithm>

namespace {
constexpr qsizetype BlockSize = 1 << 20;
}

ByteSource::ByteSource(QIODevice& device, qint64 size) : device_(device), size_(std::max<qint64>(size, 0))
{
}

void ByteSource::Require(qint64 count) const
{
    if (count < 0 || count > Remaining())
        throw RuntimeError(RuntimeErrorNumber::InputPastEnd, QStringLiteral("Input past end of file"));
}

// Makes at least `count` unread bytes available in the buffer.
void ByteSource::Fill(qsizetype count)
{
    Require(count);
    const qsizetype available = buffer_.size() - begin_;
    if (available >= count)
        return;
    buffer_.remove(0, begin_);
    begin_ = 0;
    const qint64 unbuffered = Remaining() - available;
    const qsizetype want = static_cast<qsizetype>(std::min<qint64>(std::max(BlockSize, count), unbuffered));
    const qsizetype old = buffer_.size();
    buffer_.resize(old + want);
    qsizetype got = 0;
    while (got < want) {
        const qint64 n = device_.read(buffer_.data() + old + got, want - got);
        if (n <= 0)
            break;
        got += static_cast<qsizetype>(n);
    }
    buffer_.resize(old + got);
    if (got < count - available)  // the file shrank while it was read
        throw RuntimeError(RuntimeErrorNumber::InputPastEnd, QStringLiteral("Input past end of file"));
}

QByteArrayView ByteSource::Take(qsizetype count)
{
    if (count > MaxTake)
        throw RuntimeError(RuntimeErrorNumber::BadRecordLength, QStringLiteral("Bad record length"));
    Fill(count);
    const QByteArrayView view(buffer_.constData() + begin_, count);
    begin_ += count;
    consumed_ += count;
    return view;
}

void ByteSource::Skip(qint64 count)
{
    Require(count);
    while (count > 0) {
        const qsizetype step = static_cast<qsizetype>(std::min<qint64>(count, MaxTake));
        Take(step);
        count -= step;
    }
}

uint8_t ByteSource::U8()
{
    return static_cast<uint8_t>(Take(1)[0]);
}

int16_t ByteSource::I16()
{
    return qFromLittleEndian<int16_t>(Take(2).data());
}

int32_t ByteSource::I32()
{
    return qFromLittleEndian<int32_t>(Take(4).data());
}

Currency ByteSource::Money()
{
    return Currency::FromRaw(qFromLittleEndian<int64_t>(Take(8).data()));
}
