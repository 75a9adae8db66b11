/*
 * Builds the accounting program's calculator window from its hand-over. It fills the calculator's
 * other services with empty values and no random source, and chooses the reduced engine variant.
 */
#include "calculator/ui/ReducedCalculator.h"

#include "calculator/ui/Rolling_Caculator.h"

Rolling_Caculator* NewReducedCalculator(const ReducedCalculatorHandOver& handOver, QWidget* owner) {
    // Opens and saves no calculations, so its chosen-file hand-over is never written.
    static MainsVars unusedVars;
    CalculatorServices services{unusedVars,
                                handOver.clipboard,
                                handOver.prompt,
                                handOver.screen,
                                handOver.separatorSample,
                                handOver.fallbackSeparators,
                                QString(),
                                QString(),
                                nullptr,
                                {},
                                {},
                                EngineVariant::Reduced};
    auto* window = new Rolling_Caculator(std::move(services), owner);
    // The window deletes itself when closed, so the returned pointer must not be used after that.
    window->setAttribute(Qt::WA_DeleteOnClose);
    return window;
}
