// The wheel chooses no value the user did not choose, in every window and dialog of the three
// programs: every combo box, spin box and date box a window shows, found by walking the window so
// that a new one cannot be missed, keeps its value and the document its state under a wheel turn
// while it lacks the focus, and takes the turn as before once it has the focus. The journal's
// boxes take no turn at all.
#include "ProgramDialogs.h"
#include "SaveChangesFixture.h"

#include "accounting/dialogs/ConfigAccounts.h"
#include "accounting/dialogs/QXMainsettings.h"
#include "calculator/ui/CalcLoadSave.h"
#include "calculator/ui/EFbutton.h"
#include "calculator/ui/Rolling_Caculator.h"
#include "controls/CalanderForm.h"
#include "controls/Printformer.h"
#include "controls/SuperButton.h"
#include "csveditor/ui/SpreadLoadSave.h"
#include "tests/support/WindowSystemInput.h"

#include <QAbstractSpinBox>
#include <QScrollBar>
#include <QApplication>
#include <QTest>
#include <QTimer>
#include <functional>

namespace {

constexpr int Notch = 120;

QString ValueOf(QWidget* box)
{
    if (auto* combo = qobject_cast<QComboBox*>(box))
        return combo->currentText();
    if (auto* spin = qobject_cast<QAbstractSpinBox*>(box))
        return spin->text();
    if (auto* date = qobject_cast<CalanderForm*>(box))
        return date->Text();
    return {};
}

// A box whose value a wheel turn over it stepped before the rule: the date box never took one.
bool WheelStepsValue(QWidget* box)
{
    if (auto* combo = qobject_cast<QComboBox*>(box))
        return combo->count() > 1;
    return qobject_cast<QAbstractSpinBox*>(box) != nullptr;
}

// The boxes that choose a value which `window` itself shows, enabled.
QList<QWidget*> BoxesOf(QWidget& window)
{
    QList<QWidget*> boxes;
    for (QWidget* w : window.findChildren<QWidget*>()) {
        const bool box = qobject_cast<QComboBox*>(w) || qobject_cast<QAbstractSpinBox*>(w) || qobject_cast<CalanderForm*>(w);
        if (box && w->window() == &window && w->isVisible() && w->isEnabled())
            boxes << w;
    }
    return boxes;
}

// The turn that steps the box's value, down unless it stands on its last choice.
int StepWay(QWidget* box)
{
    const auto* combo = qobject_cast<QComboBox*>(box);
    return combo && combo->currentIndex() == combo->count() - 1 ? Notch : -Notch;
}

void Activate(QWidget& window)
{
    QApplication::processEvents();
    if (QApplication::activeWindow() != &window) {
        QApplication::setActiveWindow(&window);
        QApplication::processEvents();
    }
}

bool HoldsFocus(const QWidget* box)
{
    const QWidget* focus = QApplication::focusWidget();
    return focus && (focus == box || box->isAncestorOf(focus));
}

void Turn(QWidget* box, int angleDelta)
{
    WindowSystemInput::QueueWheel(box, angleDelta);
    WindowSystemInput::Deliver();
}

enum class Boxes { ChooseWithFocus, NeverChoose };

// A turn that would step the box's value; over the journal, whose page it moves, a turn down and
// one back up, so that the box keeps its row.
void TurnOver(QWidget* box, Boxes boxes)
{
    if (boxes == Boxes::NeverChoose) {
        Turn(box, -Notch);
        Turn(box, Notch);
    } else {
        Turn(box, StepWay(box));
    }
}

void GiveFocus(QWidget* box)
{
    Activate(*box->window());
    auto* date = qobject_cast<CalanderForm*>(box);
    (date ? date->DateX() : box)->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
}

void TakeFocus(QWidget* box)
{
    Activate(*box->window());
    if (HoldsFocus(box)) QApplication::focusWidget()->clearFocus();
}

// A box without the focus keeps its value, and the document its state.
void ExpectNoChoiceWithoutFocus(QWidget* box, const std::function<QString()>& document, Boxes boxes)
{
    TakeFocus(box);
    const QString value = ValueOf(box);
    const QString state = document();
    TurnOver(box, boxes);
    EXPECT_EQ(ValueOf(box), value) << "without the focus";
    EXPECT_EQ(document(), state) << "without the focus";
}

// A box with the focus steps its value as it did before the rule, unless it never does.
void ExpectChoiceWithFocus(QWidget* box, const std::function<QString()>& document, Boxes boxes)
{
    GiveFocus(box);
    if (!HoldsFocus(box)) {
        ADD_FAILURE() << "takes no focus";
        return;
    }
    const QString value = ValueOf(box);
    const QString state = document();
    TurnOver(box, boxes);
    if (boxes == Boxes::NeverChoose) {
        EXPECT_EQ(ValueOf(box), value) << "with the focus";
        EXPECT_EQ(document(), state) << "with the focus";
    } else if (WheelStepsValue(box)) {
        EXPECT_NE(ValueOf(box), value) << "with the focus";
    } else {
        EXPECT_EQ(ValueOf(box), value) << "with the focus";
    }
    TakeFocus(box);
}

// The checks for every box of `window` that a pointer can reach; `document` tells the state of
// the program's document. Returns how many boxes were checked.
int ExpectTheWheelChoosesOnlyWithFocus(QWidget& window, const std::function<QString()>& document,
                                       Boxes boxes = Boxes::ChooseWithFocus)
{
    int checked = 0;
    const QList<QWidget*> found = BoxesOf(window);
    for (int i = 0; i < found.size(); ++i) {
        QWidget* box = found[i];
        SCOPED_TRACE(testing::Message() << window.metaObject()->className() << ", box " << i << " ("
                                        << box->metaObject()->className() << " \"" << ValueOf(box).toStdString() << "\")");
        // A box under another widget takes no turn at all.
        const QWidget* hit = WindowSystemInput::WidgetOnTop(box);
        if (hit != box && !box->isAncestorOf(hit)) continue;
        ExpectNoChoiceWithoutFocus(box, document, boxes);
        ExpectChoiceWithFocus(box, document, boxes);
        ++checked;
    }
    return checked;
}

// Runs `check` on the modal dialog of type T that `show` brings up, and closes it after. Any
// other modal window is closed as a failure, so that the test cannot hang on it.
template <typename T>
void WhileShownModal(const std::function<void()>& show, const std::function<void(T&)>& check)
{
    auto driver = WhenModal<T>([&check](T& dialog) {
        check(dialog);
        dialog.close();
        if (dialog.isVisible()) {
            ADD_FAILURE() << "the dialog stayed open";
            dialog.hide();
        }
    });
    QTimer guard;
    QObject::connect(&guard, &QTimer::timeout, [] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal && !qobject_cast<T*>(modal)) {
            ADD_FAILURE() << "unexpected " << modal->metaObject()->className();
            modal->hide();
        }
    });
    guard.start(5);
    show();
    EXPECT_EQ(driver->Runs(), 1) << T::staticMetaObject.className();
}

}  // namespace

class WheelOverBoxes : public SaveChangesFixture {
protected:
    // The journal's lines as the file would hold them, and the mark of unsaved changes.
    QString Journal(const TAcount& journal) const
    {
        QString text = journal.ProjectChanged() ? QStringLiteral("changed;") : QStringLiteral("saved;");
        text += QString::number(project.DateStyleIndex) + u';';
        for (int i = 0; i <= project.LastLine; ++i) {
            const JournalLine& l = project.JournalLines[static_cast<size_t>(i)];
            text += l.EntryId.TrimmedText() + u' ' + QString::number(l.EntryDate) + u' ' + l.AccountFolio.ToPlainText() + u' ' + l.Amount.ToPlainText() + u';';
        }
        return text;
    }
};

// The journal window and every window and dialog it opens.
TEST_F(WheelOverBoxes, CalvornsWindowsAndDialogs)
{
    const QString path = WriteProject(QStringLiteral("books.cvn"), 12);
    auto journal = StartCalvorn(QStringLiteral("\"") + path + u'"');
    ASSERT_TRUE(journal);
    const auto document = [&] { return Journal(*journal); };
    // The date box shows over a selected entry.
    QTest::mouseClick(journal->DateLabel(0), Qt::LeftButton);
    {
        SCOPED_TRACE("journal");
        EXPECT_GT(ExpectTheWheelChoosesOnlyWithFocus(*journal, document, Boxes::NeverChoose), 1);
    }

    // Before the settings window, where what the focused turns choose is the project's.
    WhileShownModal<LoadSave>([&] { journal->LoadDATA(0); }, [&](LoadSave& dialog) {
        EXPECT_GT(ExpectTheWheelChoosesOnlyWithFocus(dialog, document), 0);
    });

    journal->UserOps_Click();
    auto* settingsWindow = journal->findChild<QXMainsettings*>();
    ASSERT_TRUE(settingsWindow);
    EXPECT_GT(ExpectTheWheelChoosesOnlyWithFocus(*settingsWindow, document), 0);

    using Panel = TAcount::Panel;
    for (Panel panel : {Panel::JESelection, Panel::TAcountSelection, Panel::RunningBselect, Panel::Trial_Button,
                        Panel::Income_Button, Panel::Balance_Button, Panel::RA1}) {
        const QWidgetList before = QApplication::topLevelWidgets();
        Activate(*journal);
        QTest::mouseClick(journal->PanelButton(panel), Qt::LeftButton);
        int boxes = 0;
        for (QWidget* window : QApplication::topLevelWidgets())
            if (!before.contains(window) && window->isVisible())
                boxes += ExpectTheWheelChoosesOnlyWithFocus(*window, document);
        EXPECT_GT(boxes, 0) << "panel button " << static_cast<int>(panel);
    }

    WhileShownModal<ConfigAccounts>([&] { journal->EditAccounts_Click(); },
                                    [&](ConfigAccounts& editor) { ExpectTheWheelChoosesOnlyWithFocus(editor, document); });
}

// The print set-up every program shows.
TEST_F(WheelOverBoxes, PrintSetUp)
{
    const std::unique_ptr<Printers> printers = TwoRecorders();
    int16_t copies = 1;
    float scale = 1;
    Printformer dialog(*printers, PrintSetupHandOver{&copies, &scale}, prompt);
    WhileShownModal<Printformer>([&] { dialog.ShowModal(nullptr); }, [&](Printformer& shown) {
        EXPECT_GT(ExpectTheWheelChoosesOnlyWithFocus(shown, [&] { return QStringLiteral("%1 %2").arg(copies).arg(scale); }), 0);

        // The copies are a spin box made of a line and the bar beside it.
        QLineEdit* count = shown.Copying();
        QWidget* bar = shown.VScroll1();
        ASSERT_EQ(WindowSystemInput::WidgetOnTop(bar), bar);
        TakeFocus(count);
        const QString before = count->text();
        Turn(bar, -Notch);
        EXPECT_EQ(count->text(), before) << "without the focus";
        GiveFocus(count);
        Turn(bar, -Notch);
        EXPECT_NE(count->text(), before) << "with the focus";
    });
}

// The calculator's window, its function-button editor and its open/save dialog.
TEST_F(WheelOverBoxes, QuorvelsWindowsAndDialogs)
{
    QuorvelWindow quorvel(prompt);
    Rolling_Caculator& window = quorvel.window;
    MainsVars& vars = quorvel.vars;
    window.show();
    Activate(window);
    const auto tape = [&] { return window.TotalAmount()->text() + u';' + window.windowTitle(); };
    ExpectTheWheelChoosesOnlyWithFocus(window, tape);

    window.Stific(23)->Click();
    EFbutton* editor = window.Editor();
    ASSERT_TRUE(editor && editor->isVisible());
    const auto buttons = [&] { return tape() + u';' + window.Stific(18)->Caption(); };
    EXPECT_GT(ExpectTheWheelChoosesOnlyWithFocus(*editor, buttons), 0);
    editor->close();

    CalcLoadSave dialog(vars, prompt);
    WhileShownModal<CalcLoadSave>([&] { dialog.ShowModal(&window); },
                                  [&](CalcLoadSave& shown) { ExpectTheWheelChoosesOnlyWithFocus(shown, tape); });
}

// The CSV editor's window and its open/save dialog.
TEST_F(WheelOverBoxes, VarnoksWindowsAndDialogs)
{
    auto sheet = StartVarnok();
    ASSERT_TRUE(sheet);
    const auto document = [&] { return sheet->windowTitle(); };
    ExpectTheWheelChoosesOnlyWithFocus(*sheet, document);

    SpreadLoadSave dialog(global, *settings, prompt, QStringLiteral("Varnok"));
    WhileShownModal<SpreadLoadSave>([&] { dialog.ShowModal(sheet.get()); },
                                    [&](SpreadLoadSave& shown) { EXPECT_GT(ExpectTheWheelChoosesOnlyWithFocus(shown, document), 0); });
}
