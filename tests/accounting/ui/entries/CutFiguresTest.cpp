// At the journal window's narrowest a figure can be wider than its box. The box then shows the
// figure's start and a mark that it is cut, never its end alone (1343.88 read as "343.88",
// account 10000 as ".0000"); with the focus the whole figure is there to edit; and showing it
// cut changes nothing stored.
#include "EntriesWindowFixture.h"
#include "accounting/ui/JournalLayout.h"
#include "controls/FigureBox.h"
#include "tests/support/SameColumns.h"

#include <QFontMetrics>
#include <functional>

namespace {

struct FigureCase {
    const char* name;
    std::function<QLineEdit*(TAcount&)> box;
    QString figure;  // as the box shows it
};

// The box as the screen shows it.
QImage Pixels(QWidget* widget) { return widget->grab().toImage().convertToFormat(QImage::Format_RGB32); }

// The same figure in a box like `box` but wide enough for it, beside it in the same window:
// how the figure's start looks drawn whole.
QImage DrawnWhole(QLineEdit* box)
{
    FigureBox whole(box->parentWidget());
    whole.setFont(box->font());
    whole.setPalette(box->palette());
    whole.setFrame(box->hasFrame());
    whole.setAlignment(box->alignment());
    whole.setText(box->text());
    whole.setGeometry(0, 0, QFontMetrics(box->font()).horizontalAdvance(box->text()) + 40, box->height());
    whole.show();
    QApplication::processEvents();
    return Pixels(&whole);
}

}  // namespace

TEST_F(EntriesWindowTest, FiguresWiderThanTheirBoxesShowTheirStartWithTheCutMarkAndWholeWithTheFocus)
{
    FillJournal(3);
    project.JournalLines[0].AccountFolio = *Currency::Parse(u"12345.6789");
    project.JournalLines[0].Amount = Currency::FromWhole(500'000'000'000'000);
    const JournalLine stored = project.JournalLines[0];
    auto w = StartWindow();
    ASSERT_TRUE(w);
    const int narrowest = JournalLayout::MinimumWidth / 15;
    w->resize(narrowest, w->height());
    QApplication::processEvents();
    w->ScrollAcc()->SetValue(0);

    const FigureCase cases[] = {
        {"folio", [](TAcount& t) { return t.DebitFolio(0); }, QStringLiteral("12345.6789")},
        {"amount", [](TAcount& t) { return t.DebitAmountText(0); }, QStringLiteral("500000000000000")},
    };
    for (const FigureCase& c : cases) {
        SCOPED_TRACE(c.name);
        QLineEdit* box = c.box(*w);
        ASSERT_EQ(box->text(), c.figure);
        const QFontMetrics metrics(box->font());
        ASSERT_GT(metrics.horizontalAdvance(c.figure), box->contentsRect().width()) << "the box is wide enough";

        // Unfocused: the figure's first digits where the whole figure would start, and the mark.
        auto* figureBox = qobject_cast<FigureBox*>(box);
        ASSERT_TRUE(figureBox);
        const QString shown = figureBox->ShownText();
        EXPECT_TRUE(shown.endsWith(FigureCutMark)) << shown.toStdString();
        EXPECT_TRUE(c.figure.startsWith(shown.chopped(1))) << shown.toStdString();
        ASSERT_GE(shown.size(), 2) << "not even the first digit is shown";
        EXPECT_TRUE(SameColumns(Pixels(box), DrawnWhole(box), metrics.horizontalAdvance(shown.chopped(1))))
            << "the box does not begin with the figure's first digits";

        // Focused: the whole figure, to edit as before.
        Focus(box);
        EXPECT_EQ(box->text(), c.figure);
        EXPECT_EQ(figureBox->ShownText(), c.figure);
        Focus(w->AccNote(1));
        EXPECT_EQ(figureBox->ShownText(), shown);
    }
    // Shown cut, focused and left: nothing stored changed.
    EXPECT_EQ(project.JournalLines[0].AccountFolio, stored.AccountFolio);
    EXPECT_EQ(project.JournalLines[0].Amount, stored.Amount);
    EXPECT_EQ(project.JournalLines[0].EntryId, stored.EntryId);
}
