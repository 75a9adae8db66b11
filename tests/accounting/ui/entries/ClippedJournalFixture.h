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

    void MakeJournal()
    {
        FillEntriesOfTwoToFourLines(Entries);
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
};
