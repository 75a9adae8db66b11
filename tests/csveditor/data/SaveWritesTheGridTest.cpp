// Random sessions of the user's clicks, keys and commands on the table alone, as the grid
// control drives it but without the window's own mark of changes. After every step:
// - the bytes a save would write hold exactly the cells of the table that are not empty, each
//   in its own row and column, wherever the session put them (titles too, and cells typed past
//   the table), and nothing else;
// - whenever those bytes differ from what the last save wrote, the table's count of changes
//   differs from the one recorded at that save.
//
// Seeds that found faults while this test was built (start, seed):
//   new table 1, 5, 6: a column title typed past the table was not written;
//   new table 2, 4, 7: a row title typed below the table was not written;
//   loaded 3, 15, 17; ragged 12, 36: Delete Column on the spare column or past it left the
//   last column holding data outside the table, unwritten;
//   new table 21: a key typed in place into the new table's title over its spare column (once
//   typed edits past the table widened it) changed a title the save did not write;
//   new table 1, 2, 3: with the counts of the in-place typing (ReplaceInText, AdoptText) taken
//   out, the count missed the change.
#include "ModelSession.h"
#include "SheetTestSupport.h"

#include "csveditor/data/DelimitedField.h"
#include "csveditor/data/DelimitedReader.h"
#include "csveditor/data/TypingRule.h"

#include <optional>

namespace save_writes_the_grid_test {

namespace {

// The fields of the bytes a save writes, line by line: a field is quoted, its marks doubled,
// when it holds a delimiter, a quotation mark or a line break.
std::vector<QStringList> FieldsOf(const QByteArray& bytes)
{
    std::vector<QStringList> lines;
    QStringList fields;
    QByteArray field;
    bool quoted = false, lineOpen = false;
    const auto endField = [&] {
        fields << QString::fromUtf8(DelimitedField::TrimSpaces(field));
        field.clear();
    };
    const auto endLine = [&] {
        endField();
        lines.push_back(fields);
        fields.clear();
        lineOpen = false;
    };
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const char c = bytes[i];
        lineOpen = true;
        if (quoted) {
            if (c == '"' && i + 1 < bytes.size() && bytes[i + 1] == '"') {
                field += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                field += c;
            }
        } else if (c == '"' && DelimitedField::TrimSpaces(field).isEmpty()) {
            quoted = true;
            field.clear();
        } else if (c == ',') {
            endField();
        } else if (c == '\r' || c == '\n') {
            if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
            endLine();
        } else {
            field += c;
        }
    }
    if (lineOpen) endLine();
    return lines;
}

QString Trimmed(const QString& text)
{
    qsizetype begin = 0, end = text.size();
    while (begin < end && text[begin] == u' ') ++begin;
    while (end > begin && text[end - 1] == u' ') --end;
    return text.sliced(begin, end - begin);
}

// Which editor the keys reach, as a click in the window leaves it.
enum class Editor { None, Cell, ColumnTitle, RowTitle };

class Session : public ModelSession {
public:
    using ModelSession::ModelSession;

    int Pick(int from, int to) { return oracle.Pick(from, to); }

    // One step of the user's, by name for the failure message.
    const char* Step()
    {
        switch (Pick(0, 24)) {
        case 0: case 1: case 2: ClickCell(); return "cell clicked";
        case 3: ClickColumnTitle(); return "column title clicked";
        case 4: ClickRowTitle(); return "row title clicked";
        case 5: case 6: case 7: case 8: TypeKeys(); return "keys typed";
        case 9: case 10: BackSpace(); return "BackSpace";
        case 11: Delete(); return "Delete";
        case 12: caret_ = Pick(0, static_cast<int>(text_.size())); return "caret moved";
        case 13: Paste(); return "pasted";
        case 14: InsertRow(); return "row inserted";
        case 15: DelRow(); return "row deleted";
        case 16: InsertCol(); return "column inserted";
        case 17: DelCol(); return "column deleted";
        case 18: Sort(); return "sorted";
        case 19: case 20: oracle.Save(); return "saved";
        case 21: model.TotalOff(); return "totals switched";
        case 22: model.FindCon(Pick(0, 1) ? QStringLiteral("a") : QStringLiteral("1")); return "found";
        case 23: Reopen(); return "opened";
        default: ClickCell(); TypeKeys(); return "cell clicked and typed";
        }
    }

    // The first difference between what a save would write and the cells the table holds, or
    // nothing. The new table's fifth title stands over its spare column: the one title that
    // is shown and not written until the table grows past it.
    std::optional<QString> SaveDiffersFromCells() const
    {
        const QByteArray bytes = SheetSaveBytes(model);
        const std::vector<QStringList> lines =
            bytes == "<nothing to write>" ? std::vector<QStringList>() : FieldsOf(bytes);
        int widest = 0;
        for (const QStringList& line : lines) widest = std::max(widest, static_cast<int>(line.size()));
        const int lastRow = std::max({reachRow_, model.LastRow(), static_cast<int>(lines.size())}) + 1;
        const int lastCol = std::max({reachCol_, model.LastCol(), widest}) + 1;
        for (int r = 0; r <= lastRow; ++r) {
            for (int c = 0; c <= lastCol; ++c) {
                const size_t line = static_cast<size_t>(r);
                const QString written = line < lines.size() && c < lines[line].size() ? lines[line][c] : QString();
                if (Holds(c, r, written)) continue;
                const QString held = Trimmed(model.TextForm(c, r));
                if (written.isEmpty() && r == 0 && c == model.LastCol() && held == "Column 5 Title") continue;
                return QStringLiteral("column %1, row %2: the table holds \"%3\", a save writes \"%4\" (table to %5, %6)")
                    .arg(c).arg(r).arg(held, written).arg(model.LastCol()).arg(model.LastRow());
            }
        }
        return std::nullopt;
    }

private:
    // A number or date is written as a text that reads as its value (a loaded one as it was
    // read), anything else as its text form.
    bool Holds(int col, int row, const QString& written) const
    {
        const CellKind kind = model.Kind(col, row);
        if (kind != CellKind::Number && kind != CellKind::Date) return Trimmed(model.TextForm(col, row)) == written;
        const TypedText typed = TypingRule::Classify(written, model.Locale());
        if (kind == CellKind::Number) return typed.kind == kind && typed.number == model.NumberAt(col, row);
        return typed.kind == kind && typed.date == model.DateAt(col, row);
    }

    // Slots of the view: anywhere in the table, or at its edges and a few past them, where
    // the view shows empty slots.
    int SlotCol()
    {
        const int last = std::min(model.LastCol(), 40);
        return Pick(0, 1) == 0 ? Pick(0, last + 3) : Pick(std::max(last - 2, 0), last + 3);
    }
    int SlotRow()
    {
        const int last = std::min(model.LastRow(), 60);
        return Pick(0, 1) == 0 ? Pick(0, last + 3) : Pick(std::max(last - 2, 0), last + 3);
    }

    void Reach(int col, int row)
    {
        reachCol_ = std::max(reachCol_, col);
        reachRow_ = std::max(reachRow_, row);
    }

    void Open(Editor editor, const QString& text)
    {
        editor_ = editor;
        text_ = text;
        caret_ = static_cast<int>(text_.size());
    }

    void ClickCell()
    {
        const int col = SlotCol(), row = SlotRow();
        // The window gives the table more rows for a click past them.
        if (row + 1 > model.RowCapacity()) model.GrowRowCapacity(model.RowCapacity() + SheetModel::NewRowCapacity);
        if (!model.OpenCell(col, row)) return;
        Reach(col + 2, row + 1);
        Open(Editor::Cell, model.EditorText(col, row));
    }

    void ClickColumnTitle()
    {
        const int col = SlotCol();
        model.SetCurrentCell(col, model.CurRow());
        Reach(col, 0);
        Open(Editor::ColumnTitle, model.TextForm(col, 0));
    }

    void ClickRowTitle()
    {
        const int row = SlotRow();
        if (row > model.RowCapacity()) return;
        model.SetCurrentCell(0, row);
        Reach(0, row);
        Open(Editor::RowTitle, model.TextForm(0, row));
    }

    CellPos Target() const
    {
        if (editor_ == Editor::ColumnTitle) return {model.CurCol(), 0};
        if (editor_ == Editor::RowTitle) return {0, model.CurRow()};
        return {model.CurCol(), model.CurRow()};
    }

    // The editor's text takes `inserted` in place of `removed` at `at`, and the cell or title
    // takes the editor's text, as the window stores each edit: a text that stays text takes the
    // change in place, sometimes after letting the editor change the buffer they share.
    void Edit(qsizetype at, qsizetype removedCount, const QString& inserted)
    {
        if (editor_ == Editor::None) return;
        const QString removed = text_.mid(at, removedCount);
        if (removed == inserted) return;
        const CellPos cell = Target();
        const QString before = text_;
        const bool shared = Pick(0, 1) == 0 && model.ReleaseShared(cell.col, cell.row, text_);
        text_.replace(at, removedCount, inserted);
        caret_ = static_cast<int>(at + inserted.size());
        if (shared && model.AdoptText(cell.col, cell.row, text_)) return;
        const bool staysText = editor_ == Editor::ColumnTitle ||
                               (editor_ == Editor::RowTitle ? TypingRule::ClassifyRowTitle(text_, model.Locale())
                                                            : TypingRule::Classify(text_, model.Locale()))
                                       .kind == CellKind::Text;
        const bool inPlace = staysText && !shared && model.Kind(cell.col, cell.row) == CellKind::Text &&
                             !model.IsAsLoaded(cell.col, cell.row) && model.TextForm(cell.col, cell.row) == before;
        if (inPlace && model.ReplaceInText(cell.col, cell.row, at, removed, inserted)) return;
        if (editor_ == Editor::ColumnTitle)
            model.SetText(cell.col, 0, text_);
        else if (editor_ == Editor::RowTitle)
            model.TypeRowTitle(cell.row, text_);
        else
            model.TypeInto(cell.col, cell.row, text_);
    }

    void TypeKeys()
    {
        static const QString keys = QStringLiteral("0123456789.,/-\" abzZ");
        for (int n = Pick(1, 3); n > 0; --n) Edit(caret_, 0, keys.mid(Pick(0, static_cast<int>(keys.size()) - 1), 1));
    }

    void BackSpace()
    {
        if (caret_ > 0) Edit(caret_ - 1, 1, QString());
    }

    void Delete()
    {
        if (caret_ < text_.size()) Edit(caret_, 1, QString());
    }

    void Paste()
    {
        static const QStringList texts{"7", "-12.5", "1,000", "3/4/2046", "Rent", "a,b", "say \"hi\"", "two\nlines", "0",
                                       "a long text of several words"};
        Edit(0, text_.size(), texts[Pick(0, static_cast<int>(texts.size()) - 1)]);
    }

    // The commands act on the current cell, wherever the clicks left it; each closes the
    // editors the window closes for it.
    void InsertRow()
    {
        if (!model.InsertRow()) {
            model.GrowRowCapacity(model.RowCapacity() + SheetModel::NewRowCapacity);
            if (!model.InsertRow()) return;
        }
        Reach(0, model.LastRow());
        if (editor_ != Editor::ColumnTitle) editor_ = Editor::None;
    }

    void DelRow()
    {
        if (model.CurRow() == 0) return;
        model.DelRow(Pick(1, 12));
        Reach(0, model.LastRow());
        if (editor_ != Editor::ColumnTitle) editor_ = Editor::None;
    }

    void InsertCol()
    {
        model.InsertCol();
        Reach(model.LastCol(), 0);
        if (editor_ != Editor::RowTitle) editor_ = Editor::None;
    }

    void DelCol()
    {
        if (model.CurCol() == 0) return;
        model.DelCol();
        if (editor_ != Editor::RowTitle) editor_ = Editor::None;
    }

    void Sort()
    {
        model.SortRows(Pick(0, 1));
        if (editor_ != Editor::ColumnTitle) editor_ = Editor::None;
    }

    // Opened again from what the last save wrote, in place of the table.
    void Reopen()
    {
        SheetModel opened(model.Locale());
        if (DelimitedReader::Read(opened, oracle.SavedBytes(), Delimiter::Comma) != LoadStatus::Loaded) return;
        model = std::move(opened);
        editor_ = Editor::None;
        oracle.Save();
    }

    Editor editor_ = Editor::None;
    QString text_;
    int caret_ = 0;
    int reachCol_ = 0, reachRow_ = 0;
};

struct Start {
    const char* name;
    const char* bytes;  // nullptr: the new table
};

// The first step after which the oracle fails, described; nothing when the session holds.
std::optional<std::string> FirstFailure(const Start& start, uint32_t seed, int steps)
{
    // Each start has its own sessions.
    Session session(seed * 7919 + static_cast<uint32_t>(start.name[0]));
    if (start.bytes) session.model = Loaded(start.bytes);
    session.oracle.Save();
    for (int step = 0; step < steps; ++step) {
        const std::string command = session.Step();
        const std::string where = "step " + std::to_string(step) + " (" + command + "): ";
        if (!session.oracle.CountSeesEveryChange())
            return where + "the count missed a change; saved:\n" + session.oracle.SavedBytes().left(300).toStdString() +
                   "\nnow:\n" + SheetSaveBytes(session.model).left(300).toStdString();
        if (const std::optional<QString> differs = session.SaveDiffersFromCells())
            return where + differs->toStdString();
    }
    return std::nullopt;
}

}  // namespace

TEST(SaveWritesTheGrid, EveryStepLeavesTheSaveWritingTheTableAndCountsWhatItChanges)
{
    const Start starts[] = {
        {"new table", nullptr},
        {"loaded", "Name,A,B,C\r\nx,1,2,3\r\ny,4,5,6\r\n"},
        {"ragged", "Name,Amount,Date\r\nRent,30,3/4/2046,extra\r\n\"a,b\",10\r\n"},
    };
    for (const Start& start : starts) {
        for (uint32_t seed = 1; seed <= 40; ++seed) {
            const std::optional<std::string> failure = FirstFailure(start, seed, 160);
            EXPECT_FALSE(failure) << start.name << ", seed " << seed << ", " << failure.value_or("");
        }
    }
}

}  // namespace save_writes_the_grid_test
