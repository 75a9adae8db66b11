#include "csveditor/data/SheetModel.h"

#include "csveditor/data/DelimitedField.h"
#include "csveditor/data/FieldTyping.h"
#include "csveditor/data/LocaleDate.h"
#include "csveditor/data/TypingRule.h"
#include "platform/CodePage.h"
#include "platform/DirectionMarks.h"

#include <algorithm>
#include <bit>
#include <cstring>

SheetModel::SheetModel(LocaleInfo locale) : locale_(std::move(locale)) { Reset(); }

void SheetModel::Reset() {
    revision_.Count();
    bytes_.clear();
    Allocate(NewColumns, NewRowCapacity, true);
    for (int i = 1; i <= 5; ++i) {
        SetText(i, 0, QStringLiteral("Column %1 Title").arg(i));
        SetText(0, i, QStringLiteral("Row %1 Title").arg(i));
    }
    lastCol_ = 5;
    fileWidth_ = lastCol_;
    lastRow_ = 5;
    curCol_ = 0;
    curRow_ = 0;
    filePath_.clear();
    encoding_ = TextEncoding::Utf8;
    byteOrderMark_ = false;
    savesAsUtf8_ = false;
    loadedDelimiter_ = Delimiter::Comma;
    defaultLineEnd_ = LineEnd::CrLf;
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
    // The cells a growth brings into the table are empty: the totals stay as they are.
    if (lastCol != lastCol_ || lastRow != lastRow_) {
        if (GrowthBringsCellsIntoSave(lastCol)) revision_.Count();
    }
    return true;
}

void SheetModel::Cover(int col, int row) {
    if (col < lastCol_ && row <= lastRow_) return;
    lastCol_ = std::max(lastCol_, col + 1);
    lastRow_ = std::max(lastRow_, row);
    EnsureColumns(lastCol_ + 1);
    revision_.Count();
}

bool SheetModel::GrowthBringsCellsIntoSave(int oldLastCol) const {
    // Rows made here are written as wide as the file where the table now reaches that far.
    if (std::min(fileWidth_, lastCol_) > oldLastCol) return true;
    // Past the old spare column and below the table every cell is blank; of the spare column,
    // which a save now writes, only a new table's title can hold anything.
    return lastCol_ > oldLastCol && !IsBlank(At(oldLastCol, 0));
}

CellKind SheetModel::Kind(int col, int row) const { return At(col, row).kind; }

Currency SheetModel::NumberAt(int col, int row) const {
    const Cell cell = At(col, row);
    return cell.kind == CellKind::Number ? Currency::FromRaw(ValueOf(cell)) : Currency();
}

double SheetModel::DateAt(int col, int row) const {
    const Cell cell = At(col, row);
    return cell.kind == CellKind::Date ? std::bit_cast<double>(ValueOf(cell)) : 0.0;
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

QString SheetModel::LoadedText(const Cell& cell, qsizetype maxChars) const {
    FieldTyping typing(locale_, encoding_);
    QByteArrayView bytes = typing.Text(LoadedBytes(cell));
    // A character takes at most four bytes of UTF-8, two of a double-byte page and one of any
    // other; a double-byte text is cut between two characters, never in one.
    const bool utf8 = encoding_ == TextEncoding::Utf8;
    const qsizetype mostBytes = maxChars * (utf8 ? 4 : CodePage::IsDoubleByte() ? 2 : 1);
    if (maxChars >= 0 && bytes.size() > mostBytes)
        bytes = bytes.first(utf8 ? mostBytes : CodePage::WholeCharacters(bytes, mostBytes));
    convertedBytes_ += static_cast<uint64_t>(bytes.size());
    QString text = TextEncodings::Decode(bytes, encoding_);
    if (maxChars >= 0 && text.size() > maxChars) text.truncate(maxChars);
    return text;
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
    const Cell cell = At(col, row);
    switch (cell.kind) {
    case CellKind::Unset:
        return {};
    case CellKind::Number:
        return Currency::FromRaw(ValueOf(cell)).ToPlainText(locale_.decimalSeparator);
    case CellKind::Date:
        return LocaleDateText(std::bit_cast<double>(ValueOf(cell)), locale_);
    case CellKind::Text:
        break;
    }
    if (cell.origin == Origin::Loaded || cell.origin == Origin::LoadedLong) return LoadedText(cell);
    if (cell.origin == Origin::Typed) return texts_[cell.ref];
    return {};
}

QString SheetModel::TextStart(int col, int row, qsizetype maxChars) const {
    const Cell cell = At(col, row);
    if (cell.kind == CellKind::Text && (cell.origin == Origin::Loaded || cell.origin == Origin::LoadedLong))
        return LoadedText(cell, maxChars);
    return TextForm(col, row).left(maxChars);
}

QString SheetModel::OwnText(int col, int row) const {
    const Cell cell = At(col, row);
    if (cell.kind != CellKind::Date) return TextForm(col, row);
    if (cell.origin == Origin::Loaded || cell.origin == Origin::LoadedLong) return LoadedText(cell);
    return DirectionMarks::Removed(TextForm(col, row));
}

QString SheetModel::EditorText(int col, int row) const {
    const Cell cell = At(col, row);
    if (cell.kind == CellKind::Unset) return {};
    if ((cell.kind == CellKind::Number || cell.kind == CellKind::Date) && ValueOf(cell) == 0) return {};
    return OwnText(col, row);
}

bool SheetModel::IsAsLoaded(int col, int row) const {
    const Origin origin = At(col, row).origin;
    return origin == Origin::Loaded || origin == Origin::LoadedLong;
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
    Cover(col, row);
    revision_.Count();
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
    // Titles keep their own rule whichever editor typed them: a number typed as a title stays
    // the text it was typed as.
    if (row == 0) return SetText(col, row, text);
    if (col == 0) return TypeRowTitle(row, text);
    const TypedText typed = TypingRule::Classify(text, locale_);
    if (typed.kind == CellKind::Number) return SetNumber(col, row, typed.number);
    if (typed.kind == CellKind::Date) return SetDate(col, row, typed.date);
    SetText(col, row, text);
}

bool SheetModel::ReplaceInText(int col, int row, qsizetype at, QStringView removed, QStringView inserted) {
    const Cell cell = At(col, row);
    if (cell.origin != Origin::Typed || cell.kind != CellKind::Text) return false;
    QString& text = texts_[cell.ref];
    if (at < 0 || at > text.size() || QStringView(text).mid(at, removed.size()) != removed) return false;
    if (removed.size() == text.size() && inserted.isEmpty()) return false;  // the empty text is no typed text
    Cover(col, row);
    if (removed != inserted) revision_.Count();
    rowSpans_[static_cast<size_t>(row)] = ChangedRow;
    text.replace(at, removed.size(), inserted.data(), inserted.size());
    return true;
}

bool SheetModel::ReleaseShared(int col, int row, const QString& editing) {
    const Cell cell = At(col, row);
    if (!Writable(col, row) || cell.origin != Origin::Typed || cell.kind != CellKind::Text) return false;
    QString& text = texts_[cell.ref];
    if (!text.isSharedWith(editing)) return false;
    // A typed text is never empty otherwise, which marks the cell as released.
    text = QString();
    return true;
}

bool SheetModel::AdoptText(int col, int row, const QString& text) {
    const Cell cell = At(col, row);
    if (text.isEmpty() || !Writable(col, row) || cell.origin != Origin::Typed || cell.kind != CellKind::Text)
        return false;
    QString& held = texts_[cell.ref];
    if (!held.isEmpty()) return false;
    // The editor changed the text while it held it alone.
    Cover(col, row);
    revision_.Count();
    rowSpans_[static_cast<size_t>(row)] = ChangedRow;
    held = text;
    return true;
}

void SheetModel::TypeRowTitle(int row, const QString& text) {
    const TypedText typed = TypingRule::ClassifyRowTitle(text, locale_);
    if (typed.kind == CellKind::Date) return SetDate(0, row, typed.date);
    SetText(0, row, text);
}

bool SheetModel::IsBlank(const Cell& cell) {
    return cell.kind == CellKind::Unset || (cell.kind == CellKind::Text && cell.origin == Origin::None);
}

bool SheetModel::RowHoldsCell(int row) const {
    // Column LastCol is the spare one that no save writes.
    const int width = std::min(RowWidth(row), lastCol_);
    const Cell* cells = RowCells(row);
    return std::any_of(cells, cells + width, [](const Cell& cell) { return !IsBlank(cell); });
}

int SheetModel::LastFilledRow() const {
    int row = lastRow_;
    while (row > 0 && fieldCounts_[static_cast<size_t>(row)] == WholeRow && !RowHoldsCell(row)) --row;
    return row;
}

void SheetModel::SetRowEmpty(int row) {
    ReleaseRow(row);
    rows_[static_cast<size_t>(row)].fill = TextFill(lastCol_ + 1);
    fieldCounts_[static_cast<size_t>(row)] = WholeRow;
    lineEnds_[static_cast<size_t>(row)] = LineEnd::Default;
    rowSpans_[static_cast<size_t>(row)] = ChangedRow;
}

namespace {
// Moves the entries of rows `from` to `from + count - 1` to start at `to`.
template <class Entry>
void MoveEntries(std::vector<Entry>& entries, int from, int to, int count) {
    const auto first = entries.begin() + from;
    if (to > from)
        std::move_backward(first, first + count, entries.begin() + to + count);
    else
        std::move(first, first + count, entries.begin() + to);
}
}  // namespace

bool SheetModel::InsertRow() {
    const int below = std::max(curRow_, 1) + 1;
    if (lastRow_ + 1 > rowCapacity_ || below > rowCapacity_) return false;
    // An empty row among the empty ones a save leaves out changes nothing it writes.
    if (below <= LastFilledRow()) revision_.Count();
    ++lastRow_;
    curRow_ = below;
    // The row that joins the table is cleared to unset cells; rows below it then take its place.
    ReleaseRow(lastRow_);
    rows_[static_cast<size_t>(lastRow_)].fill = UnsetFill;
    // Rows move as their slots; each keeps its own cells, so no cell is copied.
    if (lastRow_ > below) {
        const int count = lastRow_ - below;
        MoveEntries(rows_, below, below + 1, count);
        MoveEntries(fieldCounts_, below, below + 1, count);
        MoveEntries(lineEnds_, below, below + 1, count);
        MoveEntries(rowSpans_, below, below + 1, count);
        rows_[static_cast<size_t>(below)] = RowSlot{};
    }
    SetRowEmpty(below);
    TotalsMakeRoomForRow(below);
    return true;
}

bool SheetModel::DelRow(int pageRows) {
    // The title row stays, and a current row below the table names no row to delete.
    if (curRow_ == 0 || curRow_ > lastRow_) return false;
    if (curRow_ <= LastFilledRow()) revision_.Count();
    TotalsLeaveRow(curRow_);
    ReleaseRow(curRow_);
    if (lastRow_ > curRow_) {
        const int count = lastRow_ - curRow_;
        MoveEntries(rows_, curRow_ + 1, curRow_, count);
        MoveEntries(fieldCounts_, curRow_ + 1, curRow_, count);
        MoveEntries(lineEnds_, curRow_ + 1, curRow_, count);
        MoveEntries(rowSpans_, curRow_ + 1, curRow_, count);
        rows_[static_cast<size_t>(lastRow_)] = RowSlot{};
    }
    SetRowEmpty(lastRow_);
    --lastRow_;
    // A short table keeps one page of rows.
    lastRow_ = std::min(std::max(lastRow_, pageRows - 1), rowCapacity_);
    return true;
}
