#include "csveditor/data/DelimitedWriter.h"

#include "common/RuntimeError.h"
#include "csveditor/data/DelimitedField.h"
#include "platform/FileErrors.h"

#include <QFileDevice>
#include <algorithm>

namespace {

constexpr qsizetype FlushSize = qsizetype{1} << 20;

void Flush(QIODevice& device, QByteArray& buffer) {
    if (buffer.isEmpty()) return;
    if (device.write(buffer) != buffer.size()) {
        if (const auto* file = qobject_cast<QFileDevice*>(&device)) FileErrors::Throw(*file);
        throw RuntimeError(RuntimeErrorNumber::PathFileAccess, device.errorString());
    }
    buffer.resize(0);  // keeps its room: a buffer that grows again from nothing copies itself over and over
}

QString TrimmedOfSpaces(const QString& text) {
    qsizetype begin = 0, end = text.size();
    while (begin < end && text[begin] == u' ') ++begin;
    while (end > begin && text[end - 1] == u' ') --end;
    return text.sliced(begin, end - begin);
}

void AppendLineEnd(QByteArray& out, LineEnd end) {
    switch (end) {
    case LineEnd::CrLf: out += "\r\n"; break;
    case LineEnd::Lf: out += '\n'; break;
    case LineEnd::Cr: out += '\r'; break;
    case LineEnd::Default:
    case LineEnd::None: break;
    }
}

}  // namespace

int DelimitedWriter::FieldsToWrite(const SheetModel& model, int row) {
    const uint32_t read = model.fieldCounts_[static_cast<size_t>(row)];
    if (read == SheetModel::WholeRow) return model.lastCol_;
    // A row from the file keeps its own length unless an edit reached past it.
    int count = std::min(static_cast<int>(read), model.lastCol_);
    // Past the cells a row holds lie only empty texts and unset cells.
    for (int k = std::min(model.lastCol_, model.RowWidth(row)) - 1; k >= count; --k) {
        const SheetModel::Cell cell = model.At(k, row);
        const bool blank = cell.kind == CellKind::Unset ||
                           (cell.kind == CellKind::Text && cell.origin == SheetModel::Origin::None);
        if (!blank) return k + 1;
    }
    return std::max(count, 1);
}

void DelimitedWriter::AppendCell(const SheetModel& model, QByteArray& out, int col, int row, char delimiter) {
    const SheetModel::Cell cell = model.At(col, row);
    if (cell.origin == SheetModel::Origin::Loaded || cell.origin == SheetModel::Origin::LoadedLong) {
        const QByteArrayView raw = model.LoadedBytes(cell);
        if (delimiter == DelimiterChar(model.loadedDelimiter_))
            out += raw;
        else
            DelimitedField::Append(out, DelimitedField::Content(raw), delimiter);
        return;
    }
    if (cell.kind == CellKind::Unset || (cell.kind == CellKind::Text && cell.origin == SheetModel::Origin::None))
        return;
    const QString text = TrimmedOfSpaces(model.TextForm(col, row));
    DelimitedField::Append(out, TextEncodings::Encode(text, model.encoding_), delimiter);
}

void DelimitedWriter::Write(const SheetModel& model, QIODevice& device, Delimiter delimiter,
                            const Progress& progress) {
    if (model.lastCol_ < 1)
        throw RuntimeError(RuntimeErrorNumber::InvalidPropertyValue, QStringLiteral("no column to write"));
    const char d = DelimiterChar(delimiter);
    // A row still as it was read is written as its slice of the file.
    const bool sameDelimiter = d == DelimiterChar(model.loadedDelimiter_);
    QByteArray buffer;
    // A small table needs no megabyte of buffer; a loaded one is about as long as its file.
    buffer.reserve(std::min(FlushSize, model.bytes_.size() + 64 * qsizetype{model.lastRow_ + 1}) + 4096);
    if (model.byteOrderMark_ && model.encoding_ == TextEncoding::Utf8) buffer += TextEncodings::ByteOrderMark;
    const int lastRow = model.lastRow_;
    const int step = std::max(lastRow / 100, 1);
    for (int r = 0; r <= lastRow; ++r) {
        if (progress && r % step == 0) progress(static_cast<int>(int64_t{r} * 100 / (lastRow + 1)));
        const SheetModel::FieldBytes span = model.rowSpans_[static_cast<size_t>(r)];
        if (sameDelimiter && span.length != SheetModel::ChangedRow.length) {
            buffer.append(model.bytes_.constData() + span.offset, static_cast<qsizetype>(span.length));
        } else {
            const int fields = FieldsToWrite(model, r);
            for (int k = 0; k < fields; ++k) {
                if (k > 0) buffer += d;
                AppendCell(model, buffer, k, r, d);
            }
        }
        LineEnd end = model.lineEnds_[static_cast<size_t>(r)];
        // A last line read without a line end gets one when rows follow it now.
        if (end == LineEnd::None && r < lastRow) end = LineEnd::Default;
        if (end == LineEnd::Default) end = model.defaultLineEnd_;
        AppendLineEnd(buffer, end);
        if (buffer.size() >= FlushSize) Flush(device, buffer);
    }
    Flush(device, buffer);
}
