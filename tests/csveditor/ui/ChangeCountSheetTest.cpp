// The table's mark of changes, driven as the user drives it: keys in the cell and title
// editors (typed, taken back, undone and redone, pasted over a selection), rows and columns,
// sort and save. Whenever the bytes a save would write differ from those of the last save, the
// table counts as changed.
#include "SheetFixture.h"

#include "tests/csveditor/SheetSaveBytes.h"
#include "tests/support/ChangeCountSession.h"

#include <QApplication>
#include <QClipboard>

namespace change_count_sheet_test {

namespace {

class ChangeCountSheet : public SheetFixture {
protected:
    int Pick(int from, int to) { return session->Pick(from, to); }

    // The editor the keys reach: the one the window gives the focus, as under the user's hands.
    QLineEdit* Typing() const
    {
        auto* editor = qobject_cast<QLineEdit*>(sheet->window()->focusWidget());
        return editor && editor->isVisible() ? editor : nullptr;
    }

    void KeyIn(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        if (QLineEdit* editor = Typing())
            QTest::keyClick(editor, key, modifiers);
    }

    void Type(const QString& text)
    {
        if (QLineEdit* editor = Typing())
            QTest::keyClicks(editor, text);
    }

    QString Text()
    {
        static const QStringList texts{"7", "-12.5", "1,000", "3/4/2046", "Rent", "a,b", "say \"hi\"", "Zed", "0",
                                       "x"};
        return texts[Pick(0, static_cast<int>(texts.size()) - 1)];
    }

    const char* Step()
    {
        const GridView& view = sheet->View();
        switch (Pick(0, 19)) {
        case 0: case 1:
            OpenCell(view.FirstCol + Pick(1, 4), view.FirstRow + Pick(1, 5));
            return "cell clicked";
        case 2: case 3: Type(Text()); return "typed";
        case 4: KeyIn(Qt::Key_Backspace); return "Backspace";
        case 5: KeyIn(Qt::Key_Delete); return "Delete";
        case 6: KeyIn(Qt::Key_Left); return "Left";
        case 7: KeyIn(Qt::Key_Home, Qt::ShiftModifier); return "Shift+Home";
        case 8: KeyIn(Qt::Key_Z, Qt::ControlModifier); return "Ctrl+Z";
        case 9: KeyIn(Qt::Key_Y, Qt::ControlModifier); return "Ctrl+Y";
        case 10:
            QApplication::clipboard()->setText(Text());
            KeyIn(Qt::Key_V, Qt::ControlModifier);
            return "Ctrl+V";
        case 11:
            Press(QPoint(view.CellWidth * Pick(1, 4) + 10, 5));
            Type(Text());
            return "column title typed";
        case 12:
            Press(QPoint(view.CellWidth / 2, view.RowHeight * Pick(1, 5) + 5));
            Type(Text());
            return "row title typed";
        case 13: sheet->InsertRow(); return "row inserted";
        case 14: sheet->DelRow(); return "row deleted";
        case 15: sheet->InsertCol(); return "column inserted";
        case 16: sheet->DelCol(); return "column deleted";
        case 17: sheet->SortRows(static_cast<int16_t>(Pick(0, 1))); return "sorted";
        case 18: KeyIn(Qt::Key_Right, Qt::ShiftModifier); return "Shift+Right";
        default:
            if (sheet->SaveFile(1))
                session->Save();
            return "saved";
        }
    }

    std::unique_ptr<ChangeCountSession> session;
};

}  // namespace

TEST_F(ChangeCountSheet, EveryKeyAndCommandThatChangesWhatASaveWritesMarksTheTable)
{
    for (uint32_t seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE(seed);
        cSheet& s = Make();
        const QString path =
            WriteFile(QStringLiteral("books.csv"), "Name,Amount,Date\r\nRent,30,3/4/2046\r\nPower,20,\r\n\"a,b\",10,\r\n");
        ASSERT_TRUE(s.LoadFile(path));
        session = std::make_unique<ChangeCountSession>(
            seed, [this] { return SheetSaveBytes(Model()); }, [&s] { return s.Changes().Check() ? 1u : 0u; });
        session->Run(120, [this] { return Step(); });
        if (HasFatalFailure())
            return;
    }
}

}  // namespace change_count_sheet_test
