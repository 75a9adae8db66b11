// A figure too wide for its box never reads as another figure: without the focus the box shows
// the figure's start and a mark that it is cut, with the focus the whole figure edits as in any
// text box, and the box's text (what its owner stores) is the figure throughout.
#include "controls/ArialFont.h"
#include "controls/FigureBox.h"
#include "tests/support/SameColumns.h"

#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

const QString Figures[] = {QStringLiteral("1343.88"), QStringLiteral("10000"), QStringLiteral("-98765432101.23"),
                           QStringLiteral("12345.6789")};

// A box as the programs make one, in a window of its own, shown and without the focus.
struct ShownBox {
    QWidget window;
    FigureBox* box = new FigureBox(&window);
    QLineEdit* focusTaker = new QLineEdit(&window);

    ShownBox(const QString& figure, int width)
    {
        box->setFont(ArialFont(11.25));
        box->setText(figure);
        box->setGeometry(0, 0, width, QFontMetrics(box->font()).height() + 8);
        focusTaker->setGeometry(0, 60, 40, 20);
        window.resize(std::max(width, 40) + 10, 100);
        window.show();
        QApplication::setActiveWindow(&window);
        focusTaker->setFocus();
        QApplication::processEvents();
    }
    // The box as the screen shows it, its window the active one.
    QImage Pixels()
    {
        QApplication::setActiveWindow(&window);
        QApplication::processEvents();
        return box->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }
};

}  // namespace

TEST(FigureBox, AFittedFigureIsTheWholeFigureOrItsStartAndTheMarkAtEveryRoom)
{
    const QFontMetrics metrics(ArialFont(11.25));
    for (const QString& figure : Figures) {
        const int whole = metrics.horizontalAdvance(figure);
        for (int room = metrics.horizontalAdvance(FigureCutMark); room <= whole + 2; ++room) {
            SCOPED_TRACE(figure.toStdString() + " in " + std::to_string(room) + " pixels");
            const QString shown = FittedFigure(figure, metrics, room);
            EXPECT_LE(metrics.horizontalAdvance(shown), room);
            if (room >= whole) {
                EXPECT_EQ(shown, figure);
            } else {
                ASSERT_TRUE(shown.endsWith(FigureCutMark));
                EXPECT_TRUE(figure.startsWith(shown.chopped(1)));
                // The longest start that fits beside the mark: one more character would not.
                const QString longer = figure.left(shown.size()) + FigureCutMark;
                EXPECT_GT(metrics.horizontalAdvance(longer), room);
            }
        }
    }
}

TEST(FigureBox, ANarrowBoxShowsTheFiguresStartAndTheCutMarkUntilItHasTheFocus)
{
    for (const QString& figure : Figures) {
        SCOPED_TRACE(figure.toStdString());
        const QFontMetrics metrics(ArialFont(11.25));
        const int whole = metrics.horizontalAdvance(figure);
        ShownBox wide(figure, whole + 40);
        ShownBox narrow(figure, whole);  // its text line is narrower than the box by its frame and margins

        // Unfocused: the start of the figure, drawn where and as the whole figure starts.
        const QString shown = narrow.box->ShownText();
        ASSERT_TRUE(shown.endsWith(FigureCutMark)) << shown.toStdString();
        ASSERT_GE(shown.size(), 3);
        EXPECT_TRUE(figure.startsWith(shown.chopped(1)));
        EXPECT_EQ(wide.box->ShownText(), figure);
        EXPECT_TRUE(SameColumns(narrow.Pixels(), wide.Pixels(), metrics.horizontalAdvance(shown.chopped(1))))
            << "the narrow box does not begin with the figure's first digits";
        EXPECT_EQ(narrow.box->text(), figure);

        // Focused: the whole figure is in the box to edit, as in any text box.
        QApplication::setActiveWindow(&narrow.window);
        narrow.box->setFocus();
        QApplication::processEvents();
        ASSERT_TRUE(narrow.box->hasFocus());
        EXPECT_EQ(narrow.box->ShownText(), figure);
        EXPECT_EQ(narrow.box->text(), figure);

        // Unfocused again: cut as before, the text never written to.
        narrow.focusTaker->setFocus();
        QApplication::processEvents();
        narrow.Pixels();
        QApplication::processEvents();
        EXPECT_EQ(narrow.box->ShownText(), shown);
        EXPECT_EQ(narrow.box->text(), figure);
        EXPECT_FALSE(narrow.box->isModified());
    }
}
