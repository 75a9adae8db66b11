// Keys held down in the journal window as the window system repeats them, mostly unmarked: a
// command acts once however long its key is held, whichever box the repeats reach, while the
// keys that move or type keep repeating.
#include "EntriesWindowFixture.h"
#include "accounting/files/ProjectMatchesFile.h"
#include "accounting/ledgers/windows/GeneralJournal.h"
#include "controls/LoadSave.h"
#include "tests/support/HeldKey.h"
#include "tests/support/ShownWindows.h"
#include <QFile>
#include <QTimer>
#include <functional>
#include <optional>

namespace {

// Cancels every open dialog shown, as soon as its own event loop runs, and counts them.
struct OpenDialogsCancelled {
    int shown = 0;
    QTimer timer;
    OpenDialogsCancelled()
    {
        QObject::connect(&timer, &QTimer::timeout, [this] {
            auto* dialog = qobject_cast<LoadSave*>(QApplication::activeModalWidget());
            if (!dialog || !dialog->isVisible() || QThread::currentThread()->loopLevel() == 0)
                return;
            ++shown;
            dialog->Command1_Click(2);
        });
        timer.start(5);
    }
};

// What a key acts on, read before and after each of its steps; `between` runs before each step
// (puts back a marker the last step may have replaced).
struct Watched {
    std::function<QByteArray()> look;
    std::function<void()> between = [] {};
};

// How many of a held key's steps (its press, each repeat, its release) changed what is watched.
// `refocus` gives the box the focus back before each step: what a command opened or moved to
// would otherwise take the repeats.
int ActingSteps(int key, Qt::KeyboardModifiers modifiers, int repeats, const Watched& watched,
                const std::function<void()>& refocus)
{
    int acts = 0;
    std::optional<HeldKey> held;
    const auto step = [&](const std::function<void()>& act) {
        refocus();
        watched.between();
        const QByteArray before = watched.look();
        act();
        QApplication::processEvents();
        acts += watched.look() != before ? 1 : 0;
    };
    step([&] { held.emplace(key, modifiers); });
    for (int i = 0; i < repeats; ++i)
        step([&] { held->Repeat(1); });
    step([&] { held->Release(); });
    return acts;
}

QByteArray Number(qsizetype n) { return QByteArray::number(static_cast<qlonglong>(n)); }

}  // namespace

TEST_F(EntriesWindowTest, AHeldKeyActsOnceWhereItCommandsAndRepeatsWhereItMovesOrTypes)
{
    constexpr int Repeats = 4;
    const QString path = dir.filePath("books.cvn");
    const QByteArray marker("not saved since");
    const auto fileBytes = [path] {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    const auto putMarker = [path, marker] {
        QFile file(path);
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            file.write(marker);
    };
    OpenDialogsCancelled openDialogs;
    WindowsShown<GeneralJournal> listingsShown;
    std::unique_ptr<TAcount> w;
    const Watched entries{[this] { return Number(project.LastLine); }};
    const Watched saves{fileBytes, putMarker};
    const Watched opens{[&openDialogs] { return Number(openDialogs.shown); }};
    const Watched listings{[&listingsShown] { return Number(listingsShown.count); }};
    // Each step starts from the first page, which the entry sought is not on.
    const Watched goTo{[&w] { return Number(w->ScrollAcc()->Value()); }, [&w] { w->ScrollAcc()->SetValue(0); }};
    const Watched scroll{[&w] { return Number(w->ScrollAcc()->Value()); }};
    const Watched amount{[&w] { return w->DebitAmountText(0)->text().toUtf8(); }};
    const struct {
        const char* name;
        std::function<QWidget*(TAcount&)> box;
        int key;
        Qt::KeyboardModifiers modifiers;
        const Watched& watched;
        int acts;
    } cases[] = {
        {"Ctrl+D in an ID", [](TAcount& t) { return t.JournalID(0); }, Qt::Key_D, Qt::ControlModifier, entries, 1},
        {"Ctrl+D in an account name", [](TAcount& t) { return t.DebitAccName(0); }, Qt::Key_D, Qt::ControlModifier,
         entries, 1},
        {"Ctrl+D in a note", [](TAcount& t) { return t.AccNote(1); }, Qt::Key_D, Qt::ControlModifier, entries, 1},
        {"Ctrl+S in a note", [](TAcount& t) { return t.AccNote(1); }, Qt::Key_S, Qt::ControlModifier, saves, 1},
        {"Ctrl+O in an ID", [](TAcount& t) { return t.JournalID(0); }, Qt::Key_O, Qt::ControlModifier, opens, 1},
        {"Return in the notes search", [](TAcount& t) { return t.Text1(0); }, Qt::Key_Return, Qt::NoModifier,
         listings, 1},
        {"Return in the ID search", [](TAcount& t) { return t.Text1(1); }, Qt::Key_Return, Qt::NoModifier, goTo, 1},
        // The first Down takes the focus to the scroll bar and steps, as its own Down then does
        // each time.
        {"Down in an amount", [](TAcount& t) { return t.DebitAmountText(0); }, Qt::Key_Down, Qt::NoModifier, scroll,
         Repeats + 1},
        {"a figure in an amount", [](TAcount& t) { return t.DebitAmountText(0); }, Qt::Key_7, Qt::NoModifier, amount,
         Repeats + 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FillJournal(10);
        // The file holds the project, so that leaving it for another asks nothing.
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(ProjectBytes(project));
        file.close();
        project.ProjectPath = path;
        w = StartWindow();
        ASSERT_TRUE(w);
        w->ScrollAcc()->SetValue(0);
        w->Text1(0)->setText(QStringLiteral("note"));
        w->Text1(1)->setText(QStringLiteral("E8"));
        QWidget* box = c.box(*w);
        Focus(box);
        // A command's repeats reach its box; a moving key's go where the key moved the focus.
        const bool command = c.acts == 1;
        EXPECT_EQ(ActingSteps(c.key, c.modifiers, Repeats, c.watched, [box, command] {
                      if (command)
                          Focus(box);
                  }),
                  c.acts);
        if (w->SearchJournal)
            w->SearchJournal->close();
        w.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// Ctrl+D held in one entry's note while the note of the entry above it is clicked: the repeats
// reach the clicked note, and still delete nothing more.
TEST_F(EntriesWindowTest, AHeldDeleteDeletesOnlyItsEntryWhenAnotherIsClickedMeanwhile)
{
    FillJournal(4);
    auto w = StartWindow();
    ASSERT_TRUE(w);
    w->ScrollAcc()->SetValue(0);
    Focus(w->AccNote(3));  // E1's; E0's is in row 1
    {
        HeldKey held(Qt::Key_D, Qt::ControlModifier);
        held.Repeat(3);
        WindowSystemInput::QueueClick(w->AccNote(1));
        QApplication::processEvents();
        ASSERT_TRUE(w->AccNote(1)->hasFocus());
        held.Repeat(6);
    }
    QApplication::processEvents();
    ASSERT_EQ(project.LastLine, 5);
    const char* left[] = {"E0", "E2", "E3"};
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(Line(2 * k).EntryId.TrimmedText(), QString::fromLatin1(left[k]));
}
