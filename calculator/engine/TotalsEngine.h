#pragma once
// The totals engine: recomputes from the whole tape what the total box shows, in the chosen
// total mode. Nothing is cached between runs except the sorted copy the Mean and Mode totals
// leave behind.
#include "calculator/engine/JobProgress.h"
#include "calculator/engine/Tape.h"
#include "common/DecimalText.h"

#include <QString>
#include <cstdint>
#include <span>
#include <vector>

enum class TotalMode : int16_t { Numbers = 0, Average = 1, Mean = 2, Mode = 3 };

// The calculator program's engine, or the reduced one of the accounting program's calculator
// window: only "+", "-", "x" and "/", every entry read as a number, no error prefix, negative
// totals in parentheses with fixed decimals, and no colour on the total box.
enum class EngineVariant { Full, Reduced };

inline constexpr int VariableDecimals = 25;
// RGB(192,0,0) as &HBBGGRR.
inline constexpr uint32_t NegativeTotalBgr = 0x0000C0;

// A function button as the engine reads it: its Caption (name) and Tag (formula).
struct FunctionButton {
    QString caption;
    QString formula;
};

struct TotalsSettings {
    TotalMode totalMode = TotalMode::Numbers;
    int decimals = VariableDecimals;  // places of the Numbers total; 25 is "Variable"
    NumberSeparators separators;
    EngineVariant variant = EngineVariant::Full;
};

struct TotalBox {
    enum class Ink { Keep, Black, NegativeRed };
    QString text;
    Ink ink = Ink::Keep;
};

class TotalsEngine {
public:
    explicit TotalsEngine(const TotalsSettings& settings = {}) : settings_(settings) {}

    TotalsSettings& Settings() { return settings_; }
    const TotalsSettings& Settings() const { return settings_; }

    // The total box's new text and ink. `shownText` is what the box shows now: a statistic
    // that cannot be computed leaves it. Never throws for anything on the tape. The Mean and
    // Mode totals sort a copy of the tape and tell `progress` how far they are.
    TotalBox MailCalc(const Tape& tape, std::span<const FunctionButton> buttons, const QString& shownText,
                      const JobProgress& progress = {});

    const std::vector<TapeValue>& SortedCopy() const { return sortedCopy_; }

private:
    TotalsSettings settings_;
    std::vector<TapeValue> sortedCopy_;
};
