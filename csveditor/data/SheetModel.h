#pragma once
// The grid's table: cells from row 0 (column titles) to LastRow and column 0 (row titles) to
// LastCol, with the current cell, the totals, sorting and find. Cells read from a file keep
// their bytes as read until they are edited, so that a save gives back what was loaded; the
// typed value serves display, totals and sorting. A cell is 8 bytes and its loaded text a
// slice of the file's bytes, and a row keeps only the cells it has: one line of many fields
// among short ones costs its own fields, not a whole rectangle of empty cells.
//
// The table's rule: a save writes every stored cell and title that is not empty. The table's
// extent, columns 0 to LastCol and rows 0 to LastRow, is what the grid shows as the table,
// what the totals count and what a save writes (all but column LastCol, the spare one a click
// keeps at the right), and it always covers them: every cell that is not empty lies in rows 0
// to LastRow, left of the spare column. So an edit anywhere, in a cell, a column title or a
// row title, inside or past the table, widens the table to it and counts as a change, and
// Delete Column on the spare column or past it removes that empty column and never narrows
// the table over a column that holds something. Growing the table brings only empty cells
// in. The one exception is the new table's fifth title, which stands over its spare column
// and is written once the table grows past it.
#include "common/Currency.h"
#include "common/RevisionCount.h"
#include "csveditor/data/CellKind.h"
#include "csveditor/data/Delimiter.h"
#include "csveditor/data/TextEncoding.h"
#include "platform/LocaleInfo.h"

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

struct TotalValue {
    Currency value;
    bool overflow = false;  // the sum lies beyond the Currency range
};

struct CellPos {
    int col = 0;
    int row = 0;
    bool operator==(const CellPos&) const = default;
};

// How a row's line ended in the file; rows made in the editor end like the file's first line.
enum class LineEnd : uint8_t { Default, CrLf, Lf, Cr, None };

class SheetModel {
public:
    static constexpr int NewRowCapacity = 1000;
    static constexpr int NewColumns = 21;

    explicit SheetModel(LocaleInfo locale = {});

    // The state of a new grid: 21 x 1001 empty texts, five column and five row titles.
    void Reset();

    const LocaleInfo& Locale() const { return locale_; }
    int LastCol() const { return lastCol_; }
    int LastRow() const { return lastRow_; }
    int RowCapacity() const { return rowCapacity_; }
    int AllocatedColumns() const { return columns_; }
    // Cells the rows hold in memory; the rest of each row reads as its empty texts and unset
    // cells without taking room.
    size_t StoredCells() const { return cells_.size() - looseCells_; }

    int CurCol() const { return curCol_; }
    int CurRow() const { return curRow_; }
    void SetCurrentCell(int col, int row);
    // A click on a cell: it becomes current and the table grows to keep two columns right of
    // it and one row below it, never past RowCapacity. False (and no change) for a row that
    // is not allocated.
    bool OpenCell(int col, int row);
    // Gives the table room for rows up to `rowCapacity`; the new rows are unset.
    void GrowRowCapacity(int rowCapacity);

    // The table's count of its changes: every change of what a save writes (cells, titles,
    // rows, columns, order, the table's width) gives a value not seen before; no path stores a
    // cell without counting. Moving the current cell, growing the room, totals and find count
    // nothing, nor does a click unless the table it grows makes a save write more, nor a row,
    // column or sort command after which a save writes the same bytes.
    uint64_t Revision() const { return revision_.Value(); }

    const QString& FilePath() const { return filePath_; }
    void SetFilePath(const QString& path) { filePath_ = path; }
    TextEncoding Encoding() const { return encoding_; }
    bool HasByteOrderMark() const { return byteOrderMark_; }
    // True once a save had to write UTF-8 because the code page the file was read in lacks a
    // character of the table; later saves keep to UTF-8, so the file keeps one form.
    bool SavesAsUtf8() const { return savesAsUtf8_; }
    void SetSavesAsUtf8() { savesAsUtf8_ = true; }

    // Cells; outside the allocated table every cell reads as unset.
    CellKind Kind(int col, int row) const;
    Currency NumberAt(int col, int row) const;
    double DateAt(int col, int row) const;
    QString TextForm(int col, int row) const;
    // The first `maxChars` characters of the text form, or all of it when shorter: what a slot
    // or a printed cell can show. A loaded field is converted only as far as that, so drawing
    // a field of megabytes costs what drawing a short one does.
    QString TextStart(int col, int row, qsizetype maxChars) const;
    // Bytes of loaded fields converted to text so far, for the tests and benchmarks that hold
    // painting and typing to converting an untouched field at most once.
    uint64_t ConvertedBytes() const { return convertedBytes_; }
    // The cell's own text, what a save writes for it and what the editors edit: a field as it
    // was read, a typed text as typed, a number in its plain form, a date set by an edit as the
    // short date without the marks that only steer its direction. The date's shown order, its
    // marks and a number's grouping belong to the grid's drawing alone.
    QString OwnText(int col, int row) const;
    // What the cell editor starts with: empty for unset cells and for zero numbers and dates,
    // else the cell's own text.
    QString EditorText(int col, int row) const;
    // True while the cell still holds the bytes it was read with.
    bool IsAsLoaded(int col, int row) const;

    void SetText(int col, int row, const QString& text);
    void SetNumber(int col, int row, Currency value);
    void SetDate(int col, int row, double serial);
    void SetUnset(int col, int row);
    // The typing rule; the titles by theirs: a column title (the corner too) is a text, a row
    // title a date or a text, never a number.
    void TypeInto(int col, int row, const QString& text);
    void TypeRowTitle(int row, const QString& text);  // a date or a text
    // Puts `inserted` in place of `removed` at `at` of a cell's typed text, in place: a key
    // typed into a text of megabytes costs what it changes, not a copy of the text. False, and
    // no change, when the cell holds no typed text or not `removed` there.
    bool ReplaceInText(int col, int row, qsizetype at, QStringView removed, QStringView inserted);
    // An editor open on a typed text holds the same buffer as the cell: the cell lets go of it
    // while the editor changes it, or the change would copy megabytes. It has the changed text
    // back through AdoptText as the change is stored; false, and no change, when the cell's text
    // is not `editing`'s buffer.
    bool ReleaseShared(int col, int row, const QString& editing);
    // A released text takes `text`, sharing its buffer; false when the cell's text was not
    // released or `text` is empty.
    bool AdoptText(int col, int row, const QString& text);

    // The last row that was read from the file or holds a cell the user filled. Rows below it
    // are only the room a click or a short page keeps: a save does not write them and a sort
    // leaves them out of the data.
    int LastFilledRow() const;

    bool InsertRow();  // false when the allocated rows are used up
    bool DelRow(int pageRows);
    // The column operations walk every row; `progress` is told the percentage done. DelCol on
    // the spare column or past it removes that empty column; the table narrows by one only
    // when no cell that is not empty would then lie outside it.
    void InsertCol(const std::function<void(int percent)>& progress = {});
    bool DelCol(const std::function<void(int percent)>& progress = {});

    // Totals of the numbers in rows and columns 1 and up. While the displays are shown every
    // change moves them by its difference: a store adjusts its row, its column and the grand
    // total, a growth adds empty cells, inserted and deleted rows and columns take their totals
    // along, a sort moves the row totals with their rows. None of them counts the table again.
    // Only while the displays are hidden do changes leave the totals behind; AddTotals then
    // counts them anew once they show, a whole-table walk the caller runs as a job.
    void AddTotals(const std::function<void(int percent)>& progress = {});
    bool TotalOff(const std::function<void(int percent)>& progress = {});  // switches the displays; gives the new state
    bool TotalsShown() const { return totalsShown_; }
    // False while changes made with the displays hidden wait for AddTotals to count them.
    bool TotalsUpToDate() const { return !totalsStale_; }
    void SetTotalsShown(bool shown);
    void RecomputeTotals(const std::function<void(int percent)>& progress = {});
    TotalValue ColTotal(int col) const;
    TotalValue RowTotal(int row) const;
    TotalValue GrandTotal() const;

    // Rows 1 to the last filled row by column CurCol; AZ = 1 descending. `progress` is told
    // the percentage done as the sort goes.
    void SortRows(int AZ, const std::function<void(int percent)>& progress = {});

    // The next cell from the find position whose text form holds `text`, ignoring case; none
    // resets the position to the top. `progress` is told the percentage of the rows searched.
    std::optional<CellPos> FindCon(const QString& text, const std::function<void(int percent)>& progress = {});
    int FindNextRow() const { return findNextRow_; }
    int FindNextCol() const { return findNextCol_; }
    // A table that replaces this one carries the search on from where it stood.
    void SetFindPosition(int row, int col) { findNextRow_ = row; findNextCol_ = col; }

private:
    friend class DelimitedReader;
    friend class DelimitedWriter;
    using Wide = __int128;

    // Loaded: `ref` is the offset of the cell's bytes in the file, `length` their count
    // (LoadedLong: `ref` indexes longFields_). Typed: `ref` indexes texts_. Value: a number or
    // date set by an edit, `ref` indexes values_. A loaded number or date is read again from
    // its bytes when its value is needed, so a cell is 8 bytes.
    enum class Origin : uint8_t { None, Loaded, LoadedLong, Typed, Value };
    static constexpr uint32_t LongestShortField = (uint32_t{1} << 26) - 1;
    struct Cell {
        uint32_t ref = 0;
        uint32_t length : 26 = 0;
        CellKind kind : 2 = CellKind::Unset;
        Origin origin : 3 = Origin::None;
    };
    static_assert(sizeof(Cell) == 8, "a million rows of ten cells must stay below the file's size");
    struct FieldBytes {
        uint32_t offset = 0;
        uint32_t length = 0;
    };
    static constexpr uint32_t WholeRow = UINT32_MAX;  // a row written to LastCol
    // A row's cells 0 to width - 1 stand in cells_ from `start`; every later column reads as
    // its fill: the empty text where the fill pattern has the column, else unset.
    struct RowSlot {
        uint32_t start = 0;
        uint32_t width = 0;
        uint32_t fill = UnsetFill;
    };
    // Columns that read as the empty text, without trailing false entries, so equal patterns
    // compare equal; pattern 0 is the all-unset one.
    using FillPattern = std::vector<bool>;
    static constexpr uint32_t UnsetFill = 0;

    Cell At(int col, int row) const;
    // An edit at the cell widens the table to it when it lies past the table or in its spare
    // column, so that a save writes it.
    void Cover(int col, int row);
    // Unset, or the empty text no one typed: nothing a save has to write.
    static bool IsBlank(const Cell& cell);
    bool RowHoldsCell(int row) const;
    // What a save writes of a row: its own count of fields (its line's, or the file's for a row
    // made here), and the fields written, given the table's LastCol and the file's width. The
    // commands that move columns ask with the values from before and after them.
    int OwnFields(int row, int fileWidth) const;
    int FieldsWritten(int row, int lastCol, int fileWidth) const;
    int FieldsWritten(int row) const { return FieldsWritten(row, lastCol_, fileWidth_); }
    // Whether a save writes the two cells, or rows, as the same bytes. Cells that reach them
    // by different routes (a field as read, a value set since) count as unlike.
    bool WrittenAlike(const Cell& a, const Cell& b) const;
    bool RowsWrittenAlike(int a, int b) const;
    // Whether a click's growth of the table from the spare column `oldLastCol` changes what a
    // save writes. By the table's rule it brings only blank cells in, so only the file's width
    // and the new table's title over its spare column can.
    bool GrowthBringsCellsIntoSave(int oldLastCol) const;
    Cell FillCell(uint32_t fill, int col) const;
    Cell* Writable(int col, int row);
    Cell* RowCells(int row) { return cells_.data() + rows_[static_cast<size_t>(row)].start; }
    const Cell* RowCells(int row) const { return cells_.data() + rows_[static_cast<size_t>(row)].start; }
    int RowWidth(int row) const { return static_cast<int>(rows_[static_cast<size_t>(row)].width); }
    // Every row of the new table holds nothing and reads as its fill: empty texts in the
    // first `columns` columns when `textFilled`, else unset cells.
    void Allocate(int columns, int rowCapacity, bool textFilled);
    void EnsureColumns(int columns);
    // Every per-row list to `rows` entries; new rows hold nothing and read as the spare fill.
    void ResizeRowEntries(size_t rows);
    // Gives the row at least `width` cells of its own, taking them from its fill.
    void WidenRow(int row, int width);
    // Frees the row's cells; it then holds nothing and reads as its fill.
    void ReleaseRow(int row);
    // Once loose cells outweigh the used ones, writes the rows' cells anew without them.
    void CompactIfLoose();
    uint32_t FillId(FillPattern pattern);
    uint32_t TextFill(int columns);
    // Applies a column shift to the fills of rows 0..LastRow; rows below keep theirs.
    void ShiftTableFills(const std::function<void(FillPattern&)>& shift);
    void DropUnusedFills();
    void Release(Cell& cell);
    void Store(int col, int row, const Cell& replacement);
    Cell TypedCell(const QString& text);
    Cell ValueCell(CellKind kind, int64_t value);
    static Cell EmptyText();
    void SetLoaded(Cell& cell, uint32_t offset, uint32_t length);
    QByteArrayView LoadedBytes(const Cell& cell) const;
    QString LoadedText(const Cell& cell, qsizetype maxChars = -1) const;
    // Currency raw or the date's double bits; 0 for cells holding neither.
    int64_t ValueOf(const Cell& cell) const;
    void SetRowEmpty(int row);
    // Gives every row of the table that a column inserted at CurCol widens its extra cell, all
    // rows written anew into one array at once instead of moving one row after another.
    void WidenRowsForNewColumn(const std::function<void(int percent)>& progress);
    void InsertColInRow(int row);
    void DelColInRow(int row, int oldLast);
    // Delete Column on a column past the spare one.
    void DelColPastTable(const std::function<void(int percent)>& progress);
    // Takes the numbers of column `col` out of the row and grand totals, the table's rows
    // walked once; the column totals then move left over it.
    void UncountColumn(int col, int oldLast, const std::function<void(int percent)>& progress);
    // After rows 1.. moved with all their cells (row j now that of row sourceOf[j]): the
    // columns past LastCol go back to the rows they were in, as only columns 0..LastCol sort.
    void RestoreColumnsPastLast(const std::vector<RowSlot>& before, const std::vector<int32_t>& sourceOf);
    bool SamePastLast(const RowSlot& a, const RowSlot& b) const;
    // True when rows 1..lastRow hold nothing past LastCol and read alike there.
    bool RowsAlikePastLast(int lastRow) const;
    // True when rows 1..lastRow hold `width` cells each, one row after another from `first`.
    bool RowsEvenlyLaidOut(int lastRow, uint32_t& width, uint32_t& first) const;
    // What moves with a row when rows are put in a new order.
    struct RowEntry {
        RowSlot slot;
        uint32_t fields = WholeRow;
        LineEnd end = LineEnd::Default;
        FieldBytes span = ChangedRow;
        Wide sum = 0;
    };
    RowEntry TakeRowEntry(int row) const;
    void PutRowEntry(int row, const RowEntry& entry, bool withTotals);

    void Contribute(const Cell& cell, int col, int row, int sign);
    void MarkTotalsStale();
    // Row totals as a row is inserted at `row` (rows below move down) or deleted there (its
    // numbers leave the totals and the rows below move up).
    void TotalsMakeRoomForRow(int row);
    void TotalsLeaveRow(int row);
    // Row totals of `count` rows from `from` to `to`, while the totals are up to date.
    void MoveRowTotals(int from, int to, int count);
    void SetRowTotal(int row, Wide sum);
    static TotalValue ToTotal(Wide sum);

    LocaleInfo locale_;
    std::vector<Cell> cells_;      // the rows' own cells, each row's together
    size_t looseCells_ = 0;        // cells of cells_ that no row uses any more
    std::vector<RowSlot> rows_;    // rows 0..rowCapacity_
    std::vector<FillPattern> fills_;
    uint32_t spareFill_ = UnsetFill;  // what rows added by growing the capacity read as
    int columns_ = 0;
    int rowCapacity_ = 0;
    int lastCol_ = 0;
    int lastRow_ = 0;
    int curCol_ = 0;
    int curRow_ = 0;
    std::vector<uint32_t> fieldCounts_;  // per row: fields on its line, or WholeRow
    // The fields a row made in the editor is written with (more where the user typed further
    // right): the widest line of the file, or LastCol of a new table. Clicks that widen the
    // table to the right do not widen the file.
    int fileWidth_ = 0;
    std::vector<LineEnd> lineEnds_;
    // Per row: where its fields stand in the file while the row is as it was read, so that a
    // save writes it as one slice; ChangedRow once anything in it changed.
    std::vector<FieldBytes> rowSpans_;
    static constexpr FieldBytes ChangedRow{0, UINT32_MAX};
    LineEnd defaultLineEnd_ = LineEnd::CrLf;

    QByteArray bytes_;  // the loaded file
    mutable uint64_t convertedBytes_ = 0;
    Delimiter loadedDelimiter_ = Delimiter::Comma;
    TextEncoding encoding_ = TextEncoding::Utf8;
    bool byteOrderMark_ = false;
    bool savesAsUtf8_ = false;
    QString filePath_;

    std::vector<QString> texts_;  // typed texts, reused through freeTexts_
    std::vector<uint32_t> freeTexts_;
    std::vector<int64_t> values_;  // numbers and dates set by edits, reused through freeValues_
    std::vector<uint32_t> freeValues_;
    std::vector<FieldBytes> longFields_;

    bool totalsShown_ = true;
    bool totalsStale_ = true;
    std::vector<Wide> rowSums_, colSums_;
    Wide grandSum_ = 0;

    int findNextRow_ = 0;
    int findNextCol_ = 0;

    RevisionCount revision_;
};
