#pragma once
// What a ledger window takes from the program: the project and program state it reads, the
// message boxes, locale and screen, the printers with the print set-up dialog, and the
// journal window it brings to an entry when a row is clicked.
#include "accounting/model/ProgramState.h"
#include "accounting/model/Project.h"
#include "platform/LocaleInfo.h"
#include "platform/Printers.h"
#include "platform/Prompt.h"
#include "platform/ScreenMetrics.h"
#include <QPixmap>
#include <QStringList>
#include <functional>

class QWidget;

// The journal window as the ledger windows see it.
class JournalLink {
public:
    virtual ~JournalLink() = default;
    // A minimised journal window comes back to its normal size.
    virtual void RestoreIfMinimised() = 0;
    // The journal page shows lines from `firstLine` on.
    virtual void ScrollJournalTo(int32_t firstLine) = 0;
    // The help pop-up beside the pointer.
    virtual void Helper(const QString& text) = 0;
    // Every account name of the journal window's first account list, in its order.
    virtual QStringList AccountList() const = 0;
    // The journal window's tool-bar background.
    virtual QPixmap ToolBarPicture() const = 0;
};

struct LedgerWindowServices {
    Project& project;
    ProgramState& state;
    Prompt& prompt;
    LocaleInfo locale;
    ScreenMetrics screen;
    Printers& printers;
    // Shows the print set-up dialog modally over `owner`; it leaves PrintCopies and PrintScale.
    std::function<void(QWidget* owner)> showPrintSetup;
    JournalLink& journal;
};
