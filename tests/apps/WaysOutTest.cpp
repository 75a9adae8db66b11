// Every way out of the accounting program's project with a box still being typed in: the typed
// value is in the project before the question is asked, and Yes saves it, whatever form the
// project came from and is saved in.
#include "SaveChangesFixture.h"

#include "accounting/files/BinaryProjectFile.h"
#include "accounting/files/ProjectOpenHost.h"
#include "accounting/files/TextProjectFile.h"
#include "common/DateSerial.h"
#include "controls/CalanderForm.h"
#include "controls/SuperButton.h"
#include "platform/DateStyles.h"
#include "tests/support/WindowSystemInput.h"

#include <QFileInfo>
#include <QList>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <functional>

namespace ways_out_test {

namespace {

enum class From { TextFile, ProjectFile, NewProject };
enum class Way {
    Close,
    WindowManagerClose,
    WindowManagerCloseInTheBack,  // another program's window active
    OpenImage,
    CtrlO,
    PanelNew,
    PanelOpen,
    SessionEnd,
    SessionEndInTheBack,
};
enum class Box { Date, Amount, Note };

const char* Name(From f)
{
    return f == From::TextFile ? "text project" : f == From::ProjectFile ? ".cvn project" : "new project";
}
const char* Name(Way w)
{
    switch (w) {
    case Way::Close: return "close";
    case Way::WindowManagerClose: return "window manager's close (Alt+F4)";
    case Way::WindowManagerCloseInTheBack: return "window manager's close, window in the back";
    case Way::OpenImage: return "Open tool image";
    case Way::CtrlO: return "Ctrl+O";
    case Way::PanelNew: return "panel New Project";
    case Way::PanelOpen: return "panel Open Project";
    case Way::SessionEnd: return "session's end";
    case Way::SessionEndInTheBack: return "session's end, window in the back";
    }
    return "";
}
const char* Name(Box b) { return b == Box::Date ? "date" : b == Box::Amount ? "amount" : "note"; }

const DateSerial TypedDate = *DateSerials::FromDate(QDate(2018, 4, 9));
const Currency TypedAmount = Currency::FromWhole(321);
const QString TypedNote = QStringLiteral("Typed at the way out");

// Indexes in the dialog's type list.
constexpr int SaveAsProject = 0;
constexpr int SaveAsCsv = 1;
constexpr int SaveAsText = 2;
constexpr int SaveAsLegacy = 3;
constexpr int OpenProject = 0;
constexpr int OpenText = 1;

// Answers each showing of the program's open/save dialog in turn: a name of the type at
// `type`, or Cancel for an empty name.
class FileDialogAnswers {
public:
    struct Answer {
        int type;
        QString name;
    };
    explicit FileDialogAnswers(QList<Answer> answers) : answers_(std::move(answers))
    {
        QObject::connect(&timer_, &QTimer::timeout, [this] { AnswerShownDialog(); });
        timer_.start(5);
    }
    QStringList captions;  // of each dialog shown, in order

private:
    void AnswerShownDialog()
    {
        auto* dialog = qobject_cast<LoadSave*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible() || QThread::currentThread()->loopLevel() == 0)
            return;
        captions << dialog->windowTitle();
        const Answer answer = answers_.isEmpty() ? Answer{0, {}} : answers_.takeFirst();
        if (answer.name.isEmpty()) {
            dialog->Command1_Click(2);
            return;
        }
        dialog->Combo1()->setCurrentIndex(answer.type);
        dialog->Combo1_Click();
        dialog->txtSearchSpec()->setText(answer.name);
        dialog->Command1_Click(1);
    }

    QList<Answer> answers_;
    QTimer timer_;
};

// A session that lets the program ask.
SaveChangesQuestion::SessionEnd AskingSession()
{
    return {[] { return true; }, [] {}, [] {}};
}

}  // namespace

class WaysOut : public SaveChangesFixture {
protected:
    void CopyFixture(const QString& fixture, const QString& name)
    {
        QFile::remove(Path(name));
        ASSERT_TRUE(QFile::copy(QStringLiteral(SUITE_FIXTURES "/project/") + fixture, Path(name)));
        QFile(Path(name)).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }

    // The window on the project as the user would have it, active, nothing asked yet.
    std::unique_ptr<TAcount> StartFrom(From from)
    {
        CopyFixture(QStringLiteral("small.cvn"), QStringLiteral("small.cvn"));
        CopyFixture(QStringLiteral("small.txt"), QStringLiteral("small.txt"));
        CopyFixture(QStringLiteral("small.cvn"), QStringLiteral("other.cvn"));
        for (const char* saved : {"saved.cvn", "saved.txt"})
            QFile::remove(Path(QString::fromLatin1(saved)));
        auto w = StartCalvorn(from == From::ProjectFile ? Path(QStringLiteral("small.cvn")) : QString());
        if (!w)
            return nullptr;
        if (from == From::TextFile) {
            FileDialogAnswers open({{OpenText, QStringLiteral("small")}});
            w->LoadDATA(0);
        }
        w->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(w.get()));
        prompt.Clear();
        return w;
    }

    static int FirstRowShowing(const TAcount& w, const std::function<QWidget*(int)>& box)
    {
        for (int r = 0; r < w.RowCount(); ++r)
            if (box(r)->isVisible())
                return r;
        return -1;
    }

    // Types the box's value without leaving the box; the journal line it went to (or goes to
    // when the box is left).
    int32_t TypeInto(TAcount& w, Box box)
    {
        QLineEdit* edit = nullptr;
        if (box == Box::Date) {
            const int r = FirstRowShowing(w, [&w](int row) { return w.DateLabel(row); });
            EXPECT_GE(r, 0);
            QTest::mouseClick(w.DateLabel(r), Qt::LeftButton);
            edit = w.Datetext()->DateX();
        } else {
            const auto rowBox = [&w, box](int row) { return box == Box::Amount ? w.DebitAmountText(row) : w.AccNote(row); };
            const int r = FirstRowShowing(w, rowBox);
            EXPECT_GE(r, 0);
            edit = rowBox(r);
            QTest::mouseClick(edit, Qt::LeftButton);
        }
        EXPECT_TRUE(edit->hasFocus());
        edit->selectAll();
        QTest::keyClicks(edit, box == Box::Date     ? FormatDateByStyle(TypedDate, project.DateStyleIndex, locale)
                               : box == Box::Amount ? QStringLiteral("321")
                                                    : TypedNote);
        EXPECT_TRUE(edit->hasFocus());
        return box == Box::Note ? project.EntryLastLine : project.SelectedLine;
    }

    // True when the way out went on: the program ended, or the other project took the place.
    bool TakeWayOut(TAcount& w, Way way, const int32_t typedLine, Box box)
    {
        const int ended = exit.requests;
        // The focus leaves no box of a window that is not active: nothing on the way out may
        // rest on the focus moving.
        QWidget otherProgram;
        if (way == Way::WindowManagerCloseInTheBack || way == Way::SessionEndInTheBack) {
            otherProgram.show();
            otherProgram.activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(&otherProgram));
        }
        switch (way) {
        case Way::Close:
            w.close();
            return exit.requests > ended;
        case Way::WindowManagerClose:
        case Way::WindowManagerCloseInTheBack:
            WindowSystemInput::QueueClose(&w);
            WindowSystemInput::Deliver();
            return exit.requests > ended;
        case Way::OpenImage:
            QTest::mousePress(w.CalcButton(5), Qt::LeftButton, {}, {5, 5});
            QTest::mouseRelease(w.CalcButton(5), Qt::LeftButton, {}, {5, 5});
            return project.ProjectPath.endsWith(QStringLiteral("other.cvn"));
        case Way::CtrlO:
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_O, Qt::ControlModifier);
            // The key's command may wait for the key to come up.
            EXPECT_TRUE(QTest::qWaitFor([this] { return !prompt.Messages().isEmpty(); }, 60000));
            return project.ProjectPath.endsWith(QStringLiteral("other.cvn"));
        case Way::PanelNew:
        case Way::PanelOpen: {
            QTest::mousePress(w.CalcButton(7), Qt::LeftButton, {}, {5, 5});
            QTest::mouseRelease(w.CalcButton(7), Qt::LeftButton, {}, {5, 5});
            EXPECT_TRUE(w.NewEMain()->isVisible());
            if (way == Way::PanelNew) {
                QTest::mouseClick(w.ProjectPanelButton(TAcount::ProjectButton::NewJEntries), Qt::LeftButton);
                return project.LastLine == 1 && project.ProjectPath.isEmpty() && !HoldsTyped(project, typedLine, box);
            }
            SuperButton* open = w.ProjectPanelButton(TAcount::ProjectButton::OpenPrject);
            QTest::mousePress(open, Qt::LeftButton);
            QTest::mouseRelease(open, Qt::LeftButton);
            return project.ProjectPath.endsWith(QStringLiteral("other.cvn"));
        }
        case Way::SessionEnd:
        case Way::SessionEndInTheBack:
            return w.SessionEnding(AskingSession());
        }
        return false;
    }

    static bool HoldsTyped(const Project& p, int32_t line, Box box)
    {
        if (line < 0 || line > p.LastLine)
            return false;
        const JournalLine& l = p.JournalLines[static_cast<size_t>(line)];
        switch (box) {
        case Box::Date: return l.EntryDate == TypedDate;
        case Box::Amount: return l.Amount == TypedAmount;
        case Box::Note: return l.Notes.startsWith(TypedNote);
        }
        return false;
    }

    // The project as the file holds it.
    Project ReadBack(const QString& path)
    {
        Project read;
        if (!QFileInfo::exists(path)) {
            ADD_FAILURE() << "not written: " << path.toStdString();
            return read;
        }
        ProgramState readState;
        ApplyStartupDefaults(read, readState, *settings);
        read.NewStart();
        QuietProjectHost host;
        ProgressCounters counters;
        ProgressHook progress(counters);
        const ProjectReadOutcome outcome = path.endsWith(QStringLiteral(".txt"))
                                               ? ReadTextProject(path, read, locale, host, progress)
                                               : ReadBinaryProject(path, read, host, progress);
        EXPECT_EQ(outcome, ProjectReadOutcome::Read) << path.toStdString();
        return read;
    }
};

// A value typed and not yet stored is asked about at every way out, and Yes writes it: into the
// project's own file, or through Save As for a project without one (a text project saved as
// text again, a new one as a project file).
class EveryWayOut : public WaysOut, public ::testing::WithParamInterface<From> {};

TEST_P(EveryWayOut, AsksAboutTheBoxBeingTypedInAndYesSavesWhatItShows)
{
    const From from = GetParam();
    for (Way way : {Way::Close, Way::WindowManagerClose, Way::WindowManagerCloseInTheBack, Way::OpenImage, Way::CtrlO,
                    Way::PanelNew, Way::PanelOpen, Way::SessionEnd, Way::SessionEndInTheBack})
        for (Box box : {Box::Date, Box::Amount, Box::Note}) {
            if (way == Way::CtrlO && box != Box::Note)
                continue;  // Ctrl+O is a key of the ID, account name and note boxes only
            SCOPED_TRACE(std::string(Name(from)) + ", " + Name(way) + ", " + Name(box));
            auto w = StartFrom(from);
            ASSERT_TRUE(w);
            const int32_t line = TypeInto(*w, box);

            QList<FileDialogAnswers::Answer> answers;
            QString saved = Path(QStringLiteral("small.cvn"));
            if (from == From::TextFile) {
                saved = Path(QStringLiteral("saved.txt"));
                answers << FileDialogAnswers::Answer{SaveAsText, QStringLiteral("saved")};
            } else if (from == From::NewProject) {
                saved = Path(QStringLiteral("saved.cvn"));
                answers << FileDialogAnswers::Answer{SaveAsProject, QStringLiteral("saved")};
            }
            answers << FileDialogAnswers::Answer{OpenProject, QStringLiteral("other")};
            FileDialogAnswers dialogs(answers);
            prompt.QueueAnswer(MessageAnswer::Yes);

            EXPECT_TRUE(TakeWayOut(*w, way, line, box));
            const QString name = from == From::ProjectFile ? QStringLiteral("small.cvn") : QStringLiteral("Untitled");
            EXPECT_EQ(prompt.MessageTexts(), QStringList{QStringLiteral("Save changes to %1?").arg(name)});
            EXPECT_TRUE(HoldsTyped(ReadBack(saved), line, box)) << "line " << line;
            prompt.Clear();
        }
}

INSTANTIATE_TEST_SUITE_P(FromEachKindOfProject, EveryWayOut,
                         ::testing::Values(From::TextFile, From::ProjectFile, From::NewProject),
                         [](const ::testing::TestParamInfo<From>& info) {
                             return info.param == From::TextFile      ? "TextProject"
                                    : info.param == From::ProjectFile ? "ProjectFile"
                                                                      : "NewProject";
                         });

// Yes, then Save As a text file: once the file is written the program ends; a Save As
// cancelled, or one that fails, keeps the program and the mark.
TEST_F(WaysOut, YesThenSaveAsTextEndsTheProgramAndACancelledOrFailedSaveKeepsIt)
{
    struct Case {
        const char* name;
        QString saveAs;  // empty: Cancel
        bool ends;
    };
    const Case cases[] = {
        {"saved as text", QStringLiteral("kept"), true},
        {"Save As cancelled", QString(), false},
        {"no such folder", QStringLiteral("missing/kept"), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(Path(QStringLiteral("kept.txt")));
        auto w = StartFrom(From::TextFile);
        ASSERT_TRUE(w);
        const int32_t line = TypeInto(*w, Box::Note);
        FileDialogAnswers dialogs({{SaveAsText, c.saveAs}});
        prompt.QueueAnswer(MessageAnswer::Yes);
        const int ended = exit.requests;
        w->close();
        EXPECT_EQ(dialogs.captions, QStringList{QStringLiteral("Save As...")});
        EXPECT_EQ(prompt.MessageTexts().value(0), QStringLiteral("Save changes to Untitled?"));
        EXPECT_EQ(exit.requests > ended, c.ends);
        EXPECT_EQ(w->windowTitle().startsWith(QStringLiteral("Calvorn V9.41 : *")), !c.ends);
        EXPECT_TRUE(HoldsTyped(project, line, Box::Note));
        if (c.ends)
            EXPECT_TRUE(HoldsTyped(ReadBack(Path(QStringLiteral("kept.txt"))), line, Box::Note));
        else
            EXPECT_FALSE(QFileInfo::exists(Path(QStringLiteral("kept.txt"))));
        prompt.Clear();
    }
}

// Yes, then Save As: a project file or a text project, which the program opens again, ends the
// way out; the CSV or legacy export is written, but the way out stops there with a word, and
// the project keeps its changes and its mark for a save that keeps them.
TEST_F(WaysOut, OnlyAFormTheProgramOpensAgainEndsTheWayOut)
{
    struct Case {
        const char* name;
        int type;
        QStringList files;
        bool goesOn;
    };
    const Case cases[] = {
        {"project file", SaveAsProject, {"kept.cvn"}, true},
        {"text project", SaveAsText, {"kept.txt"}, true},
        {"CSV export", SaveAsCsv, {"kept.csv"}, false},
        {"legacy export", SaveAsLegacy, {"kept.QXA", "kept.ENT"}, false},
    };
    for (Way way : {Way::Close, Way::OpenImage, Way::PanelNew, Way::SessionEnd})
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(Name(way)) + ", " + c.name);
            for (const char* file : {"kept.cvn", "kept.txt", "kept.csv", "kept.QXA", "kept.ENT"})
                QFile::remove(Path(QString::fromLatin1(file)));
            auto w = StartFrom(From::NewProject);
            ASSERT_TRUE(w);
            const int32_t line = TypeInto(*w, Box::Note);
            FileDialogAnswers dialogs({{c.type, QStringLiteral("kept")}, {OpenProject, QStringLiteral("other")}});
            prompt.QueueAnswer(MessageAnswer::Yes);

            EXPECT_EQ(TakeWayOut(*w, way, line, Box::Note), c.goesOn);
            for (const QString& file : c.files)
                EXPECT_TRUE(QFileInfo::exists(Path(file))) << file.toStdString();
            const QStringList messages = prompt.MessageTexts();
            EXPECT_EQ(messages.value(0), QStringLiteral("Save changes to Untitled?"));
            if (c.goesOn) {
                EXPECT_EQ(messages.size(), qsizetype{1});
                EXPECT_TRUE(HoldsTyped(ReadBack(Path(c.files.first())), line, Box::Note));
            } else {
                EXPECT_EQ(messages.size(), qsizetype{2});
                EXPECT_TRUE(messages.value(1).startsWith(c.files.first() + QStringLiteral(
                                " was written, but the project itself was not saved")))
                    << messages.value(1).toStdString();
                EXPECT_TRUE(HoldsTyped(project, line, Box::Note));
                EXPECT_TRUE(w->windowTitle().startsWith(QStringLiteral("Calvorn V9.41 : *")));
                EXPECT_TRUE(Bytes(Path(c.files.last())).contains(TypedNote.toLatin1()));  // the entries
            }
            prompt.Clear();
        }
}

// Yes, then Save As text, on the way to another project: the text file holds the edit and the
// other project opens, with nothing asked a second time.
TEST_F(WaysOut, YesThenSaveAsTextLetsTheOpenGoOn)
{
    auto w = StartFrom(From::TextFile);
    ASSERT_TRUE(w);
    const int32_t line = TypeInto(*w, Box::Amount);
    FileDialogAnswers dialogs({{SaveAsText, QStringLiteral("saved")}, {OpenProject, QStringLiteral("other")}});
    prompt.QueueAnswer(MessageAnswer::Yes);
    w->LoadDATA(0);
    EXPECT_EQ(dialogs.captions, (QStringList{QStringLiteral("Save As..."), QStringLiteral("Open Project...")}));
    EXPECT_EQ(prompt.Messages().size(), qsizetype{1});
    EXPECT_TRUE(project.ProjectPath.endsWith(QStringLiteral("other.cvn")));
    EXPECT_FALSE(w->windowTitle().startsWith(QStringLiteral("Calvorn V9.41 : *")));
    EXPECT_TRUE(HoldsTyped(ReadBack(Path(QStringLiteral("saved.txt"))), line, Box::Amount));
}

// Cancel keeps the user where they were typing, the value already in the project; a way out
// that goes on to another project leaves no date box behind to date it with the old typing.
TEST_F(WaysOut, CancelKeepsTheBoxBeingTypedInAndTheNextProjectTakesNothingOfIt)
{
    auto w = StartFrom(From::ProjectFile);
    ASSERT_TRUE(w);
    const int32_t line = TypeInto(*w, Box::Date);
    QLineEdit* date = w->Datetext()->DateX();
    const QString typed = date->text();

    prompt.QueueAnswer(MessageAnswer::Cancel);
    w->close();
    EXPECT_EQ(prompt.Messages().size(), qsizetype{1});
    EXPECT_TRUE(w->Datetext()->isVisible());
    EXPECT_TRUE(date->hasFocus());
    EXPECT_EQ(date->text(), typed);
    EXPECT_TRUE(HoldsTyped(project, line, Box::Date));
    EXPECT_TRUE(w->windowTitle().startsWith(QStringLiteral("Calvorn V9.41 : *")));

    prompt.QueueAnswer(MessageAnswer::No);
    {
        FileDialogAnswers open({{OpenProject, QStringLiteral("other")}});
        w->LoadDATA(0);
    }
    ASSERT_TRUE(project.ProjectPath.endsWith(QStringLiteral("other.cvn")));
    EXPECT_FALSE(w->Datetext()->isVisible());
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    w->Text1(1)->setFocus();
    QCoreApplication::processEvents();
    for (int32_t l = 0; l <= project.LastLine; ++l)
        EXPECT_FALSE(HoldsTyped(project, l, Box::Date)) << "line " << l;
    EXPECT_FALSE(w->windowTitle().startsWith(QStringLiteral("Calvorn V9.41 : *")));
}

}  // namespace ways_out_test
