#include "csveditor/data/DelimitedWriter.h"

#include "common/RuntimeError.h"
#include "csveditor/data/DelimitedField.h"
#include "csveditor/data/RowProgress.h"
#include "platform/CodePage.h"
#include "platform/FileErrors.h"

#include <QFileDevice>
#include <algorithm>

namespace {

constexpr qsizetype FlushSize = qsizetype{1} << 20;
// The code-page check's share of the save's bar; writing the rows fills the rest.
constexpr int CheckEnd = 20;

void Flush(QIODevice& device, QByteArray& buffer) {
    if (buffer.isEmpty()) return;
    FileErrors::Write(device, buffer);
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

// Bytes as read, in the form the save writes: the code page's bytes become the same characters
// in UTF-8. Delimiters, quotation marks and line ends are ASCII, so they stand as they were.
void AppendRead(QByteArray& out, QByteArrayView raw, const DelimitedWriter::Form& form) {
    if (form.codePageReplaced)
        out += CodePage::Decode(raw).toUtf8();
    else
        out += raw;
}

QByteArray ReadInForm(QByteArrayView raw, const DelimitedWriter::Form& form) {
    QByteArray bytes;
    AppendRead(bytes, raw, form);
    return bytes;
}

}  // namespace

bool DelimitedWriter::HoldsCharacterOutsideCodePage(const SheetModel& model, int lastRow, const Progress& progress) {
    // Only rows changed since the load hold cells other than the bytes read; after a column was
    // inserted or deleted that is every row.
    RowProgress rows(progress, 0, lastRow);
    for (int r = 0; r <= lastRow; ++r) {
        rows.At(r);
        if (model.rowSpans_[static_cast<size_t>(r)].length != SheetModel::ChangedRow.length) continue;
        const int width = std::min(model.RowWidth(r), model.lastCol_);
        const SheetModel::Cell* cells = model.RowCells(r);
        for (int k = 0; k < width; ++k) {
            const SheetModel::Origin origin = cells[k].origin;
            if (origin == SheetModel::Origin::Loaded || origin == SheetModel::Origin::LoadedLong) continue;
            if (SheetModel::IsBlank(cells[k])) continue;
            if (!CodePage::Holds(model.OwnText(k, r))) return true;
        }
    }
    return false;
}

DelimitedWriter::Form DelimitedWriter::FormOf(const SheetModel& model, int lastRow, const Progress& progress) {
    if (model.encoding_ == TextEncoding::Utf8) return {TextEncoding::Utf8, model.byteOrderMark_, false};
    if (model.savesAsUtf8_ || HoldsCharacterOutsideCodePage(model, lastRow, progress))
        return {TextEncoding::Utf8, true, true};
    return {TextEncoding::CodePage, false, false};
}

void DelimitedWriter::AppendCell(const SheetModel& model, const Form& form, QByteArray& out, int col, int row,
                                 char delimiter) {
    const SheetModel::Cell cell = model.At(col, row);
    if (cell.origin == SheetModel::Origin::Loaded || cell.origin == SheetModel::Origin::LoadedLong) {
        const QByteArrayView raw = model.LoadedBytes(cell);
        if (delimiter == DelimiterChar(model.loadedDelimiter_))
            AppendRead(out, raw, form);
        else
            DelimitedField::Append(out, ReadInForm(DelimitedField::Content(raw), form), delimiter);
        return;
    }
    if (SheetModel::IsBlank(cell)) return;
    const QString text = TrimmedOfSpaces(model.OwnText(col, row));
    DelimitedField::Append(out, TextEncodings::Encode(text, form.encoding), delimiter);
}

DelimitedWriter::Form DelimitedWriter::Write(const SheetModel& model, QIODevice& device, Delimiter delimiter,
                                             const Progress& progress) {
    if (model.lastCol_ < 1)
        throw RuntimeError(RuntimeErrorNumber::InvalidPropertyValue, QStringLiteral("no column to write"));
    const char d = DelimiterChar(delimiter);
    // A row still as it was read is written as its slice of the file.
    const bool sameDelimiter = d == DelimiterChar(model.loadedDelimiter_);
    QByteArray buffer;
    // A small table needs no megabyte of buffer; a loaded one is about as long as its file.
    buffer.reserve(std::min(FlushSize, model.bytes_.size() + 64 * qsizetype{model.lastRow_ + 1}) + 4096);
    const int lastRow = model.LastFilledRow();
    // The progress window shows before the first walk over the rows, the code-page check's.
    if (progress) progress(0);
    const Form form = FormOf(model, lastRow, ProgressPart(progress, 0, CheckEnd));
    if (form.byteOrderMark) buffer += TextEncodings::ByteOrderMark;
    RowProgress rows(progress, 0, lastRow, CheckEnd, 100);
    for (int r = 0; r <= lastRow; ++r) {
        rows.At(r);
        const SheetModel::FieldBytes span = model.rowSpans_[static_cast<size_t>(r)];
        if (sameDelimiter && span.length != SheetModel::ChangedRow.length) {
            AppendRead(buffer, QByteArrayView(model.bytes_.constData() + span.offset, static_cast<qsizetype>(span.length)),
                       form);
        } else {
            const int fields = model.FieldsWritten(r);
            for (int k = 0; k < fields; ++k) {
                if (k > 0) buffer += d;
                AppendCell(model, form, buffer, k, r, d);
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
    return form;
}
