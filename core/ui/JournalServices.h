#pragma once
// Everything the journal window takes from outside, handed in so that tests build the real
// window headless with their own settings store, screen, locale, prompts and exit.
#include "core/model/ProgramState.h"
#include "core/model/Project.h"
#include "platform/FileTypeRegistration.h"
#include "platform/LocaleInfo.h"
#include "platform/ProgramExit.h"
#include "platform/Prompt.h"
#include "platform/ScreenMetrics.h"
#include "platform/SettingsStore.h"
#include <QLocale>
#include <QPoint>
#include <QString>
#include <functional>

struct JournalServices {
    Project& project;
    ProgramState& state;
    Prompt& prompt;
    ProgramExit& exit;
    SettingsStore& settings;
    LocaleInfo locale;
    QLocale currencyLocale;
    ScreenMetrics screen;

    QString programFolder;    // where the program lies (Background.jpg beside it)
    QString programFileName;  // the program's file name as it lies in its folder
    QString commandLine;      // the one optional argument, quotes included as typed

    // Registers ".cvn" with the desktop; the platform's registration unless a test replaces it.
    std::function<bool(const FileTypeInfo&)> registerFileType;
    // The mouse pointer's screen position in pixels.
    std::function<QPoint()> pointerPosition;
};
