#include "csveditor/data/SheetModel.h"

#include "csveditor/data/LargeBuffer.h"

// Rows are allocated for a whole file at once; an edit that runs past them adds rows at the
// end without touching the rows already there.
void SheetModel::GrowRowCapacity(int rowCapacity) {
    if (rowCapacity <= rowCapacity_) return;
    ResizeRowEntries(static_cast<size_t>(rowCapacity) + 1);
    rowCapacity_ = rowCapacity;
}

namespace {
// A million-row file's per-row lists take tens of megabytes; asking for large pages before
// they are first written spares the many small page faults that would otherwise dominate.
template <class Entry>
void ResizeEntries(std::vector<Entry>& entries, size_t rows, const Entry& fill) {
    if (rows > entries.capacity()) {
        entries.reserve(rows);
        LargeBuffer::AdviseLargePages(entries.data(), entries.capacity() * sizeof(Entry));
    }
    entries.resize(rows, fill);
}
}  // namespace

void SheetModel::ResizeRowEntries(size_t rows) {
    ResizeEntries(rows_, rows, RowSlot{0, 0, spareFill_});
    ResizeEntries(fieldCounts_, rows, WholeRow);
    ResizeEntries(lineEnds_, rows, LineEnd::Default);
    ResizeEntries(rowSpans_, rows, ChangedRow);
    ResizeEntries(rowSums_, rows, Wide{0});
}
