#pragma once
// Builds the real journal window headless on a screen of the test's choosing, with its own
// settings folder, prompts, exit and pointer.
#include "accounting/files/BinaryProjectFile.h"
#include "accounting/model/ProgramState.h"
#include "accounting/model/Project.h"
#include "accounting/model/StartupDefaults.h"
#include "accounting/ui/TAcount.h"
#include "platform/MousePointer.h"
#include "platform/ProgramExit.h"
#include "platform/ScriptedPrompt.h"
#include "platform/SettingsStore.h"
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

class JournalWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        settings = std::make_unique<SettingsStore>(dir.filePath("settings"));
        ApplyStartupDefaults(project, state, *settings);
        MousePointer::Set(PointerShape::Default);
    }
    void TearDown() override { MousePointer::Set(PointerShape::Default); }

    JournalServices Services(QSize screen, const QString& commandLine = {}, const QString& folder = {})
    {
        return JournalServices{project,
                               state,
                               prompt,
                               exit,
                               *settings,
                               locale,
                               QLocale(QLocale::English, QLocale::UnitedStates),
                               ScreenMetrics(screen, 15),
                               folder.isEmpty() ? dir.path() : folder,
                               QStringLiteral("Calvorn"),
                               commandLine,
                               [this](const FileTypeInfo& info) {
                                   registrations.push_back(info);
                                   return true;
                               },
                               [this] { return pointer; }};
    }

    // Load and complete the start-up; null when the load ended the program.
    std::unique_ptr<TAcount> Start(QSize screen = {800, 600}, const QString& commandLine = {}, const QString& folder = {})
    {
        auto window = std::make_unique<TAcount>(Services(screen, commandLine, folder));
        if (!window->Load()) return nullptr;
        window->CompleteStartup();
        window->show();
        return window;
    }

    // A journal of `entries` two-line entries with notes; entry k has ID "E<k>".
    void FillJournal(int entries)
    {
        project.NewStart();
        for (int k = 0; k < entries; ++k) {
            for (int side = 1; side <= 2; ++side) {
                JournalLine& l = project.JournalLines[static_cast<size_t>(2 * k + side - 1)];
                l = JournalLine();
                l.EntryId = QStringLiteral("E%1").arg(k);
                l.EntryDate = 45000 + k;
                l.Side = static_cast<uint8_t>(side);
                l.AccountFolio = Currency::FromWhole(side == 1 ? 1000 : 4000);
                l.Amount = Currency::FromWhole(10 + k);
                l.Notes = side == 2 ? QStringLiteral("note %1_").arg(k) : QString();
            }
        }
        project.LastLine = 2 * entries - 1;
    }

    // Writes the project as a binary project file, then starts again from the defaults.
    QString SaveAndStartAfresh(const QString& name)
    {
        const QString path = dir.filePath(name);
        ProgressCounters counters;
        ProgressHook progress(counters);
        WriteBinaryProject(path, project, progress);
        project = Project();
        ProgramState freshState;
        ApplyStartupDefaults(project, freshState, *settings);
        return path;
    }

    // A project file of five entries over a chart with one more account, "Zebra Account"
    // (9999) at index 154; then the defaults again.
    QString SaveProjectWithZebraAccount(const QString& name)
    {
        FillJournal(5);
        project.Chart.SetAccountLast(154);
        project.Chart.SetAccountName(154, "Zebra Account");
        project.Chart.SetAccountFolio(154, Currency::FromWhole(9999));
        return SaveAndStartAfresh(name);
    }

    QTemporaryDir dir;
    Project project;
    ProgramState state;
    ScriptedPrompt prompt;
    RecordingExit exit;
    std::unique_ptr<SettingsStore> settings;
    std::vector<FileTypeInfo> registrations;
    QPoint pointer{100, 100};
    LocaleInfo locale = LocaleInfo::MonthFirst();
};
