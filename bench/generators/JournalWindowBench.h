#pragma once
// The journal window of the benchmarks, headless, over a project of its own: opened from a file
// named on the command line, or filled in memory before the window loads it. And a key sent as
// the keyboard sends it, with all that it posts carried out: a look the key starts is part of
// its cost.
#include "accounting/model/StartupDefaults.h"
#include "accounting/ui/TAcount.h"
#include "bench/generators/BenchProcess.h"
#include "bench/generators/HeadlessApp.h"
#include "platform/ProgramExit.h"
#include "platform/ScriptedPrompt.h"
#include "platform/SettingsStore.h"

#include <QApplication>
#include <QKeyEvent>
#include <functional>
#include <memory>

struct JournalWindowBench {
    Project project;
    ProgramState state;
    ScriptedPrompt prompt;
    RecordingExit exit;
    SettingsStore settings;
    std::unique_ptr<TAcount> window;

    JournalWindowBench(const QString& settingsName, const QString& commandLine,
                       const std::function<void(Project&)>& fill = {})
        : settings(BenchProcess::Folder().filePath(settingsName))
    {
        HeadlessApp();
        ApplyStartupDefaults(project, state, settings);
        if (fill) fill(project);
        window = std::make_unique<TAcount>(JournalServices{
            project, state, prompt, exit, settings, LocaleInfo::MonthFirst(),
            QLocale(QLocale::English, QLocale::UnitedStates), ScreenMetrics(QSize(1280, 1024), 15),
            BenchProcess::Folder().path(), QStringLiteral("Calvorn"), commandLine,
            [](const FileTypeInfo&) { return true; }, [] { return QPoint(100, 100); }});
        window->Load();
        window->CompleteStartup();
        window->show();
        QApplication::processEvents();
    }
};

// The journal's page moved to the middle of the journal and the caret put into a note box it
// shows, the last one or the first, as the user clicks it; false when the page shows no note.
inline bool CaretInNoteMidJournal(JournalWindowBench& journal, bool lastNote)
{
    TAcount& w = *journal.window;
    w.SetJournalScrollValue(journal.project.LastLine / 2);
    QApplication::setActiveWindow(&w);
    QWidget* note = nullptr;
    for (int k = 0; k < w.ShownRowCount(); ++k) {
        const int r = lastNote ? w.ShownRowCount() - 1 - k : k;
        if (w.AccNote(r)->isVisible() && !note) note = w.AccNote(r);
    }
    if (!note) return false;
    note->setFocus();
    QApplication::processEvents();
    return true;
}

inline void BenchKey(QWidget* target, Qt::Key key)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    QApplication::sendEvent(target, &release);
    QApplication::processEvents();
}
