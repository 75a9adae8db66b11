#include "csveditor/data/DelimitedReader.h"

#include "csveditor/data/DelimitedField.h"
#include "csveditor/data/FieldTyping.h"
#include "csveditor/data/LargeBuffer.h"

#include <bit>
#include <climits>
#include <cstring>
#include <new>
#include <optional>
#include <string_view>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

// Beyond this the table would not fit in memory any machine the editor runs on has.
constexpr uint64_t TableByteLimit = uint64_t{1} << 32;

// The first delimiter, CR or LF at or after `p`; `end` when there is none. Sixteen bytes at a
// time where the processor allows, since this loop sees every byte of the file twice.
const char* FindStop(const char* p, const char* end, char delimiter) {
#if defined(__SSE2__)
    const __m128i d = _mm_set1_epi8(delimiter), cr = _mm_set1_epi8('\r'), lf = _mm_set1_epi8('\n');
    while (end - p >= 16) {
        const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        const __m128i hits = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(chunk, d), _mm_cmpeq_epi8(chunk, cr)),
                                          _mm_cmpeq_epi8(chunk, lf));
        const int mask = _mm_movemask_epi8(hits);
        if (mask != 0) return p + __builtin_ctz(static_cast<unsigned>(mask));
        p += 16;
    }
#endif
    while (p < end && *p != delimiter && *p != '\r' && *p != '\n') ++p;
    return p;
}

class RecordScanner {
public:
    RecordScanner(const QByteArray& bytes, qsizetype start, char delimiter)
        : data_(bytes.constData()), size_(static_cast<size_t>(bytes.size())),
          pos_(static_cast<size_t>(start)), delimiter_(delimiter) {}

    // Hundredths of the bytes read so far.
    int Percent() const { return size_ == 0 ? 100 : static_cast<int>(static_cast<uint64_t>(pos_) * 100 / size_); }

    // One record: onField(index, begin, end) for each field. False at the end of the bytes.
    template <class OnField>
    bool Next(OnField&& onField, LineEnd& end) {
        if (pos_ >= size_) return false;
        uint32_t index = 0;
        // After a mark that turned out not to open a quoted field, the record's other marks are
        // characters too, up to its line end.
        bool quoting = true;
        for (;;) {
            const size_t begin = pos_;
            size_t from = begin;
            if (quoting) {
                const std::optional<size_t> past = SkipQuoted(begin);
                if (past) from = *past;
                else quoting = false;
            }
            const size_t p = static_cast<size_t>(FindStop(data_ + from, data_ + size_, delimiter_) - data_);
            onField(index, begin, p);
            if (p < size_ && data_[p] == delimiter_) {
                pos_ = p + 1;
                ++index;
                continue;
            }
            if (p >= size_) {
                end = LineEnd::None;
                pos_ = size_;
            } else if (data_[p] == '\r') {
                const bool lf = p + 1 < size_ && data_[p + 1] == '\n';
                end = lf ? LineEnd::CrLf : LineEnd::Cr;
                pos_ = p + (lf ? 2 : 1);
            } else {
                end = LineEnd::Lf;
                pos_ = p + 1;
            }
            return true;
        }
    }

private:
    // Past the closing quotation mark of a quoted field starting at `begin`; `begin` itself
    // for an unquoted one. A field is quoted only when its closing mark ends it (blanks aside):
    // a mark that never closes, or whose match is followed by more text, is an ordinary
    // character, so a stray mark cannot swallow later lines into one cell; nothing then (the
    // record reads unquoted). Each failed search ends at the next mark of the file, where the
    // next search can begin at the earliest, so the reading stays linear.
    std::optional<size_t> SkipQuoted(size_t begin) const {
        size_t q = begin;
        while (q < size_ && data_[q] == ' ') ++q;
        if (q >= size_ || data_[q] != '"') return begin;
        size_t p = q + 1;
        for (;;) {
            const void* hit = std::memchr(data_ + p, '"', size_ - p);
            if (!hit) return std::nullopt;
            p = static_cast<size_t>(static_cast<const char*>(hit) - data_) + 1;
            if (p < size_ && data_[p] == '"') {
                ++p;
                continue;
            }
            size_t after = p;
            while (after < size_ && data_[after] == ' ') ++after;
            if (after < size_ && data_[after] != delimiter_ && data_[after] != '\r' && data_[after] != '\n')
                return std::nullopt;
            return p;
        }
    }

    const char* data_;
    size_t size_;
    size_t pos_;
    char delimiter_;
};

// The first pass, which counts the records, takes this part of the bar; the second the rest.
constexpr int CountingEnd = 25;
constexpr int64_t CountingStep = 4096;  // records between two looks at the bar

}  // namespace

LoadStatus DelimitedReader::Read(SheetModel& model, QByteArray bytes, Delimiter delimiter,
                                 const Progress& progress) {
    try {
        if (static_cast<uint64_t>(bytes.size()) > UINT32_MAX) return LoadStatus::OutOfMemory;
        const DetectedEncoding detected = TextEncodings::Detect(bytes);
        const qsizetype start = detected.byteOrderMark ? 3 : 0;
        const char d = DelimiterChar(delimiter);

        // First pass: how many records, the most fields any of them has, and all fields.
        int64_t records = 0;
        uint32_t maxFields = 0;
        uint64_t allFields = 0;
        LineEnd firstEnd = LineEnd::None;
        {
            RecordScanner scanner(bytes, start, d);
            uint32_t fields = 0;
            LineEnd end;
            while (scanner.Next([&](uint32_t index, size_t, size_t) { fields = index + 1; }, end)) {
                if (records == 0) firstEnd = end;
                maxFields = std::max(maxFields, fields);
                allFields += fields;
                if (progress && records % CountingStep == 0) progress(scanner.Percent() * CountingEnd / 100);
                ++records;
            }
        }
        if (records < 2) return LoadStatus::TooFewLines;
        if (records > INT_MAX - 2 * SheetModel::NewRowCapacity || maxFields >= INT_MAX / 2)
            return LoadStatus::OutOfMemory;

        const bool small = records - 1 < 100;
        const int rowCapacity = small ? SheetModel::NewRowCapacity
                                      : static_cast<int>(records - 1) + SheetModel::NewRowCapacity;
        const int columns = std::max(static_cast<int>(maxFields) + 1, small ? SheetModel::NewColumns : 0);
        // Each row holds its own fields; some room is left for rows that edits widen.
        const uint64_t cellRoom = allFields + allFields / 8;
        if (cellRoom * sizeof(SheetModel::Cell) + (static_cast<uint64_t>(rowCapacity) + 1) * sizeof(SheetModel::RowSlot) >
            TableByteLimit)
            return LoadStatus::OutOfMemory;

        SheetModel fresh(model.Locale());
        fresh.Allocate(columns, rowCapacity, false);
        fresh.lastCol_ = static_cast<int>(maxFields);
        fresh.fileWidth_ = fresh.lastCol_;
        fresh.lastRow_ = static_cast<int>(records - 1);
        fresh.encoding_ = detected.encoding;
        fresh.byteOrderMark_ = detected.byteOrderMark;
        fresh.loadedDelimiter_ = delimiter;
        fresh.defaultLineEnd_ = firstEnd == LineEnd::None ? LineEnd::CrLf : firstEnd;

        // Second pass: every field becomes a cell pointing at its bytes; its value is typed
        // once here for the totals, and again from the bytes whenever it is needed later.
        FieldTyping typing(fresh.locale_, fresh.encoding_);
        const char* data = bytes.constData();
        const int64_t step = std::max<int64_t>(records / 100, 1);
        RecordScanner scanner(bytes, start, d);
        int row = 0;
        LineEnd end;
        uint32_t fields = 0;
        SheetModel::Wide rowSum = 0;
        fresh.cells_.reserve(static_cast<size_t>(cellRoom));
        LargeBuffer::AdviseLargePages(fresh.cells_.data(), fresh.cells_.capacity() * sizeof(SheetModel::Cell));
        // Short lines read as empty texts up to the spare column.
        const uint32_t loadedFill = fresh.TextFill(fresh.lastCol_ + 1);
        size_t rowBegin = 0, rowEnd = 0;
        auto onField = [&](uint32_t index, size_t begin, size_t finish) {
            fields = index + 1;
            if (index == 0) rowBegin = begin;
            rowEnd = finish;
            SheetModel::Cell& cell = fresh.cells_.emplace_back();
            cell.kind = CellKind::Text;
            if (finish == begin) return;
            fresh.SetLoaded(cell, static_cast<uint32_t>(begin), static_cast<uint32_t>(finish - begin));
            const TypedText typed =
                typing.Type(QByteArrayView(data + begin, static_cast<qsizetype>(finish - begin)));
            cell.kind = typed.kind;
            if (row == 0 || index == 0) return;
            if (typed.kind == CellKind::Number) {
                rowSum += typed.number.Raw();
                fresh.colSums_[index] += typed.number.Raw();
            }
        };
        size_t rowStart = 0;
        while (scanner.Next(onField, end)) {
            fresh.rows_[static_cast<size_t>(row)] = {static_cast<uint32_t>(rowStart), fields, loadedFill};
            rowStart = fresh.cells_.size();
            fresh.fieldCounts_[static_cast<size_t>(row)] = fields;
            fresh.lineEnds_[static_cast<size_t>(row)] = end;
            fresh.rowSpans_[static_cast<size_t>(row)] = {static_cast<uint32_t>(rowBegin),
                                                         static_cast<uint32_t>(rowEnd - rowBegin)};
            fresh.rowSums_[static_cast<size_t>(row)] = rowSum;
            fresh.grandSum_ += rowSum;
            rowSum = 0;
            if (progress && row % step == 0)
                progress(CountingEnd + static_cast<int>(int64_t{row} * (100 - CountingEnd) / records));
            ++row;
        }
        fresh.totalsStale_ = false;

        fresh.bytes_ = std::move(bytes);
        fresh.totalsShown_ = model.totalsShown_;
        fresh.findNextRow_ = model.findNextRow_;
        fresh.findNextCol_ = model.findNextCol_;
        fresh.filePath_ = model.filePath_;
        model = std::move(fresh);
        return LoadStatus::Loaded;
    } catch (const std::bad_alloc&) {
        return LoadStatus::OutOfMemory;
    } catch (const std::length_error&) {
        return LoadStatus::OutOfMemory;
    }
}
