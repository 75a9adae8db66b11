// Whichever way a project arrives, a click into any box of a row edits the entry that row shows,
// and after a paste or a move of the page the focus is in a shown box whose keys reach the file.
#include "EntriesWindowFixture.h"
#include "accounting/files/ProjectOpenHost.h"
#include "accounting/files/TextProjectFile.h"
#include "controls/LoadSave.h"
#include "tests/controls/opensave/ModalDriver.h"
#include "tests/support/KeyRollover.h"
#include "tests/support/WindowSystemInput.h"
#include <QDir>
#include <QFile>
#include <functional>

namespace edits_land_where_shown_test {

namespace {

enum class Arrival { CommandLine, OpenImage, CtrlO, ProjectPanel, TextProject, NewProject };

struct ArrivalCase {
    const char* name;
    Arrival way;
    const char* label;  // the case's name among the tests
};

const ArrivalCase Arrivals[] = {
    {"command line", Arrival::CommandLine, "CommandLine"},
    {"Open tool image", Arrival::OpenImage, "OpenImage"},
    {"Ctrl+O", Arrival::CtrlO, "CtrlO"},
    {"project panel", Arrival::ProjectPanel, "ProjectPanel"},
    {"text project", Arrival::TextProject, "TextProject"},
    {"New Project", Arrival::NewProject, "NewProject"},
};

// Names the case in the test's name and failure reports.
void PrintTo(const ArrivalCase& c, std::ostream* os) { *os << c.name; }

enum class Box { Id, DateLabel, Folio, AccountName, Amount, Note, Reconcile };

const std::pair<const char*, Box> Boxes[] = {
    {"entry ID", Box::Id},    {"date label", Box::DateLabel}, {"account number", Box::Folio},
    {"account name", Box::AccountName}, {"amount", Box::Amount}, {"note", Box::Note},
    {"reconcile mark", Box::Reconcile},
};

// The name typed into the open or save dialog, with the type list's item, and its OK.
std::unique_ptr<ModalDriver<LoadSave>> DialogAnswers(const QString& name, int typeItem = 0)
{
    return WhenModal<LoadSave>([name, typeItem](LoadSave& d) {
        d.txtSearchSpec()->setText(name);
        d.Combo1()->setCurrentIndex(typeItem);
        d.Command1_Click(1);
    });
}

bool Shown(const QWidget* box) { return box->isVisibleTo(box->parentWidget()); }

void ClickAndTypeOver(QLineEdit* box, const QString& text)
{
    QTest::mouseClick(box, Qt::LeftButton);
    box->selectAll();
    QTest::keyClicks(box, text);
}

}  // namespace

class EditsLandWhereShown : public EntriesWindowTest {
protected:
    void SetUp() override
    {
        EntriesWindowTest::SetUp();
        previousFolder_ = QDir::currentPath();
        QDir::setCurrent(dir.path());
        for (const char* name : {"small.cvn", "small.txt"}) {
            QFile::remove(dir.filePath(name));
            ASSERT_TRUE(QFile::copy(QStringLiteral(SUITE_FIXTURES "/project/") + name, dir.filePath(name)));
        }
    }
    void TearDown() override
    {
        for (QWidget* other : QApplication::topLevelWidgets())
            if (other->isVisible()) other->close();
        QDir::setCurrent(previousFolder_);
        EntriesWindowTest::TearDown();
    }

    std::unique_ptr<TAcount> StartWindowOn(const QString& commandLine)
    {
        JournalServices services = Services({800, 600}, commandLine);
        services.clipboard = &clipboard;
        auto window = std::make_unique<TAcount>(services);
        if (!window->Load()) return nullptr;
        window->CompleteStartup();
        window->show();
        BackToJournal(*window);
        return window;
    }

    // The window with the project arrived by `way`, from the start-up's page with its first
    // row selected.
    std::unique_ptr<TAcount> Arrive(Arrival way)
    {
        if (way == Arrival::CommandLine) return StartWindowOn(dir.filePath(QStringLiteral("small.cvn")));
        auto w = StartWindowOn({});
        if (!w) return nullptr;
        std::unique_ptr<ModalDriver<LoadSave>> dialog;
        switch (way) {
        case Arrival::OpenImage:
            dialog = DialogAnswers(QStringLiteral("small"));
            ClickTool(*w, 5);
            break;
        case Arrival::CtrlO:
            Focus(w->JournalID(0));
            dialog = DialogAnswers(QStringLiteral("small"));
            KeyRollover::CtrlLetGoFirst(Qt::Key_O);
            break;
        case Arrival::ProjectPanel:
            dialog = DialogAnswers(QStringLiteral("small"));
            ClickTool(*w, 7);
            QTest::mouseClick(w->ProjectPanelButton(TAcount::ProjectButton::OpenPrject), Qt::LeftButton);
            break;
        case Arrival::TextProject:
            dialog = DialogAnswers(QStringLiteral("small"), 1);
            ClickTool(*w, 5);
            break;
        case Arrival::NewProject:
            // A project whose last entry was being typed in gives way to the new one.
            dialog = DialogAnswers(QStringLiteral("small"));
            ClickTool(*w, 5);
            BackToJournal(*w);
            Focus(w->AccNote(7));
            ClickTool(*w, 7);
            QTest::mouseClick(w->ProjectPanelButton(TAcount::ProjectButton::NewJEntries), Qt::LeftButton);
            break;
        case Arrival::CommandLine:
            break;
        }
        if (dialog) EXPECT_EQ(dialog->Runs(), 1);
        BackToJournal(*w);
        return w;
    }

    // Clicks the box of the entry that starts on journal line `first` and ends on `last`, and
    // changes what it holds; `expected` gets the same change.
    void EditEntry(TAcount& w, Box box, int first, int last, std::vector<JournalLine>& expected)
    {
        const int top = w.ScrollAcc()->Value();
        const int firstRow = first - top;
        const int lastRow = last - top;
        auto each = [&](const std::function<void(JournalLine&)>& change) {
            for (int i = first; i <= last; ++i) change(expected[static_cast<size_t>(i)]);
        };
        switch (box) {
        case Box::Id: {
            QLineEdit* id = w.JournalID(firstRow);
            ASSERT_TRUE(Shown(id));
            QTest::mouseClick(id, Qt::LeftButton);
            id->end(false);
            QTest::keyClicks(id, QStringLiteral("q"));
            const QString typed = id->text();
            each([&](JournalLine& l) { l.EntryId = (typed + QString(14, u' ')).left(14); });
            break;
        }
        case Box::DateLabel: {
            // Another entry's day, as the page shows it.
            const int otherFirst = first == 0 ? last + 1 : 0;
            const bool otherShown = otherFirst <= project.LastLine;
            const DateSerial day = otherShown ? project.JournalLines[static_cast<size_t>(otherFirst)].EntryDate
                                              : expected[static_cast<size_t>(first)].EntryDate + 3;
            QLabel* label = w.DateLabel(firstRow);
            ASSERT_TRUE(Shown(label));
            QTest::mouseClick(label, Qt::LeftButton);
            QApplication::processEvents();
            CalanderForm* date = w.Datetext();
            ASSERT_TRUE(date->isVisible());
            EXPECT_EQ(date->Day(), expected[static_cast<size_t>(first)].EntryDate) << "the box shows the clicked entry's day";
            date->ShowDay(day);
            const QString text = date->Text();
            date->DateX()->selectAll();
            QTest::keyClicks(date->DateX(), text);
            Focus(w.Text1(0));
            each([&](JournalLine& l) { l.EntryDate = day; });
            break;
        }
        case Box::Folio:
            ClickAndTypeOver(w.DebitFolio(firstRow), QStringLiteral("2100"));
            expected[static_cast<size_t>(first)].AccountFolio = Currency::FromWhole(2100);
            break;
        case Box::AccountName: {
            QComboBox* name = w.DebitAccName(firstRow);
            QTest::mouseClick(name->lineEdit(), Qt::LeftButton);
            ASSERT_TRUE(name->hasFocus());
            name->lineEdit()->selectAll();
            QTest::keyClicks(name->lineEdit(), QStringLiteral("sa"));
            name->hidePopup();
            expected[static_cast<size_t>(first)].AccountFolio = project.Chart.FolioOfAccountName(QStringLiteral("Sales"));
            ASSERT_FALSE(expected[static_cast<size_t>(first)].AccountFolio.IsZero());
            break;
        }
        case Box::Amount:
            ClickAndTypeOver(w.DebitAmountText(firstRow), QStringLiteral("77"));
            expected[static_cast<size_t>(first)].Amount = Currency::FromWhole(77);
            break;
        case Box::Note: {
            QLineEdit* note = w.AccNote(lastRow);
            ASSERT_TRUE(Shown(note));
            QTest::mouseClick(note, Qt::LeftButton);
            note->end(false);
            QTest::keyClicks(note, QStringLiteral("K"));
            // The box writes the note, "_" and the extended note.
            QString& notes = expected[static_cast<size_t>(last)].Notes;
            if (!notes.contains(u'_')) notes += u'_';
            notes.insert(static_cast<int>(notes.indexOf(u'_')), u'K');
            break;
        }
        case Box::Reconcile:
            ASSERT_TRUE(Shown(w.Reconcile(firstRow)));
            QTest::mouseClick(w.Reconcile(firstRow), Qt::LeftButton);
            // The entry's first line decides, and every line takes the new state.
            const uint8_t state = expected[static_cast<size_t>(first)].ReconcileState == 0 ? 1 : 0;
            each([state](JournalLine& l) { l.ReconcileState = state; });
            break;
        }
        Focus(w.Text1(0));
    }

    // Save As a binary project `name`, read back.
    Project SavedAs(TAcount& w, const QString& name)
    {
        auto dialog = DialogAnswers(name);
        w.SaveFile(1);
        EXPECT_EQ(dialog->Runs(), 1);
        return Reread(dir.filePath(name + QStringLiteral(".cvn")));
    }

    // The next case starts from the program's defaults, as a new run of it does.
    void Afresh(std::unique_ptr<TAcount>& w)
    {
        w.reset();
        project = Project();
        state = ProgramState();
        ApplyStartupDefaults(project, state, *settings);
    }

private:
    QString previousFolder_;
};

class EditsLandWhereShownOnArrival : public EditsLandWhereShown, public ::testing::WithParamInterface<ArrivalCase> {};

TEST_P(EditsLandWhereShownOnArrival, TheFirstPageShowsAndAClickedBoxEditsItsOwnEntry)
{
    int saves = 0;
    const ArrivalCase& arrival = GetParam();
    {
        for (const auto& [boxName, box] : Boxes) {
            // The first entry, and (where the project has one) the middle entry of small.cvn.
            for (const bool middle : {false, true}) {
                if (middle && arrival.way == Arrival::NewProject) continue;
                SCOPED_TRACE(std::string(arrival.name) + ", " + boxName + (middle ? ", middle entry" : ", first entry"));
                auto w = Arrive(arrival.way);
                ASSERT_TRUE(w);
                ASSERT_TRUE(prompt.Messages().isEmpty()) << prompt.Messages().front().text.toStdString();
                EXPECT_EQ(w->ScrollAcc()->Value(), 0) << "every way in shows the first page";
                // What the window shows as selected is on the page.
                EXPECT_GE(project.SelectedLine, 0);
                EXPECT_LE(project.SelectedLine, std::min(project.LastLine, w->LastJournalRow()));
                EXPECT_LE(project.EntryFirstLine, project.SelectedLine);
                EXPECT_GE(project.EntryLastLine, project.SelectedLine);

                const int first = middle ? 3 : 0;
                const int last = middle ? 5 : (arrival.way == Arrival::NewProject ? 1 : 2);
                const std::vector<JournalLine> before(project.JournalLines.begin(),
                                                      project.JournalLines.begin() + project.LastLine + 1);
                std::vector<JournalLine> expected = before;
                EditEntry(*w, box, first, last, expected);

                const Project saved = SavedAs(*w, QStringLiteral("out%1").arg(++saves));
                ASSERT_EQ(saved.LastLine + 1, static_cast<int>(expected.size()));
                for (size_t i = 0; i < expected.size(); ++i) {
                    SCOPED_TRACE("line " + std::to_string(i));
                    EXPECT_EQ(saved.JournalLines[i].EntryId, expected[i].EntryId);
                    EXPECT_EQ(saved.JournalLines[i].EntryDate, expected[i].EntryDate);
                    EXPECT_EQ(saved.JournalLines[i].AccountFolio, expected[i].AccountFolio);
                    EXPECT_EQ(saved.JournalLines[i].Amount, expected[i].Amount);
                    EXPECT_EQ(saved.JournalLines[i].Notes, expected[i].Notes);
                    EXPECT_EQ(saved.JournalLines[i].ReconcileState, expected[i].ReconcileState);
                }
                prompt.Clear();
                Afresh(w);
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryWay, EditsLandWhereShownOnArrival, ::testing::ValuesIn(Arrivals),
                         [](const ::testing::TestParamInfo<ArrivalCase>& info) {
                             return std::string(info.param.label);
                         });

// A pasted entry is shown at the top of the page, and selected: the note box typed in is gone
// from the page, so the typing goes on in the same box of the pasted entry's first row, which
// is its entry ID; Ctrl+S saves at once.
TEST_F(EditsLandWhereShown, KeysAfterAPasteReachThePastedEntryAndSave)
{
    auto w = StartWindowOn(dir.filePath(QStringLiteral("small.cvn")));
    ASSERT_TRUE(w);
    QLineEdit* note = w->AccNote(7 - w->ScrollAcc()->Value());
    Focus(note);
    KeyRollover::Down(Qt::Key_Left);
    KeyRollover::Up(Qt::Key_Left);
    ClickTool(*w, 2);
    ClickTool(*w, 3);
    BackToJournal(*w);
    KeyRollover::Type(QStringLiteral("k"));
    EXPECT_EQ(QApplication::focusWidget(), w->JournalID(8 - w->ScrollAcc()->Value()));
    KeyRollover::CtrlLetGoFirst(Qt::Key_S);

    EXPECT_EQ(project.LastLine, 9);
    EXPECT_EQ(project.EntryFirstLine, 8);
    EXPECT_EQ(project.EntryLastLine, 9);
    const Project saved = Reread(dir.filePath(QStringLiteral("small.cvn")));
    ASSERT_EQ(saved.LastLine, 9);
    EXPECT_EQ(saved.JournalLines[7], project.JournalLines[7]);
    EXPECT_EQ(saved.JournalLines[7].Notes, QStringLiteral("Paid supplier_Invoice 42_"));
    for (const size_t pasted : {size_t{8}, size_t{9}}) {
        EXPECT_TRUE(saved.JournalLines[pasted].EntryId.TrimmedText().endsWith(u'K'))
            << saved.JournalLines[pasted].EntryId.TrimmedText().toStdString();
        EXPECT_EQ(saved.JournalLines[pasted], project.JournalLines[pasted]);
    }
    EXPECT_EQ(saved.JournalLines[9].Notes, saved.JournalLines[7].Notes);
}

// The page moved under the box being typed in: the box keeps the focus where its line is still
// shown; a page image that takes the line off the page leaves the caret in no box, and the
// letters typed next bring the line back and reach it; the entry they reach is the selected one.
TEST_F(EditsLandWhereShown, AfterThePageMovesTheFocusIsInAShownBoxOfTheSelectedEntry)
{
    const struct {
        const char* command;
        std::function<void(TAcount&)> run;
        int top;          // the page's first line after it
        int focusLine;    // the line of the box that has the focus, -1 for the go-to box
        bool note;        // the note box, else the entry ID
        QString typedIn;  // what the box holds after "k"
        bool waits = false;  // the line is off the page: no box holds the caret until a key
    } cases[] = {
        // Line 3 is gone from the page, which now starts with entry 3's second line: the caret
        // shows in no other line, and the key brings line 3 back and lands in it.
        {"the page-down image", [](TAcount& w) { w.PageImageClick(1); }, 7, 3, true, QStringLiteral("note 1k"), true},
        // Line 3 is still shown, one row higher.
        {"one line down", [](TAcount& w) { w.ScrollAcc()->SetValue(1); }, 1, 3, true, QStringLiteral("note 1k")},
        // The box typed in is the go-to box itself, which keeps the focus.
        {"go to an entry ID",
         [](TAcount& w) {
             Focus(w.Text1(1));
             w.Text1(1)->setText(QStringLiteral("E20"));
             QTest::keyClick(w.Text1(1), Qt::Key_Return);
         },
         40, -1, false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        FillJournal(30);
        auto w = StartWindowOn({});
        ASSERT_TRUE(w);
        w->ScrollAcc()->SetValue(0);
        Focus(w->AccNote(3));
        c.run(*w);
        BackToJournal(*w);
        EXPECT_EQ(w->ScrollAcc()->Value(), c.top);
        if (c.waits) EXPECT_EQ(QApplication::focusWidget(), w.get());
        if (c.focusLine >= 0) {
            KeyRollover::Type(QStringLiteral("k"));
            const int shownTop = w->ScrollAcc()->Value();
            ASSERT_GE(c.focusLine - shownTop, 0);
            QLineEdit* box = c.note ? w->AccNote(c.focusLine - shownTop) : w->JournalID(c.focusLine - shownTop);
            EXPECT_EQ(QApplication::focusWidget(), box);
            EXPECT_EQ(box->text(), c.typedIn);
            const JournalLine& line = project.JournalLines[static_cast<size_t>(c.focusLine)];
            EXPECT_EQ(c.note ? line.Notes : line.EntryId.TrimmedText() + u'_', c.typedIn + u'_');
        } else {
            EXPECT_EQ(QApplication::focusWidget(), w->Text1(1));
        }
        const int top = w->ScrollAcc()->Value();
        // The selected entry is one the page shows.
        EXPECT_LE(top, project.SelectedLine);
        EXPECT_LT(project.SelectedLine - top, w->RowCount());
        EXPECT_LE(project.EntryFirstLine, project.SelectedLine);
        EXPECT_GE(project.EntryLastLine, project.SelectedLine);
        EXPECT_EQ(project.EntryLastLine - project.EntryFirstLine, 1);
        Afresh(w);
    }
}

}  // namespace edits_land_where_shown_test
