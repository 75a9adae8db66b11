#pragma once
// The real journal window over a journal of 60 entries of 2, 3 or 4 lines, in a window smaller
// than the screen it made its rows for: the window clips the page.
#include "EntriesWindowFixture.h"
#include "tests/support/WindowSystemInput.h"

class ClippedJournalTest : public EntriesWindowTest {
protected:
    static constexpr int Entries = 60;
    // The rows are made for the screen; the window, smaller, clips the page.
    static inline const QSize Screen{1280, 1024};
    static inline const QSize WindowSize{900, 800};

    // Entry k (1 to 60) has 2, 3 or 4 lines, ID "E<k>" and the note "note k".
    void MakeJournal()
    {
        project.NewStart();
        int line = 0;
        for (int k = 1; k <= Entries; ++k) {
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
        project.ProjectPath = dir.filePath(QStringLiteral("books.cvn"));
    }

    // The window over a fresh journal, its page from `top`.
    std::unique_ptr<TAcount> Open(int top)
    {
        MakeJournal();
        JournalServices services = Services(Screen);
        services.clipboard = &clipboard;
        auto w = std::make_unique<TAcount>(services);
        if (!w->Load()) return nullptr;
        w->CompleteStartup();
        w->show();
        w->resize(WindowSize);
        BackToJournal(*w);
        w->ScrollAcc()->SetValue(top);
        // The window clips rows that it has made and filled.
        EXPECT_LT(w->ShownRowCount(), w->RowCount());
        EXPECT_LE(w->ShownTop() + w->RowCount() - 1, project.LastLine);
        return w;
    }

    static int LineCount(int entry) { return 2 + (entry - 1) % 3; }
    static int FirstLine(int entry)
    {
        int line = 0;
        for (int k = 1; k < entry; ++k) line += LineCount(k);
        return line;
    }
    static int LastLine(int entry) { return FirstLine(entry) + LineCount(entry) - 1; }

    // The note box of the entry, on the page and shown.
    QLineEdit* NoteOf(const TAcount& w, int entry) const
    {
        const int row = LastLine(entry) - w.ShownTop();
        EXPECT_GE(row, 0);
        EXPECT_LT(row, w.ShownRowCount());
        return w.AccNote(row);
    }

    // The window manager hands the activation back once the progress window has closed; the
    // offscreen screen does not.
    static void BackToJournal(TAcount& w)
    {
        WindowSystemInput::Deliver();
        QApplication::setActiveWindow(&w);
        QApplication::processEvents();
    }
};
