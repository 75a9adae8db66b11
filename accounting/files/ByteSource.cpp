/*
 * Reads little-endian fields through a buffer holding the unread tail of the last block plus up to
 * a 1 MiB block. Every field goes through Take: Peek makes the bytes available, with Fill loading
 * more when the buffer runs short, then Advance consumes them. Require tests each count against
 * size_ minus consumed_, so a file that ends early throws InputPastEnd instead of giving zeros.
 */
#include "accounting/files/ByteSource.h"

#include "common/RuntimeError.h"

#include <QIODevice>
#include <QtEndian>
#include <algorithm>
#include <cstring>

namespace {
constexpr qsizetype BlockSize = 1 << 20;
}

// A negative size counts as an empty file, so Remaining starts at zero, never below.
ByteSource::ByteSource(QIODevice& device, qint64 size) : device_(device), size_(std::max<qint64>(size, 0))
{
}

void ByteSource::Require(qint64 count) const
{
    // A negative count is refused as well, so Skip(-1) throws instead of moving backwards.
    if (count < 0 || count > Remaining())
        throw RuntimeError(RuntimeErrorNumber::InputPastEnd, QStringLiteral("Input past end of file"));
}

// Makes at least `count` unread bytes available in the buffer. The unread rest moves to the
// front of the same buffer, so a large file is read through the same pages throughout.
void ByteSource::Fill(qsizetype count)
{
    Require(count);
    const qsizetype available = end_ - begin_;
    if (available >= count)
        return;
    const qint64 unbuffered = Remaining() - available;
    // Example: 10 bytes buffered, a request for 4 and 5 MiB unread gives a want of 1 MiB; with
    // only 100 bytes unread it gives 100.
    const qsizetype want = static_cast<qsizetype>(std::min<qint64>(std::max(BlockSize, count), unbuffered));
    // The buffer grows only when the tail plus the new block does not fit; otherwise the tail
    // moves to the front in place.
    if (buffer_.size() < available + want) {
        QByteArray larger(available + want, Qt::Uninitialized);
        std::memcpy(larger.data(), buffer_.constData() + begin_, static_cast<size_t>(available));
        buffer_.swap(larger);
    } else if (available > 0) {
        std::memmove(buffer_.data(), buffer_.constData() + begin_, static_cast<size_t>(available));
    }
    begin_ = 0;
    end_ = available;
    qsizetype got = 0;
    // A device may deliver fewer bytes than asked, so reading repeats until want is met or the
    // device reports end or error.
    while (got < want) {
        const qint64 n = device_.read(buffer_.data() + end_ + got, want - got);
        if (n <= 0)
            break;
        got += static_cast<qsizetype>(n);
    }
    end_ += got;
    if (got < count - available)  // the file shrank while it was read
        throw RuntimeError(RuntimeErrorNumber::InputPastEnd, QStringLiteral("Input past end of file"));
}

QByteArrayView ByteSource::Take(qsizetype count)
{
    // A longer request fails as BadRecordLength before Peek could grow the buffer for it.
    if (count > MaxTake)
        throw RuntimeError(RuntimeErrorNumber::BadRecordLength, QStringLiteral("Bad record length"));
    const QByteArrayView view(Peek(count), count);
    Advance(count);
    return view;
}

void ByteSource::Skip(qint64 count)
{
    // The whole skip is tested first, so a short file throws before anything is consumed.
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
