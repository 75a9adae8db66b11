// Every widget of the grid's window that a click reaches, shown now or later (the find panel,
// the editors opened over a cell or a title), is of a kind the keeper of the current cell
// knows, without anyone listing it: the grid and its editors show the place, the find panel's
// boxes take their own typing, and the tool buttons, pictures and bars are tools.
#include "SheetFixture.h"
#include "controls/QelVerticalScroll.h"
#include "csveditor/ui/mySpread.h"
#include "tests/support/WidgetKinds.h"

#include <QLineEdit>
#include <QTest>

TEST_F(SheetFixture, EveryWidgetOfTheGridsWindowAClickReachesIsOfAKind) {
    SheetServices services{settings, prompt, global};
    services.printers = &printers;
    services.fileDialog = &dialog;
    mySpread window(std::move(services), QString());
    window.resize(900, 500);
    window.show();
    EXPECT_EQ(WidgetKinds::OfNoKind(window), QStringList());
    cSheet& grid = *window.cSheet1();
    for (const QWidget* place : {static_cast<const QWidget*>(&grid), static_cast<const QWidget*>(grid.EditGrid()),
                                 static_cast<const QWidget*>(grid.RowTextEdit()),
                                 static_cast<const QWidget*>(grid.ColTextEdit())})
        EXPECT_EQ(PlaceKeeper::KindOf(*place), PlaceKeeper::Kind::Place) << WidgetKinds::Describe(*place).toStdString();
    EXPECT_EQ(PlaceKeeper::KindOf(*grid.VScrollTable()), PlaceKeeper::Kind::Tool);
    EXPECT_GT(WidgetKinds::CountOf(window, PlaceKeeper::Kind::OwnBox), 0) << "the find panel's boxes";
}
