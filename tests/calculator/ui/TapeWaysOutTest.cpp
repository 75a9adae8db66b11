// Every way a changed tape can be lost asks first: the window closed by the program or by the
// window manager, the session's end and the opening of another tape. Yes saves (through the
// save dialog for a tape without a file), No lets the tape go, Cancel keeps it. A tape that
// holds nothing, or nothing new, goes without a question; the accounting program's calculator
// keeps no file and never asks.
#include "WindowTyping.h"
#include "calculator/ui/CalcLoadSave.h"
#include "calculator/ui/ReducedCalculator.h"
#include "calculator/ui/Rolling_Caculator.h"
#include "controls/SuperButton.h"
#include "platform/Clipboard.h"
#include "platform/ScriptedPrompt.h"
#include "tests/support/SessionQuit.h"
#include "tests/support/WindowSystemInput.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <deque>
#include <functional>
#include <gtest/gtest.h>

namespace tape_ways_out_test {

namespace {

const QByteArray Header = "Ferrowin 6\r\n";
const QByteArray OtherTape = Header + "+7\r\n";

enum class Way { Close, WindowManagerClose, SessionEnd, OpenAnother };
enum class Answer { Yes, YesThenSaveAsCancelled, YesThenSaveFails, No, Cancel };

const char* Name(Way way) {
    switch (way) {
    case Way::Close: return "close";
    case Way::WindowManagerClose: return "window manager's close";
    case Way::SessionEnd: return "session's end";
    case Way::OpenAnother: return "Open Calculation";
    }
    return "";
}

const char* Name(Answer answer) {
    switch (answer) {
    case Answer::Yes: return "Yes";
    case Answer::YesThenSaveAsCancelled: return "Yes, Save As cancelled";
    case Answer::YesThenSaveFails: return "Yes, the save fails";
    case Answer::No: return "No";
    case Answer::Cancel: return "Cancel";
    }
    return "";
}

class TapeWaysOutTest : public ::testing::Test {
protected:
    std::unique_ptr<Rolling_Caculator> Make() {
        CalculatorServices services{vars,
                                    clipboard,
                                    prompt,
                                    ScreenMetrics(QSize(1280, 1024), 15),
                                    QStringLiteral("1,000.10"),
                                    NumberSeparators{u'.', u','},
                                    QString(),
                                    QString(),
                                    nullptr,
                                    {},
                                    [this](CalcLoadSave& dialog, QWidget*) {
                                        dialogs << dialog.windowTitle();
                                        vars.ChosenFileName = chosen.empty() ? QString() : chosen.front();
                                        if (!chosen.empty()) chosen.pop_front();
                                    },
                                    EngineVariant::Full};
        auto window = std::make_unique<Rolling_Caculator>(std::move(services));
        window->show();
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
        return window;
    }

    QString Path(const char* name) const { return folder.filePath(QString::fromLatin1(name)); }
    void Write(const char* name, const QByteArray& bytes) const {
        QFile file(Path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    QByteArray Bytes(const char* name) const {
        QFile file(Path(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // Opens the calculation through the Options menu, as the user does.
    void Open(Rolling_Caculator& window, const char* name) {
        chosen.push_back(Path(name));
        window.LD(0)->trigger();
    }
    // The window is gone from the screen: its close went through.
    static bool Closed(const Rolling_Caculator& window) { return !window.isVisible(); }

    // Takes the way out; true when it went on (the window closed, the session may end, the
    // other tape opened).
    bool TakeWayOut(Rolling_Caculator& window, Way way) {
        switch (way) {
        case Way::Close:
            window.close();
            return Closed(window);
        case Way::WindowManagerClose:
            WindowSystemInput::QueueClose(&window);
            WindowSystemInput::Deliver();
            return Closed(window);
        case Way::SessionEnd: {
            bool cancelled = false;
            const bool mayEnd = window.SessionEnding({[] { return true; }, [] {}, [&cancelled] { cancelled = true; }});
            EXPECT_NE(mayEnd, cancelled);
            return mayEnd;
        }
        case Way::OpenAnother:
            Open(window, "other.Clc");
            return window.TotalAmount()->text() == QStringLiteral("7");
        }
        return false;
    }

    SessionQuit sessionQuit;  // before any window
    QTemporaryDir folder;
    MainsVars vars;
    MemoryClipboard clipboard;
    ScriptedPrompt prompt;
    std::deque<QString> chosen;  // the names the open/save dialog comes back with, in turn; none: Cancel
    QStringList dialogs;         // the captions of the dialogs shown
};

// 125, Enter, 300, Enter on a new tape or below the 5 of an opened one: each way out asks
// about it by its name, and each answer does what it says, the file checked byte by byte.
TEST_F(TapeWaysOutTest, EveryWayOutAsksAboutAChangedTapeAndEachAnswerDoesWhatItSays) {
    for (Way way : {Way::Close, Way::WindowManagerClose, Way::SessionEnd, Way::OpenAnother})
        for (bool fromFile : {false, true})
            for (Answer answer : {Answer::Yes, Answer::YesThenSaveAsCancelled, Answer::YesThenSaveFails, Answer::No,
                                  Answer::Cancel}) {
                if (fromFile && answer == Answer::YesThenSaveAsCancelled) continue;  // saved without a dialog
                SCOPED_TRACE(std::string(Name(way)) + (fromFile ? ", opened tape, " : ", new tape, ") + Name(answer));
                const QByteArray opened = Header + "+5\r\n";
                Write("tape.Clc", opened);
                Write("other.Clc", OtherTape);
                QFile::remove(Path("saved.Clc"));
                chosen.clear();
                auto window = Make();
                if (fromFile) {
                    Open(*window, "tape.Clc");
                    window->CalAmount(1)->setFocus();
                }
                WindowType(QStringLiteral("125\r300\r"));
                ASSERT_EQ(window->TotalAmount()->text(), QString::fromLatin1(fromFile ? "430" : "425"));
                prompt.Clear();
                dialogs.clear();

                const int rows = window->Controller().TapeData().Length();
                const QByteArray typed = QByteArray(fromFile ? "+5\r\n" : "") + "+125\r\n+300\r\n";
                const QByteArray expected = Header + typed + QByteArray("+0\r\n").repeated(rows - typed.count('\n'));
                const char* target = fromFile ? "tape.Clc" : "saved.Clc";
                if (answer == Answer::YesThenSaveFails) {
                    // Where the file was, a folder of its name; no folder where the name leads.
                    if (fromFile) ASSERT_TRUE(QFile::remove(Path("tape.Clc")) && QDir(folder.path()).mkdir("tape.Clc"));
                    else chosen.push_back(Path("missing/saved.Clc"));
                } else if (answer == Answer::Yes && !fromFile) {
                    chosen.push_back(Path("saved.Clc"));
                }
                if (answer == Answer::YesThenSaveAsCancelled && way == Way::OpenAnother) chosen.push_back(QString());
                if (way == Way::OpenAnother) chosen.push_back(Path("other.Clc"));
                prompt.QueueAnswer(answer == Answer::No       ? MessageAnswer::No
                                   : answer == Answer::Cancel ? MessageAnswer::Cancel
                                                              : MessageAnswer::Yes);

                const bool wentOn = TakeWayOut(*window, way);
                const bool fileTakenAway = fromFile && answer == Answer::YesThenSaveFails;
                if (fileTakenAway) {
                    EXPECT_TRUE(QDir(Path("tape.Clc")).removeRecursively());
                }

                ASSERT_FALSE(prompt.Messages().isEmpty());
                const QString name = fromFile ? QStringLiteral("tape.Clc") : QStringLiteral("Untitled");
                EXPECT_EQ(prompt.Messages()[0].text, QStringLiteral("Save changes to %1?").arg(name));
                EXPECT_EQ(prompt.Messages()[0].buttons, MessageButtons::YesNoCancelDefaultCancel);
                const bool saves = answer == Answer::Yes;
                EXPECT_EQ(wentOn, saves || answer == Answer::No);
                if (saves) {
                    EXPECT_EQ(Bytes(target), expected);
                } else {
                    if (!fileTakenAway) {
                        EXPECT_EQ(Bytes("tape.Clc"), opened);
                    }
                    if (!fromFile) {
                        EXPECT_FALSE(QFile::exists(Path("saved.Clc")));
                    }
                }
                // The save dialog is shown for a new tape only, and Open's dialog after it.
                const bool asksForAName = !fromFile && answer != Answer::No && answer != Answer::Cancel;
                EXPECT_EQ(!dialogs.isEmpty() && dialogs.first() == QStringLiteral("Save Calculation..."), asksForAName);
                if (answer == Answer::YesThenSaveFails) {
                    EXPECT_EQ(prompt.MessageTexts().last(), QStringLiteral("Cannot write to read only file or drive..."));
                }
                if (!wentOn) {
                    // The tape is kept as it was, and still asked about.
                    EXPECT_TRUE(window->isVisible());
                    EXPECT_EQ(window->TotalAmount()->text(), QString::fromLatin1(fromFile ? "430" : "425"));
                    prompt.Clear();
                    prompt.QueueAnswer(MessageAnswer::No);
                    window->close();
                    EXPECT_EQ(prompt.MessageTexts().size(), 1);
                    EXPECT_TRUE(Closed(*window));
                } else if (way == Way::SessionEnd) {
                    // The session's answer covers the quit that ends the program.
                    prompt.Clear();
                    sessionQuit.Send(*window);
                    EXPECT_TRUE(prompt.Messages().isEmpty());
                    EXPECT_TRUE(Closed(*window));
                }
            }
}

// A tape typed into after the session's question was answered is asked about again at close.
TEST_F(TapeWaysOutTest, ATapeChangedAfterTheSessionsAnswerIsAskedAboutAtClose) {
    auto window = Make();
    WindowType(QStringLiteral("125\r"));
    prompt.QueueAnswer(MessageAnswer::No);
    ASSERT_TRUE(window->SessionEnding({[] { return true; }, [] {}, [] {}}));
    WindowType(QStringLiteral("300\r"));
    prompt.Clear();
    window->close();
    EXPECT_EQ(prompt.MessageTexts(), QStringList{QStringLiteral("Save changes to Untitled?")});
    EXPECT_FALSE(Closed(*window));  // Cancel, the default
}

// No question where nothing would be lost: a tape never typed into, one cleared, one opened
// and only looked at, one saved since its last change. Clear All itself asks nothing.
TEST_F(TapeWaysOutTest, AnUnchangedOrEmptiedTapeClosesWithoutAQuestion) {
    const QByteArray sorted = Header + "+2\r\n+3\r\nx5\r\n";
    const struct {
        const char* name;
        std::function<void(Rolling_Caculator&)> use;
    } cases[] = {
        {"new and untouched", [](Rolling_Caculator&) {}},
        {"typed, then Clear All",
         [](Rolling_Caculator& w) {
             WindowType(QStringLiteral("125\r300\r"));
             w.Clear_Total()->trigger();
         }},
        {"typed, then the keypad's C", [](Rolling_Caculator& w) {
             WindowType(QStringLiteral("125"));
             w.CalC_Button(16)->Click();
         }},
        {"typed, then deleted", [](Rolling_Caculator&) {
             WindowType(QStringLiteral("12"));
             WindowKey(Qt::Key_Backspace);
             WindowKey(Qt::Key_Backspace);
         }},
        {"opened and looked at",
         [this](Rolling_Caculator& w) {
             Open(w, "tape.Clc");
             w.CalAmount(0)->setFocus();
             WindowKey(Qt::Key_Down);
             WindowKey(Qt::Key_Down);
             WindowKey(Qt::Key_Up);
             w.dp1(2)->trigger();
             w.dp1(VariableDecimals)->trigger();
             w.CalcFuntions(3)->trigger();
             w.CalcFuntions(0)->trigger();
             w.C_m()->trigger();
             w.SortNm()->trigger();  // in its order already
         }},
        {"opened, then Clear All",
         [this](Rolling_Caculator& w) {
             Open(w, "tape.Clc");
             w.Clear_Total()->trigger();
         }},
        {"typed, then saved",
         [this](Rolling_Caculator& w) {
             WindowType(QStringLiteral("125\r300\r"));
             chosen.push_back(Path("saved.Clc"));
             w.LD(1)->trigger();
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Write("tape.Clc", sorted);
        chosen.clear();
        prompt.Clear();
        auto window = Make();
        c.use(*window);
        window->close();
        EXPECT_TRUE(prompt.Messages().isEmpty()) << prompt.MessageTexts().join(u'\n').toStdString();
        EXPECT_TRUE(Closed(*window));
        EXPECT_EQ(Bytes("tape.Clc"), sorted);
        // Nothing to ask about at the session's end either.
        EXPECT_TRUE(window->SessionEnding({[] { return true; }, [] {}, [] {}}));
        EXPECT_TRUE(prompt.Messages().isEmpty());
    }
}

// An opened tape that was changed and then cleared holds nothing to lose: its file keeps it,
// and another calculation opens without a question.
TEST_F(TapeWaysOutTest, OpeningAnotherTapeOverAClearedOneAsksNothing) {
    Write("tape.Clc", Header + "+5\r\n");
    Write("other.Clc", OtherTape);
    auto window = Make();
    Open(*window, "tape.Clc");
    window->CalAmount(0)->setFocus();
    WindowType(QStringLiteral("9\r"));
    window->Clear_Total()->trigger();
    Open(*window, "other.Clc");
    EXPECT_TRUE(prompt.Messages().isEmpty());
    EXPECT_EQ(window->TotalAmount()->text(), QStringLiteral("7"));
}

// The accounting program's calculator keeps no file: it closes and lets the session end
// without a question, whatever it holds.
TEST_F(TapeWaysOutTest, TheReducedCalculatorAsksNothing) {
    QWidget owner;
    ReducedCalculatorHandOver handOver{clipboard, prompt, ScreenMetrics(QSize(1280, 1024), 15),
                                       QStringLiteral("1,000.10"), NumberSeparators{u'.', u','}};
    QPointer<Rolling_Caculator> window = NewReducedCalculator(handOver, &owner);
    window->show();
    for (int key : {1, 2, 5, 12, 3})  // 125 + 3
        window->CalC_Button(key)->Click();
    ASSERT_EQ(window->TotalAmount()->text(), QStringLiteral("128.00"));
    EXPECT_TRUE(window->SessionEnding({[] { return true; }, [] {}, [] {}}));
    window->close();
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull());
    EXPECT_TRUE(prompt.Messages().isEmpty());
}

}  // namespace

}  // namespace tape_ways_out_test
