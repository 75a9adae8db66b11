#include "csveditor/data/SheetModel.h"

#include "csveditor/data/DelimitedField.h"
#include "csveditor/data/FieldTyping.h"
#include "csveditor/data/LocaleDate.h"
#include "csveditor/data/TypingRule.h"

#include <algorithm>
#include <bit>
#include <cstring>

SheetModel::SheetModel(LocaleInfo locale) : locale_(std::move(locale)) { Reset(); }

void SheetModel::Reset() {
    bytes_.clear();
    Allocate(NewColumns, NewRowCapacity, CellKind::Text);
    EnsureRows(6);
    for (int i = 1; i <= 5; ++i) {
        SetText(i, 0, QStringLiteral("Column %1 Title").arg(i));
        SetText(0, i, QStringLiteral("Row %1 Title").arg(i));
    }
    lastCol_ = 5;
    lastRow_ = 5;
    curCol_ = 0;
    curRow_ = 0;
    filePath_.clear();
    encoding_ = TextEncoding::Utf8;
    byteOrderMark_ = false;
    loadedDelimiter_ = Delimiter::Comma;
    defaultLineEnd_ = LineEnd::CrLf;
    MarkTotalsStale();
}

void SheetModel::Allocate(int columns, int rowCapacity, CellKind fill, bool rowsFollow) {
    texts_.clear();
    freeTexts_.clear();
    values_.clear();
    freeValues_.clear();
    longFields_.clear();
    stride_ = columns;
    rowCapacity_ = rowCapacity;
    const size_t rows = static_cast<size_t>(rowCapacity) + 1;
    cells_.clear();
    cells_.shrink_to_fit();
    spareFill_ = Cell{};
    spareFill_.kind = rowsFollow ? CellKind::Unset : fill;
    spareFillColumns_ = columns;
    fieldCounts_.assign(rows, WholeRow);
    lineEnds_.assign(rows, LineEnd::Default);
    rowSpans_.assign(rows, ChangedRow);
    rowSums_.assign(rows, 0);
    rowOutOfRange_.assign(rows, 0);
    colSums_.assign(static_cast<size_t>(columns), 0);
    colOutOfRange_.assign(static_cast<size_t>(columns), 0);
    grandSum_ = 0;
    grandOutOfRange_ = 0;
    totalsStale_ = true;
}

int SheetModel::AllocatedRows() const {
    return stride_ == 0 ? 0 : static_cast<int>(cells_.size() / static_cast<size_t>(stride_));
}

void SheetModel::EnsureRows(int rows) {
    rows = std::min(rows, rowCapacity_ + 1);
    const int made = AllocatedRows();
    if (rows <= made) return;
    // One move at most when rows are added past the room a load left: to the whole capacity.
    const size_t needed = static_cast<size_t>(rows) * static_cast<size_t>(stride_);
    if (needed > cells_.capacity())
        cells_.reserve(std::max(needed, (static_cast<size_t>(rowCapacity_) + 1) * static_cast<size_t>(stride_)));
    cells_.resize(static_cast<size_t>(rows) * static_cast<size_t>(stride_));
    for (int r = made; r < rows; ++r) std::fill_n(RowCells(r), spareFillColumns_, spareFill_);
}

void SheetModel::EnsureColumns(int columns) {
    if (columns <= stride_) return;
    // Widen in steps so that a run of clicks to the right does not copy the table each time.
    const int wider = std::max(columns, stride_ + 8);
    const int rows = AllocatedRows();
    std::vector<Cell> cells(static_cast<size_t>(rows) * static_cast<size_t>(wider));
    for (int r = 0; r < rows; ++r)
        std::copy_n(RowCells(r), stride_, cells.data() + static_cast<size_t>(r) * wider);
    cells_.swap(cells);
    stride_ = wider;
    colSums_.resize(static_cast<size_t>(wider), 0);
    colOutOfRange_.resize(static_cast<size_t>(wider), 0);
}

const SheetModel::Cell* SheetModel::Find(int col, int row) const {
    if (col < 0 || row < 0 || col >= stride_ || row > rowCapacity_) return nullptr;
    if (row >= AllocatedRows()) return col < spareFillColumns_ ? &spareFill_ : nullptr;
    return RowCells(row) + col;
}

SheetModel::Cell* SheetModel::Writable(int col, int row) {
    if (col < 0 || row < 0 || row > rowCapacity_) return nullptr;
    EnsureColumns(col + 1);
    EnsureRows(row + 1);
    return RowCells(row) + col;
}

void SheetModel::SetCurrentCell(int col, int row) {
    curCol_ = std::max(col, 0);
    curRow_ = std::max(row, 0);
}

bool SheetModel::OpenCell(int col, int row) {
    if (col < 0 || row < 0 || row > rowCapacity_) return false;
    curCol_ = col;
    curRow_ = row;
    const int lastCol = lastCol_, lastRow = lastRow_;
    if (lastCol_ < col + 2) {
        lastCol_ = col + 2;
        EnsureColumns(lastCol_ + 1);
    }
    if (lastRow_ < row + 1) lastRow_ = std::min(row + 1, rowCapacity_);
    EnsureRows(lastRow_ + 1);
    if (lastCol != lastCol_ || lastRow != lastRow_) MarkTotalsStale();
    return true;
}

CellKind SheetModel::Kind(int col, int row) const {
    const Cell* cell = Find(col, row);
    return cell ? cell->kind : CellKind::Unset;
}

Currency SheetModel::NumberAt(int col, int row) const {
    const Cell* cell = Find(col, row);
    return cell && cell->kind == CellKind::Number ? Currency::FromRaw(ValueOf(*cell)) : Currency();
}

double SheetModel::DateAt(int col, int row) const {
    const Cell* cell = Find(col, row);
    return cell && cell->kind == CellKind::Date ? std::bit_cast<double>(ValueOf(*cell)) : 0.0;
}

void SheetModel::SetLoaded(Cell& cell, uint32_t offset, uint32_t length) {
    if (length <= LongestShortField) {
        cell.origin = Origin::Loaded;
        cell.ref = offset;
        cell.length = length;
        return;
    }
    cell.origin = Origin::LoadedLong;
    cell.ref = static_cast<uint32_t>(longFields_.size());
    longFields_.push_back({offset, length});
}

QByteArrayView SheetModel::LoadedBytes(const Cell& cell) const {
    if (cell.origin == Origin::LoadedLong) {
        const FieldBytes& field = longFields_[cell.ref];
        return {bytes_.constData() + field.offset, static_cast<qsizetype>(field.length)};
    }
    return {bytes_.constData() + cell.ref, static_cast<qsizetype>(cell.length)};
}

QString SheetModel::LoadedText(const Cell& cell) const {
    FieldTyping typing(locale_, encoding_);
    return TextEncodings::Decode(typing.Text(LoadedBytes(cell)), encoding_);
}

int64_t SheetModel::ValueOf(const Cell& cell) const {
    if (cell.kind != CellKind::Number && cell.kind != CellKind::Date) return 0;
    if (cell.origin == Origin::Value) return values_[cell.ref];
    if (cell.origin != Origin::Loaded && cell.origin != Origin::LoadedLong) return 0;
    FieldTyping typing(locale_, encoding_);
    const TypedText typed = typing.Type(LoadedBytes(cell));
    if (typed.kind == CellKind::Number) return typed.number.Raw();
    if (typed.kind == CellKind::Date) return std::bit_cast<int64_t>(typed.date);
    return 0;
}

QString SheetModel::TextForm(int col, int row) const {
    const Cell* cell = Find(col, row);
    if (!cell) return {};
    switch (cell->kind) {
    case CellKind::Unset:
        return {};
    case CellKind::Number:
        return Currency::FromRaw(ValueOf(*cell)).ToPlainText(locale_.decimalSeparator);
    case CellKind::Date:
        return LocaleDateText(std::bit_cast<double>(ValueOf(*cell)), locale_);
    case CellKind::Text:
        break;
    }
    if (cell->origin == Origin::Loaded || cell->origin == Origin::LoadedLong) return LoadedText(*cell);
    if (cell->origin == Origin::Typed) return texts_[cell->ref];
    return {};
}

QString SheetModel::EditorText(int col, int row) const {
    const Cell* cell = Find(col, row);
    if (!cell || cell->kind == CellKind::Unset) return {};
    if ((cell->kind == CellKind::Number || cell->kind == CellKind::Date) && ValueOf(*cell) == 0) return {};
    return TextForm(col, row);
}

bool SheetModel::IsAsLoaded(int col, int row) const {
    const Cell* cell = Find(col, row);
    return cell && (cell->origin == Origin::Loaded || cell->origin == Origin::LoadedLong);
}

void SheetModel::Release(Cell& cell) {
    if (cell.origin == Origin::Typed) {
        texts_[cell.ref].clear();
        freeTexts_.push_back(cell.ref);
    } else if (cell.origin == Origin::Value) {
        freeValues_.push_back(cell.ref);
    }
    cell = Cell{};
}

SheetModel::Cell SheetModel::EmptyText() const {
    Cell cell;
    cell.kind = CellKind::Text;
    return cell;
}

namespace {
// A slot for `item`: one freed earlier when there is one, else a new one at the end.
template <class Item>
uint32_t TakeSlot(std::vector<Item>& items, std::vector<uint32_t>& freed, const Item& item) {
    if (freed.empty()) {
        items.push_back(item);
        return static_cast<uint32_t>(items.size() - 1);
    }
    const uint32_t slot = freed.back();
    freed.pop_back();
    items[slot] = item;
    return slot;
}
}  // namespace

SheetModel::Cell SheetModel::TypedCell(const QString& text) {
    Cell cell = EmptyText();
    if (text.isEmpty()) return cell;
    cell.origin = Origin::Typed;
    cell.ref = TakeSlot(texts_, freeTexts_, text);
    return cell;
}

SheetModel::Cell SheetModel::ValueCell(CellKind kind, int64_t value) {
    Cell cell;
    cell.kind = kind;
    cell.origin = Origin::Value;
    cell.ref = TakeSlot(values_, freeValues_, value);
    return cell;
}

void SheetModel::Store(int col, int row, const Cell& replacement) {
    Cell* cell = Writable(col, row);
    if (!cell) return;
    rowSpans_[static_cast<size_t>(row)] = ChangedRow;
    Contribute(*cell, col, row, -1);
    Release(*cell);
    *cell = replacement;
    Contribute(*cell, col, row, +1);
}

void SheetModel::SetText(int col, int row, const QString& text) {
    if (!Writable(col, row)) return;
    Store(col, row, TypedCell(text));
}

void SheetModel::SetNumber(int col, int row, Currency value) {
    if (!Writable(col, row)) return;
    Store(col, row, ValueCell(CellKind::Number, value.Raw()));
}

void SheetModel::SetDate(int col, int row, double serial) {
    if (!Writable(col, row)) return;
    Store(col, row, ValueCell(CellKind::Date, std::bit_cast<int64_t>(serial)));
}

void SheetModel::SetUnset(int col, int row) { Store(col, row, Cell{}); }

void SheetModel::TypeInto(int col, int row, const QString& text) {
    const TypedText typed = TypingRule::Classify(text, locale_);
    if (typed.kind == CellKind::Number) return SetNumber(col, row, typed.number);
    if (typed.kind == CellKind::Date) return SetDate(col, row, typed.date);
    if (!Writable(col, row)) return;
    Cell cell = TypedCell(text);
    cell.numberOutOfRange = typed.numberOutOfRange;
    Store(col, row, cell);
}

void SheetModel::TypeRowTitle(int row, const QString& text) {
    const TypedText typed = TypingRule::ClassifyRowTitle(text, locale_);
    if (typed.kind == CellKind::Date) return SetDate(0, row, typed.date);
    SetText(0, row, text);
}

void SheetModel::SetRowEmpty(int row) {
    Cell* cells = RowCells(row);
    for (int k = 0; k < stride_; ++k) {
        Release(cells[k]);
        if (k <= lastCol_) cells[k] = EmptyText();
    }
    fieldCounts_[static_cast<size_t>(row)] = WholeRow;
    lineEnds_[static_cast<size_t>(row)] = LineEnd::Default;
    rowSpans_[static_cast<size_t>(row)] = ChangedRow;
}

void SheetModel::MoveRow(int from, int to) {
    std::copy_n(RowCells(from), stride_, RowCells(to));
    fieldCounts_[static_cast<size_t>(to)] = fieldCounts_[static_cast<size_t>(from)];
    lineEnds_[static_cast<size_t>(to)] = lineEnds_[static_cast<size_t>(from)];
    rowSpans_[static_cast<size_t>(to)] = rowSpans_[static_cast<size_t>(from)];
}

bool SheetModel::InsertRow() {
    const int below = std::max(curRow_, 1) + 1;
    if (lastRow_ + 1 > rowCapacity_ || below > rowCapacity_) return false;
    ++lastRow_;
    EnsureRows(std::max(lastRow_, below) + 1);
    curRow_ = below;
    for (Cell* cell = RowCells(lastRow_); cell != RowCells(lastRow_) + stride_; ++cell) Release(*cell);
    // The rows move as whole blocks; each cell keeps its own text, so nothing is copied twice.
    if (lastRow_ > below) {
        std::memmove(static_cast<void*>(RowCells(below + 1)), RowCells(below),
                     sizeof(Cell) * static_cast<size_t>(lastRow_ - below) * stride_);
        std::move_backward(fieldCounts_.begin() + below, fieldCounts_.begin() + lastRow_,
                           fieldCounts_.begin() + lastRow_ + 1);
        std::move_backward(lineEnds_.begin() + below, lineEnds_.begin() + lastRow_,
                           lineEnds_.begin() + lastRow_ + 1);
        std::move_backward(rowSpans_.begin() + below, rowSpans_.begin() + lastRow_,
                           rowSpans_.begin() + lastRow_ + 1);
        std::fill_n(RowCells(below), stride_, Cell{});
    }
    SetRowEmpty(below);
    // The row totals move with their rows and the column totals stay, so a million-row table
    // needs no recount.
    if (lastRow_ > below) {
        MoveRowTotals(below, below + 1, lastRow_ - below);
        SetRowTotal(below, 0, 0);
    } else {
        MarkTotalsStale();
    }
    AddTotals();
    return true;
}

bool SheetModel::DelRow(int pageRows) {
    // The title row stays, and a current row below the table names no row to delete.
    if (curRow_ == 0 || curRow_ > lastRow_) return false;
    Cell* deleted = RowCells(curRow_);
    for (int k = 0; k < stride_; ++k) {
        Contribute(deleted[k], k, curRow_, -1);
        Release(deleted[k]);
    }
    const int oldLast = lastRow_;
    MoveRowTotals(curRow_ + 1, curRow_, lastRow_ - curRow_);
    SetRowTotal(lastRow_, 0, 0);
    if (lastRow_ > curRow_) {
        std::memmove(static_cast<void*>(RowCells(curRow_)), RowCells(curRow_ + 1),
                     sizeof(Cell) * static_cast<size_t>(lastRow_ - curRow_) * stride_);
        std::move(fieldCounts_.begin() + curRow_ + 1, fieldCounts_.begin() + lastRow_ + 1,
                  fieldCounts_.begin() + curRow_);
        std::move(lineEnds_.begin() + curRow_ + 1, lineEnds_.begin() + lastRow_ + 1,
                  lineEnds_.begin() + curRow_);
        std::move(rowSpans_.begin() + curRow_ + 1, rowSpans_.begin() + lastRow_ + 1,
                  rowSpans_.begin() + curRow_);
        std::fill_n(RowCells(lastRow_), stride_, Cell{});
    }
    SetRowEmpty(lastRow_);
    --lastRow_;
    // A short table keeps one page of rows.
    lastRow_ = std::min(std::max(lastRow_, pageRows - 1), rowCapacity_);
    EnsureRows(lastRow_ + 1);
    if (lastRow_ >= oldLast) MarkTotalsStale();  // rows that came into the table are counted anew
    AddTotals();
    return true;
}

void SheetModel::InsertCol() {
    std::fill(rowSpans_.begin(), rowSpans_.end(), ChangedRow);
    ++lastCol_;
    ++curCol_;
    EnsureColumns(std::max(lastCol_, curCol_) + 1);
    for (int r = 0; r <= lastRow_; ++r) {
        Cell* cells = RowCells(r);
        if (curCol_ < lastCol_) {
            Release(cells[lastCol_]);
            std::move_backward(cells + curCol_, cells + lastCol_, cells + lastCol_ + 1);
        } else {
            Release(cells[curCol_]);
        }
        cells[curCol_] = EmptyText();
        uint32_t& fields = fieldCounts_[static_cast<size_t>(r)];
        if (fields != WholeRow && static_cast<uint32_t>(curCol_) < fields) ++fields;
    }
    // The column totals move with their columns; the new one is empty.
    if (curCol_ < lastCol_) {
        std::move_backward(colSums_.begin() + curCol_, colSums_.begin() + lastCol_,
                           colSums_.begin() + lastCol_ + 1);
        std::move_backward(colOutOfRange_.begin() + curCol_, colOutOfRange_.begin() + lastCol_,
                           colOutOfRange_.begin() + lastCol_ + 1);
    }
    colSums_[static_cast<size_t>(curCol_)] = 0;
    colOutOfRange_[static_cast<size_t>(curCol_)] = 0;
}

bool SheetModel::DelCol() {
    if (curCol_ == 0 || lastCol_ == 0) return false;
    const int oldLast = lastCol_;
    --lastCol_;
    std::fill(rowSpans_.begin(), rowSpans_.end(), ChangedRow);
    for (int r = 0; r <= lastRow_; ++r) {
        Cell* cells = RowCells(r);
        if (curCol_ <= oldLast) {
            Release(cells[curCol_]);
            std::move(cells + curCol_ + 1, cells + oldLast + 1, cells + curCol_);
        } else {
            Release(cells[oldLast]);
        }
        cells[oldLast] = EmptyText();
        uint32_t& fields = fieldCounts_[static_cast<size_t>(r)];
        if (fields != WholeRow && static_cast<uint32_t>(curCol_) < fields) --fields;
    }
    MarkTotalsStale();
    AddTotals();
    return true;
}
