#include "csveditor/data/SheetModel.h"

#include <algorithm>

// What a save writes of each row, for the writer and for the commands that count a change only
// when it changes: rows 0 to the last filled one, each with its fields and its line end.

int SheetModel::OwnFields(int row, int fileWidth) const {
    const uint32_t read = fieldCounts_[static_cast<size_t>(row)];
    return read == WholeRow ? fileWidth : static_cast<int>(read);
}

int SheetModel::FieldsWritten(int row, int lastCol, int fileWidth) const {
    // A row from the file keeps its own length, a row made here the file's, unless an edit
    // reached past it.
    const int count = std::min(OwnFields(row, fileWidth), lastCol);
    // Past the cells a row holds lie only empty texts and unset cells.
    for (int k = std::min(lastCol, RowWidth(row)) - 1; k >= count; --k)
        if (!IsBlank(At(k, row))) return k + 1;
    return std::max(count, 1);
}

bool SheetModel::WrittenAlike(const Cell& a, const Cell& b) const {
    if (IsBlank(a) || IsBlank(b)) return IsBlank(a) && IsBlank(b);
    const bool aLoaded = a.origin == Origin::Loaded || a.origin == Origin::LoadedLong;
    const bool bLoaded = b.origin == Origin::Loaded || b.origin == Origin::LoadedLong;
    // A field as read and a cell set since are written by different routes: taken as unlike.
    if (aLoaded != bLoaded) return false;
    if (aLoaded) return LoadedBytes(a) == LoadedBytes(b);
    if (a.kind != b.kind) return false;
    if (a.kind == CellKind::Text) return texts_[a.ref] == texts_[b.ref];
    return ValueOf(a) == ValueOf(b);
}

bool SheetModel::RowsWrittenAlike(int a, int b) const {
    const auto ra = static_cast<size_t>(a), rb = static_cast<size_t>(b);
    if (lineEnds_[ra] != lineEnds_[rb]) return false;
    const bool aRead = rowSpans_[ra].length != ChangedRow.length;
    const bool bRead = rowSpans_[rb].length != ChangedRow.length;
    // A line as read is written as its bytes, which hold what its cells hold and more.
    if (aRead || bRead) {
        if (!aRead || !bRead) return false;
        const auto line = [this](const FieldBytes& span) {
            return QByteArrayView(bytes_.constData() + span.offset, static_cast<qsizetype>(span.length));
        };
        return line(rowSpans_[ra]) == line(rowSpans_[rb]);
    }
    const int fields = FieldsWritten(a, lastCol_, fileWidth_);
    if (fields != FieldsWritten(b, lastCol_, fileWidth_)) return false;
    for (int k = 0; k < fields; ++k)
        if (!WrittenAlike(At(k, a), At(k, b))) return false;
    return true;
}
