#include "csveditor/data/DelimitedWriter.h"

#include "common/RuntimeError.h"
#include "csveditor/data/DelimitedField.h"
#include "csveditor/data/RowProgress.h"
#include "platform/CodePage.h"
#include "platform/FileErrors.h"

#include <QFileDevice>
#include <QSet>
#include <algorithm>

namespace {

constexpr qsizetype FlushSize = qsizetype{1} << 20;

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

DelimitedWriter::Plan DelimitedWriter::PlanFor(const SheetModel& model, const Progress& progress) {
    if (model.encoding_ == TextEncoding::Utf8) return {{TextEncoding::Utf8, model.byteOrderMark_, false}, {}};
    const Form utf8{TextEncoding::Utf8, true, true};
    if (model.savesAsUtf8_) return {utf8, {}};
    // Only rows changed since the load hold cells other than the bytes read; after a column was
    // inserted or deleted that is every row. Rows past the last filled one are not written.
    const int lastRow = model.LastFilledRow();
    QStringList letters;
    QSet<char32_t> seen;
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
            const QString text = model.OwnText(k, r);
            if (CodePage::Holds(text)) continue;
            for (const char32_t letter : text.toUcs4()) {
                const QString one = QString::fromUcs4(&letter, 1);
                if (!CodePage::Holds(one) && !seen.contains(letter)) {
                    seen.insert(letter);
                    letters << one;
                }
            }
        }
    }
    if (!letters.isEmpty()) return {utf8, letters};
    return {{TextEncoding::CodePage, false, false}, {}};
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
    // The progress window shows before the first walk over the rows, the code-page check's.
    if (progress) progress(0);
    const Form form = PlanFor(model, ProgressPart(progress, 0, CheckEnd)).form;
    Write(model, device, delimiter, form, ProgressPart(progress, CheckEnd, 100));
    return form;
}

void DelimitedWriter::Write(const SheetModel& model, QIODevice& device, Delimiter delimiter, const Form& form,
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
    if (form.byteOrderMark) buffer += TextEncodings::ByteOrderMark;
    RowProgress rows(progress, 0, lastRow);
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
}
