/*
 * Produces the total box for one recompute. MailCalc picks the statistic for the total mode, turns
 * any thrown failure into "Overflow" or "Error", and colours the text in the full engine. The
 * Numbers total runs the full or the reduced pass and then formats its result.
 */
#include "calculator/engine/TotalsEngine.h"

#include "calculator/engine/NumbersTotal.h"
#include "calculator/engine/StatisticsTotal.h"

namespace {

// Overflow shows alone; other failures get the pass's error prefix only in the full engine.
QString FailureText(const NumbersTotal& pass, EngineVariant variant) {
    if (pass.lastFailure == StepFailure::Overflow) return QStringLiteral("Overflow");
    const QString prefix = variant == EngineVariant::Full ? pass.errorPrefix : QString();
    return prefix + QStringLiteral("Error");
}

QString NumbersText(const Tape& tape, std::span<const FunctionButton> buttons, const TotalsSettings& settings) {
    const bool full = settings.variant == EngineVariant::Full;
    const NumbersTotal pass = full ? RunNumbersPass(tape, buttons, settings.separators)
                                   : RunReducedNumbersPass(tape, settings.separators);
    if (pass.lastFailure != StepFailure::None) return FailureText(pass, settings.variant);
    // VariableDecimals (25) shows every figure unformatted; any other count shows that many places
    // with grouping.
    if (settings.decimals == VariableDecimals) return pass.total.PlainText(settings.separators.decimal);
    NumberFormat format;
    format.decimals = settings.decimals;
    format.leadingZero = false;
    // Only the reduced engine shows a negative total in parentheses.
    format.parenthesesForNegative = !full;
    format.grouping = true;
    format.separators = settings.separators;
    return pass.total.FormattedText(format);
}

}  // namespace

TotalBox TotalsEngine::MailCalc(const Tape& tape, std::span<const FunctionButton> buttons, const QString& shownText,
                                const JobProgress& progress) {
    const NumberSeparators separators = settings_.separators;
    std::optional<QString> text;
    try {
        switch (settings_.totalMode) {
        case TotalMode::Numbers: text = NumbersText(tape, buttons, settings_); break;
        case TotalMode::Average: text = AverageTotal(tape.Values(), separators); break;
        case TotalMode::Mean: text = MeanTotal(tape.Values(), sortedCopy_, separators, progress); break;
        case TotalMode::Mode: text = ModeTotal(tape.Values(), sortedCopy_, separators, progress); break;
        }
    } catch (const std::exception& failure) {
        // A statistic whose arithmetic fails shows the failure as the Numbers total would.
        text = ClassifyFailure(failure) == StepFailure::Overflow ? QStringLiteral("Overflow")
                                                                 : QStringLiteral("Error");
    }

    TotalBox box;
    // Average and Mean give no text when nothing counts, which keeps the box's current text;
    // Numbers and Mode always give one.
    box.text = text.value_or(shownText);
    if (settings_.variant == EngineVariant::Full) {
        // Only the full engine sets the ink; the reduced one leaves it Keep.
        box.ink = box.text.startsWith(u'-') ? TotalBox::Ink::NegativeRed : TotalBox::Ink::Black;
    }
    return box;
}
