// Escape cancels every dialog of the three programs, as its Cancel button does, whichever of its
// boxes has the focus: the settings, print set-up and open dialogs stayed open on Escape, and the
// letters typed next went into the dialog's name box. Each dialog is brought up as the user
// brings it up; the boxes that take the focus are found by walking it, so that a new box cannot
// be missed.
#include "ProgramDialogs.h"
#include "SaveChangesFixture.h"

#include "calculator/ui/CalcLoadSave.h"
#include "calculator/ui/EFbutton.h"
#include "calculator/ui/Rolling_Caculator.h"
#include "controls/Printformer.h"
#include "controls/SuperButton.h"
#include "csveditor/ui/SpreadLoadSave.h"
#include "tests/support/WindowSystemInput.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QSet>
#include <QTest>
#include <QTimer>
#include <functional>

namespace {

// A dialog and how the user brings it up; `cancelled` tells that what it hands over is what its
// Cancel hands over.
struct Dialog {
    const char* name;
    std::function<void()> open;
    std::function<bool()> cancelled = [] { return true; };
};

// The dialog that came up: the one dialog shown that was not shown before (a dialog may be kept
// hidden between uses).
QDialog* NewDialog(const QWidgetList& shownBefore)
{
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* dialog = qobject_cast<QDialog*>(window); dialog && dialog->isVisible() && !shownBefore.contains(window))
            return dialog;
    return nullptr;
}

QWidgetList ShownWindows()
{
    QWidgetList shown;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible())
            shown << window;
    return shown;
}

// The boxes of `dialog` that the keyboard reaches, one of each kind: Escape is the dialog's
// whatever kind of box has the focus.
QList<QWidget*> FocusBoxes(QDialog& dialog)
{
    QList<QWidget*> boxes;
    QSet<QByteArray> kinds;
    for (QWidget* w : dialog.findChildren<QWidget*>()) {
        const bool takesFocus = w->window() == &dialog && w->isVisible() && w->isEnabled() &&
                                (w->focusPolicy() & Qt::TabFocus) && !w->focusProxy();
        if (takesFocus && !kinds.contains(w->metaObject()->className())) {
            kinds.insert(w->metaObject()->className());
            boxes << w;
        }
    }
    return boxes;
}

// Brings the dialog up, modal or not, and runs `act` on it; a dialog left up is hidden after.
void WhileUp(const Dialog& d, const std::function<void(QDialog&)>& act)
{
    const QWidgetList before = ShownWindows();
    bool acted = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QDialog* dialog = NewDialog(before);
        if (!dialog || acted)
            return;
        acted = true;
        poll.stop();
        const QPointer<QDialog> shown = dialog;
        act(*dialog);
        if (shown && shown->isVisible())
            shown->hide();
    });
    poll.start(5);
    d.open();
    EXPECT_TRUE(QTest::qWaitFor([&] { return acted; }, 10000)) << "the dialog did not come up";
}

// Escape pressed and let go as the window system delivers it, to the window that has the focus.
void PressEscape(QDialog& dialog)
{
    QWindow* window = dialog.windowHandle();
    const QString escape(QChar(0x1b));
    WindowSystemInput::QueueKeyEvent(window, WindowSystemInput::NextKeyTime(), QEvent::KeyPress, Qt::Key_Escape, {}, escape);
    WindowSystemInput::QueueKeyEvent(window, WindowSystemInput::NextKeyTime(), QEvent::KeyRelease, Qt::Key_Escape, {}, escape);
    WindowSystemInput::Deliver();
}

void ExpectEscapeCancels(const Dialog& d)
{
    SCOPED_TRACE(d.name);
    int boxCount = 0;
    WhileUp(d, [&](QDialog& dialog) { boxCount = FocusBoxes(dialog).size(); });
    EXPECT_GT(boxCount, 0);
    for (int i = 0; i < boxCount; ++i) {
        WhileUp(d, [&](QDialog& dialog) {
            const QList<QWidget*> boxes = FocusBoxes(dialog);
            if (i >= boxes.size())
                return;
            QWidget* box = boxes[i];
            SCOPED_TRACE(testing::Message() << "focus on " << box->metaObject()->className() << " \""
                                            << box->objectName().toStdString() << "\" (" << i << ")");
            QApplication::setActiveWindow(&dialog);
            box->setFocus(Qt::OtherFocusReason);
            QApplication::processEvents();
            const QPointer<QDialog> shown = &dialog;
            PressEscape(dialog);
            EXPECT_FALSE(shown && shown->isVisible()) << "Escape left it open";
            EXPECT_TRUE(d.cancelled()) << "Escape did not cancel it";
        });
    }
}

}  // namespace

class EscapeCancelsDialogs : public SaveChangesFixture {};

TEST_F(EscapeCancelsDialogs, Calvorns)
{
    const QString path = WriteProject(QStringLiteral("books.cvn"), 3);
    auto journal = StartCalvorn(QStringLiteral("\"") + path + u'"');
    ASSERT_TRUE(journal);
    const auto nameHandedOver = [&] { return state.ChosenFileName.isEmpty(); };
    ExpectEscapeCancels({"Open Project", [&] {
                             state.ChosenFileName = QStringLiteral("left over.cvn");
                             journal->LoadDATA(0);
                         },
                         nameHandedOver});
    ExpectEscapeCancels({"Settings", [&] { journal->UserOps_Click(); }});
    ExpectEscapeCancels({"the chart of accounts", [&] { journal->EditAccounts_Click(); }});
}

// The print set-up the three programs share.
TEST_F(EscapeCancelsDialogs, PrintPages)
{
    const std::unique_ptr<Printers> printers = TwoRecorders();
    int16_t copies = 1;
    float scale = 1;
    Printformer dialog(*printers, PrintSetupHandOver{&copies, &scale}, prompt);
    ExpectEscapeCancels({"Print Page(s)", [&] {
                             copies = 1;
                             dialog.ShowModal(nullptr);
                         },
                         [&] { return copies == 0; }});
}

TEST_F(EscapeCancelsDialogs, Quorvels)
{
    QuorvelWindow quorvel(prompt);
    Rolling_Caculator& window = quorvel.window;
    window.show();
    QApplication::setActiveWindow(&window);
    ExpectEscapeCancels({"the function-button editor", [&] { window.Stific(23)->Click(); }});
    CalcLoadSave dialog(quorvel.vars, prompt);
    ExpectEscapeCancels({"Open or Save a tape", [&] { dialog.ShowModal(&window); }});
}

TEST_F(EscapeCancelsDialogs, Varnoks)
{
    auto sheet = StartVarnok();
    ASSERT_TRUE(sheet);
    SpreadLoadSave dialog(global, *settings, prompt, QStringLiteral("Varnok"));
    ExpectEscapeCancels({"Save Project As...", [&] { dialog.ShowModal(sheet.get()); }});
}
