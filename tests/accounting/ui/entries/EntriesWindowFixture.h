#pragma once
// The real journal window with a clipboard of the test's own, driven by keys and clicks.
#include "../JournalWindowFixture.h"
#include "accounting/files/ProjectOpenHost.h"
#include "controls/CalanderForm.h"
#include "controls/QelVerticalScroll.h"
#include "controls/SuperButton.h"
#include "accounting/ui/HelpPopup.h"
#include "platform/Clipboard.h"
#include "tests/support/WindowSystemInput.h"
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

// Counts the windows of type T shown.
template <typename T>
struct WindowsShown : QObject {
    int count = 0;
    WindowsShown() { QApplication::instance()->installEventFilter(this); }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && qobject_cast<T*>(watched))
            ++count;
        return false;
    }
};

// The window manager hands the activation back to the journal once a command's own windows
// (a progress window, a dialog) have closed; the offscreen screen does not.
inline void BackToJournal(TAcount& w)
{
    WindowSystemInput::Deliver();
    QApplication::setActiveWindow(&w);
    QApplication::processEvents();
}

class EntriesWindowTest : public JournalWindowTest {
protected:
    std::unique_ptr<TAcount> StartWindow()
    {
        JournalServices services = Services({800, 600});
        services.clipboard = &clipboard;
        auto window = std::make_unique<TAcount>(services);
        if (!window->Load()) return nullptr;
        window->CompleteStartup();
        window->show();
        QApplication::setActiveWindow(window.get());
        window->activateWindow();
        QApplication::processEvents();
        return window;
    }

    static void Focus(QWidget* widget)
    {
        // The offscreen platform does not hand activation back when a pop-up list closes.
        QApplication::processEvents();
        if (QApplication::activeWindow() != widget->window()) {
            QApplication::setActiveWindow(widget->window());
            QApplication::processEvents();
        }
        widget->setFocus(Qt::MouseFocusReason);
        QApplication::processEvents();
        ASSERT_TRUE(widget->hasFocus()) << widget->metaObject()->className();
    }

    // Gives the box the focus, empties it and types the text key by key.
    static void Type(QLineEdit* box, const QString& text)
    {
        Focus(box);
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Backspace);
        QTest::keyClicks(box, text);
    }

    static void ClickTool(TAcount& w, int image) { QTest::mouseClick(w.CalcButton(image), Qt::LeftButton); }

    // Entry k (from 1) has LineCount(k) lines, ID "E<k>", debits of 10 and a credit of their
    // sum last, with the note "note k".
    static int LineCount(int entry) { return 2 + (entry - 1) % 3; }
    void FillEntriesOfTwoToFourLines(int entries)
    {
        project.NewStart();
        int line = 0;
        for (int k = 1; k <= entries; ++k) {
            const int lines = LineCount(k);
            for (int j = 0; j < lines; ++j, ++line) {
                JournalLine& l = project.JournalLines[static_cast<size_t>(line)];
                l = JournalLine();
                l.EntryId = QStringLiteral("E%1").arg(k);
                l.EntryDate = 45000 + k;
                const bool credit = j == lines - 1;
                l.Side = credit ? LineSide::Credit : LineSide::Debit;
                l.AccountFolio = Currency::FromWhole(credit ? 4000 : 1000);
                l.Amount = Currency::FromWhole(credit ? 10 * (lines - 1) : 10);
                l.Notes = credit ? QStringLiteral("note %1_").arg(k) : QString();
            }
        }
        project.LastLine = line - 1;
    }

    const JournalLine& Line(int i) const { return project.JournalLines[static_cast<size_t>(i)]; }

    static DateSerial Day(int year, int month, int day) { return DateSerials::FromDate(QDate(year, month, day)).value(); }

    // The project as its file holds it.
    static Project Reread(const QString& path)
    {
        Project reread;
        QuietProjectHost host;
        ProgressCounters counters;
        ProgressHook progress(counters);
        EXPECT_EQ(ReadBinaryProject(path, reread, host, progress), ProjectReadOutcome::Read);
        return reread;
    }

    // The project as the file it was last saved to holds it.
    Project Saved() const { return Reread(project.ProjectPath); }

    MemoryClipboard clipboard;
};
