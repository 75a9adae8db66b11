// The journal window may be made as small as its minimum size allows, and every button must
// still be there to press: the tool bar's last buttons and the panel's lowest ones stood
// beyond the window's edges at the old minimum, out of reach of any click.
#include "JournalWindowFixture.h"
#include "accounting/ui/JournalWidgets.h"
#include "controls/FigureBox.h"
#include "controls/SuperButton.h"

#include <QApplication>
#include <QComboBox>

namespace {

// The widget's whole rectangle, in the window's coordinates, lies inside the window and inside
// each widget that holds it: nothing of it is cut off by an edge.
bool WhollyInside(const QWidget* widget, const QWidget* window)
{
    const QRect place(widget->mapTo(window, QPoint(0, 0)), widget->size());
    for (const QWidget* holder = widget->parentWidget(); holder; holder = holder->parentWidget()) {
        if (!QRect(holder->mapTo(window, QPoint(0, 0)), holder->size()).contains(place))
            return false;
        if (holder == window)
            break;
    }
    return true;
}

bool IsControl(const QWidget* widget)
{
    return qobject_cast<const SuperButton*>(widget) || qobject_cast<const ImageButton*>(widget) ||
           qobject_cast<const QLineEdit*>(widget) || qobject_cast<const QComboBox*>(widget);
}

}  // namespace

TEST_F(JournalWindowTest, EveryControlShownLiesInsideTheWindowAtItsMinimumSize)
{
    FillJournal(3);
    auto w = Start({1280, 1024});
    ASSERT_TRUE(w);
    w->resize(w->minimumSize());
    QApplication::processEvents();
    ASSERT_EQ(w->size(), w->minimumSize());

    // The row boxes of the page's last rows may run under the foot, where the page hides them;
    // every other control that shows must be whole.
    int controls = 0;
    for (const QWidget* widget : w->findChildren<QWidget*>()) {
        if (!IsControl(widget) || !widget->isVisibleTo(w.get()))
            continue;
        if (qobject_cast<const QComboBox*>(widget->parentWidget()))
            continue;  // an editable list's own line
        const bool rowBox = (qobject_cast<const QLineEdit*>(widget) || qobject_cast<const QComboBox*>(widget)) &&
                            widget->parentWidget() == w->AccNote(0)->parentWidget();
        if (rowBox)
            continue;
        ++controls;
        EXPECT_TRUE(WhollyInside(widget, w.get()))
            << widget->metaObject()->className() << " \"" << widget->toolTip().toStdString() << "\" at "
            << widget->mapTo(w.get(), QPoint(0, 0)).x() << "," << widget->mapTo(w.get(), QPoint(0, 0)).y() << " "
            << widget->width() << "x" << widget->height() << " in " << w->width() << "x" << w->height();
    }
    // The tool bar's seven tools, two search boxes and four buttons, the panel's eight buttons.
    EXPECT_GE(controls, 21);
}
