#pragma once
// The accounting program's calculator window: the tape calculator in its reduced
// configuration. The program hands it only what every window of its own takes; nothing comes
// back, and the windows share nothing with each other.
#include "common/DecimalText.h"
#include "platform/ScreenMetrics.h"

#include <QString>

class Clipboard;
class Prompt;
class QWidget;
class Rolling_Caculator;

struct ReducedCalculatorHandOver {
    Clipboard& clipboard;  // its paste reads journal entries copied in the journal window
    Prompt& prompt;
    ScreenMetrics screen;
    // The locale's 1000.1 with two decimals and grouping, and the separators to use when it
    // shows none.
    QString separatorSample;
    NumberSeparators fallbackSeparators;
};

// A new window owned by `owner`, deleted when it is closed; not yet shown.
Rolling_Caculator* NewReducedCalculator(const ReducedCalculatorHandOver& handOver, QWidget* owner);
