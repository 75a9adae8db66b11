// The rule of the wheel on the toolkit's own boxes: a box without the focus keeps its value and
// the turn scrolls the nearest scroll area that holds it, or nothing; a box with the focus takes
// the turn; a scroll bar takes it either way; every box of a marked page gives it to the page's
// scroll bar, focused or not.
#include "platform/WheelRule.h"
#include "tests/support/WindowSystemInput.h"

#include <QApplication>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QSpinBox>
#include <functional>
#include <gtest/gtest.h>

namespace wheel_rule_test {

namespace {

constexpr int Notch = 120;

// A window with boxes in a scroll area, boxes loose in the window, a scroll bar, and a page
// marked as scrolled by a scroll bar of its own.
struct Window {
    QWidget window;
    QScrollArea* area = new QScrollArea(&window);
    QWidget* content = new QWidget;
    QComboBox* comboInArea = new QComboBox(content);
    QSpinBox* spinInArea = new QSpinBox(content);
    QSlider* sliderInArea = new QSlider(Qt::Horizontal, content);
    QComboBox* looseCombo = new QComboBox(&window);
    QScrollBar* looseBar = new QScrollBar(Qt::Vertical, &window);
    QWidget* page = new QWidget(&window);
    QComboBox* comboOnPage = new QComboBox(page);
    QScrollBar* pageBar = new QScrollBar(Qt::Vertical, &window);

    Window()
    {
        window.resize(600, 400);
        content->resize(200, 2000);
        area->setWidget(content);
        area->setGeometry(0, 0, 220, 200);
        comboInArea->move(10, 10);
        spinInArea->move(10, 60);
        sliderInArea->setGeometry(10, 110, 150, 30);
        looseCombo->move(300, 10);
        looseBar->setGeometry(300, 60, 20, 150);
        page->setGeometry(350, 60, 200, 150);
        pageBar->setGeometry(560, 60, 20, 150);
        for (QComboBox* combo : {comboInArea, looseCombo, comboOnPage})
            combo->addItems({QStringLiteral("one"), QStringLiteral("two"), QStringLiteral("three")});
        spinInArea->setRange(0, 10);
        spinInArea->setValue(5);
        sliderInArea->setRange(0, 10);
        sliderInArea->setValue(5);
        for (QScrollBar* bar : {looseBar, pageBar}) {
            bar->setRange(0, 100);
            bar->setValue(50);
        }
        WheelRule::MarkScrolledPage(*page, *pageBar);
        window.show();
        QApplication::setActiveWindow(&window);
        QApplication::processEvents();
    }

    // Every value the window shows.
    QString Values() const
    {
        return QStringLiteral("%1 %2 %3 %4 | area %5 | bar %6 | page %7 %8")
            .arg(comboInArea->currentText())
            .arg(spinInArea->value())
            .arg(sliderInArea->value())
            .arg(looseCombo->currentText())
            .arg(area->verticalScrollBar()->value())
            .arg(looseBar->value())
            .arg(comboOnPage->currentText())
            .arg(pageBar->value());
    }
};

// A list drawn on a widget among the window's tools: a box, a button, a note editor and the
// list's own scroll bar on it.
struct SheetWindow {
    QWidget window;
    QWidget* sheet = new QWidget(&window);
    QComboBox* combo = new QComboBox(sheet);
    QPushButton* button = new QPushButton(QStringLiteral("Print"), sheet);
    QPlainTextEdit* note = new QPlainTextEdit(sheet);
    QScrollBar* bar = new QScrollBar(Qt::Vertical, sheet);

    SheetWindow()
    {
        window.resize(400, 300);
        sheet->setGeometry(0, 0, 400, 300);
        combo->setGeometry(10, 10, 100, 25);
        combo->addItems({QStringLiteral("one"), QStringLiteral("two"), QStringLiteral("three")});
        button->setGeometry(120, 10, 80, 25);
        note->setGeometry(10, 50, 200, 80);
        note->setPlainText(QStringLiteral("line\n").repeated(100));
        bar->setGeometry(370, 50, 20, 200);
        bar->setRange(0, 100);
        bar->setValue(50);
        WheelRule::MarkScrolledSheet(*sheet, *bar);
        window.show();
        QApplication::setActiveWindow(&window);
        QApplication::processEvents();
        button->setFocus();  // not the box, which the window would give it first
        QApplication::processEvents();
    }

    QString Values() const
    {
        return QStringLiteral("%1 | note %2 | bar %3")
            .arg(combo->currentText())
            .arg(note->verticalScrollBar()->value())
            .arg(bar->value());
    }
};

// A case of the table: where the pointer is in a fresh window W, whether that has the focus,
// and the window's Values() after a notch down there.
template <typename W>
struct TurnCase {
    const char* name;
    std::function<QWidget*(W&)> over;
    bool focused;
    const char* after;
};

template <typename W>
void ExpectAfterANotch(const TurnCase<W>& c)
{
    SCOPED_TRACE(c.name);
    W w;
    QWidget* over = c.over(w);
    if (c.focused) {
        over->setFocus(Qt::MouseFocusReason);
        QApplication::processEvents();
        ASSERT_TRUE(over->hasFocus());
    }
    const QWidget* hit = WindowSystemInput::WidgetOnTop(over);
    ASSERT_TRUE(hit == over || over->isAncestorOf(hit));
    WindowSystemInput::QueueWheel(over, -Notch);
    WindowSystemInput::Deliver();
    EXPECT_EQ(w.Values(), QString::fromLatin1(c.after));
}
}  // namespace

TEST(WheelRule, ASheetTakesEveryTurnButThoseItsFocusedBoxesAndScrollAreasTake)
{
    const TurnCase<SheetWindow> cases[] = {
        {"the sheet", [](SheetWindow& w) { return w.sheet; }, false, "one | note 0 | bar 53"},
        {"a button on it", [](SheetWindow& w) { return w.button; }, false, "one | note 0 | bar 53"},
        {"a box on it", [](SheetWindow& w) { return w.combo; }, false, "one | note 0 | bar 53"},
        {"a focused box on it", [](SheetWindow& w) { return w.combo; }, true, "two | note 0 | bar 50"},
        {"a note editor on it", [](SheetWindow& w) { return w.note->viewport(); }, false, "one | note 3 | bar 50"},
        {"its bar", [](SheetWindow& w) { return w.bar; }, false, "one | note 0 | bar 53"},
    };
    ASSERT_EQ(QApplication::wheelScrollLines(), 3);
    for (const auto& c : cases)
        ExpectAfterANotch(c);
}

TEST(WheelRule, OnlyAFocusedBoxOffAScrolledPageTakesTheTurn)
{
    const TurnCase<Window> cases[] = {
        {"combo box in a scroll area", [](Window& w) { return w.comboInArea; }, false, "one 5 5 one | area 60 | bar 50 | page one 50"},
        {"spin box in a scroll area", [](Window& w) { return w.spinInArea; }, false, "one 5 5 one | area 60 | bar 50 | page one 50"},
        {"slider in a scroll area", [](Window& w) { return w.sliderInArea; }, false, "one 5 5 one | area 60 | bar 50 | page one 50"},
        {"focused combo box in a scroll area", [](Window& w) { return w.comboInArea; }, true, "two 5 5 one | area 0 | bar 50 | page one 50"},
        {"focused spin box in a scroll area", [](Window& w) { return w.spinInArea; }, true, "one 4 5 one | area 0 | bar 50 | page one 50"},
        {"combo box in no scroll area", [](Window& w) { return w.looseCombo; }, false, "one 5 5 one | area 0 | bar 50 | page one 50"},
        {"focused combo box in no scroll area", [](Window& w) { return w.looseCombo; }, true, "one 5 5 two | area 0 | bar 50 | page one 50"},
        {"scroll bar", [](Window& w) { return w.looseBar; }, false, "one 5 5 one | area 0 | bar 53 | page one 50"},
        {"combo box on a marked page", [](Window& w) { return w.comboOnPage; }, false, "one 5 5 one | area 0 | bar 50 | page one 53"},
        {"focused combo box on a marked page", [](Window& w) { return w.comboOnPage; }, true, "one 5 5 one | area 0 | bar 50 | page one 53"},
        {"marked page", [](Window& w) { return w.page; }, false, "one 5 5 one | area 0 | bar 50 | page one 53"},
    };
    ASSERT_EQ(QApplication::wheelScrollLines(), 3);
    // The scroll area steps by its bar's single step, 20 pixels a line.
    for (const auto& c : cases)
        ExpectAfterANotch(c);
}

}  // namespace wheel_rule_test
