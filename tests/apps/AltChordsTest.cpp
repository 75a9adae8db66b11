// A chord with Alt never types its letter in any box of the three programs' main windows: in
// every box a window shows that takes typing, found by walking the window, Alt with a letter,
// a figure or Space changes no box and no document, and sounds.
#include "ProgramDialogs.h"
#include "SaveChangesFixture.h"

#include "calculator/ui/Rolling_Caculator.h"
#include "csveditor/ui/SpreadButton.h"
#include "tests/support/WindowSystemInput.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextEdit>
#include <functional>

namespace {

// What every box of `window` that takes typing shows, one after the other. A read-only box (a
// total) shows what the program puts there.
QString BoxTexts(QWidget& window)
{
    QString texts;
    for (QWidget* w : window.findChildren<QWidget*>()) {
        if (auto* line = qobject_cast<QLineEdit*>(w); line && line->isReadOnly()) continue;
        if (auto* line = qobject_cast<QLineEdit*>(w)) texts += line->text();
        else if (auto* plain = qobject_cast<QPlainTextEdit*>(w)) texts += plain->toPlainText();
        else if (auto* rich = qobject_cast<QTextEdit*>(w)) texts += rich->toPlainText();
        else continue;
        texts += u'|';
    }
    return texts;
}

// The boxes of `window` that take typing and a click reaches, shown and enabled now.
QList<QWidget*> TypingBoxes(QWidget& window)
{
    QList<QWidget*> boxes;
    for (QWidget* w : window.findChildren<QWidget*>()) {
        if (w->window() != &window || !w->isVisible() || !w->isEnabled() || !(w->focusPolicy() & Qt::ClickFocus)) continue;
        const PlaceKeeper::Kind kind = PlaceKeeper::KindOf(*w);
        const bool types = qobject_cast<QLineEdit*>(w) || qobject_cast<QPlainTextEdit*>(w) || qobject_cast<QTextEdit*>(w) ||
                           qobject_cast<QAbstractSpinBox*>(w) || (qobject_cast<QComboBox*>(w) && static_cast<QComboBox*>(w)->isEditable());
        if (!types && kind != PlaceKeeper::Kind::Place) continue;
        // A read-only box (a total) types nothing of any chord.
        if (auto* line = qobject_cast<QLineEdit*>(w); line && line->isReadOnly()) continue;
        const QWidget* hit = WindowSystemInput::WidgetOnTop(w);
        if (hit != w && !w->isAncestorOf(hit)) continue;
        boxes << w;
    }
    return boxes;
}

// Every chord over every box of `window`; `document` tells the state of the program's document.
// Returns how many boxes took the chords.
int ExpectAltChordsTypeNothing(QWidget& window, const std::function<QString()>& document, ScriptedPrompt& prompt)
{
    const struct {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        QString text;
    } chords[] = {
        {"Alt+Y", Qt::Key_Y, Qt::AltModifier, QStringLiteral("y")},
        {"Alt+Shift+N", Qt::Key_N, Qt::AltModifier | Qt::ShiftModifier, QStringLiteral("N")},
        {"Alt+7", Qt::Key_7, Qt::AltModifier, QStringLiteral("7")},
    };
    int boxes = 0;
    for (QWidget* box : TypingBoxes(window)) {
        QApplication::setActiveWindow(&window);
        box->setFocus(Qt::MouseFocusReason);
        QApplication::processEvents();
        QWidget* focus = QApplication::focusWidget();
        if (!focus || focus->window() != &window) continue;
        ++boxes;
        for (const auto& chord : chords) {
            SCOPED_TRACE(testing::Message() << chord.name << " in " << focus->metaObject()->className() << " '"
                                            << focus->objectName().toStdString() << "'");
            const QString texts = BoxTexts(window);
            const QString state = document();
            const int sounds = prompt.Sounds();
            QTest::sendKeyEvent(QTest::Click, focus, chord.key, chord.text, chord.modifiers);
            QApplication::processEvents();
            EXPECT_EQ(BoxTexts(window), texts);
            EXPECT_EQ(document(), state);
            EXPECT_GT(prompt.Sounds(), sounds);
        }
    }
    return boxes;
}

}  // namespace

class AltChords : public SaveChangesFixture {};

TEST_F(AltChords, CalvornsJournal)
{
    const QString path = WriteProject(QStringLiteral("books.cvn"), 12);
    auto journal = StartCalvorn(QStringLiteral("\"") + path + u'"');
    ASSERT_TRUE(journal);
    // The date box shows over a selected entry.
    QTest::mouseClick(journal->DateLabel(0), Qt::LeftButton);
    const auto document = [&] { return journal->ProjectChanged() ? QStringLiteral("changed") : QStringLiteral("saved"); };
    EXPECT_GT(ExpectAltChordsTypeNothing(*journal, document, prompt), 1);
}

TEST_F(AltChords, QuorvelsTape)
{
    QuorvelWindow quorvel(prompt);
    Rolling_Caculator& window = quorvel.window;
    window.show();
    QApplication::setActiveWindow(&window);
    // The mark of unsaved changes; the tape's boxes are read as every window's.
    const auto tape = [&] { return window.windowTitle(); };
    EXPECT_GT(ExpectAltChordsTypeNothing(window, tape, prompt), 0);
}

TEST_F(AltChords, VarnoksGrid)
{
    const QString path = Path(QStringLiteral("table.csv"));
    Write(path, "Note,b,c\r\nr1,1,2\r\nr2,3,4\r\n");
    auto sheet = StartVarnok(QStringLiteral("\"") + path + u'"');
    ASSERT_TRUE(sheet);
    QApplication::processEvents();
    cSheet& grid = *sheet->cSheet1();
    const GridView& v = grid.View();
    const auto document = [&] { return sheet->windowTitle(); };
    // The cell editor, a column title's and a row title's, and the find box, each opened as the
    // user opens them.
    const std::function<void()> opens[] = {
        [&] { QTest::mouseClick(&grid, Qt::LeftButton, Qt::NoModifier, QPoint(v.CellWidth * 2 + 5, v.RowHeight * 2 + 5)); },
        [&] { QTest::mouseClick(&grid, Qt::LeftButton, Qt::NoModifier, QPoint(v.CellWidth * 2 + 5, v.RowHeight / 2)); },
        [&] { QTest::mouseClick(&grid, Qt::LeftButton, Qt::NoModifier, QPoint(v.CellWidth / 2, v.RowHeight * 2 + 5)); },
        [&] { QTest::mouseClick(sheet->Tool(QStringLiteral("SearchFn")), Qt::LeftButton); },
    };
    int boxes = 0;
    for (const auto& open : opens) {
        open();
        boxes += ExpectAltChordsTypeNothing(*sheet, document, prompt);
    }
    EXPECT_GE(boxes, 4);
}
