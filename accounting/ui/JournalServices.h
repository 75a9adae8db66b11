#pragma once
// Everything the journal window takes from outside, handed in so that tests build the real
// window headless with their own settings store, screen, locale, prompts and exit.
#include "accounting/model/ProgramState.h"
#include "accounting/model/Project.h"
#include "accounting/ui/OuterSizeKeeper.h"
#include "platform/Clipboard.h"
#include "platform/FileTypeRegistration.h"
#include "platform/LocaleInfo.h"
#include "platform/ProgramExit.h"
#include "platform/Printers.h"
#include "platform/Prompt.h"
#include "platform/ScreenMetrics.h"
#include "platform/SettingsStore.h"
#include "platform/ShellOpen.h"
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
    // The clipboard of entry copy and paste; the system's unless a test gives its own.
    Clipboard* clipboard = nullptr;
    // The program's printers and its print set-up dialog, shown modally over the window that
    // prints; the system's printers and a dialog of the window's own unless given.
    Printers* printers = nullptr;
    std::function<void(QWidget* owner)> showPrintSetup = {};
    // Hands a file or address to its registered program; the desktop's unless given.
    ShellOpen* shell = nullptr;
    // The frame the window manager puts around the journal window; the platform's unless given.
    FrameMarginsOf frameMargins = {};
};
