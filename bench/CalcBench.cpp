// The tape calculator's engine: a full recomputation of a long tape (32768 rows, the most a
// tape holds), as every keystroke triggers, and the formula evaluator of the function buttons.
#include "calculator/engine/Evalation.h"
#include "calculator/engine/TotalsEngine.h"

#include <benchmark/benchmark.h>

#include <random>

namespace {

constexpr int TapeLength = 32768;

// Amounts with two places, as typed, under "+" and "-".
Tape PlainNumberTape() {
    Tape tape(TapeLength);
    std::mt19937 engine(42);
    std::uniform_int_distribution<int64_t> cents(-500000, 5000000);
    for (int i = 0; i < TapeLength; ++i) {
        const Decimal amount = Decimal::FromInt64(cents(engine)) / Decimal::FromInt64(100);
        tape.SetValue(i, TapeValue::Of(amount));
        tape.SetOp(i, i % 5 == 4 ? QChar(u'-') : QChar(u'+'));
    }
    return tape;
}

// Few amounts, each many times over, half typed (Decimal) and half pasted from the journal
// (double): long runs of equal values of both kinds for the sort behind Mean and Mode.
Tape RepeatedAmountsTape() {
    Tape tape(TapeLength);
    std::mt19937 engine(7);
    std::uniform_int_distribution<int64_t> cents(1, 500);
    for (int i = 0; i < TapeLength; ++i) {
        const int64_t amount = cents(engine) * 25;
        tape.SetValue(i, i % 2 == 0 ? TapeValue::Of(Decimal::FromInt64(amount) / Decimal::FromInt64(100))
                                    : TapeValue::Of(static_cast<double>(amount) / 100.0));
    }
    return tape;
}

void BenchmarkTotal(benchmark::State& state, TotalMode mode, int decimals, const Tape& tape = PlainNumberTape()) {
    TotalsEngine engine(TotalsSettings{mode, decimals, NumberSeparators{u'.', u','}, EngineVariant::Full});
    QString shown;
    for (auto _ : state) {
        shown = engine.MailCalc(tape, {}, shown).text;
        benchmark::DoNotOptimize(shown);
    }
    state.SetItemsProcessed(state.iterations() * TapeLength);
    state.SetLabel(shown.toStdString());
}

void MailCalcNumbers(benchmark::State& state) { BenchmarkTotal(state, TotalMode::Numbers, 2); }
void MailCalcMean(benchmark::State& state) { BenchmarkTotal(state, TotalMode::Mean, VariableDecimals); }
void MailCalcMode(benchmark::State& state) { BenchmarkTotal(state, TotalMode::Mode, VariableDecimals); }
void MailCalcMeanOfRepeatedAmounts(benchmark::State& state) {
    BenchmarkTotal(state, TotalMode::Mean, VariableDecimals, RepeatedAmountsTape());
}
void MailCalcModeOfRepeatedAmounts(benchmark::State& state) {
    BenchmarkTotal(state, TotalMode::Mode, VariableDecimals, RepeatedAmountsTape());
}

void EvaluateButtonFormula(benchmark::State& state) {
    const QString formula = QStringLiteral("2*(3+4)^2-10/4");
    for (auto _ : state) {
        QString result = EvaluateFormula(formula);
        benchmark::DoNotOptimize(result);
    }
    state.SetItemsProcessed(state.iterations());
}

}  // namespace

BENCHMARK(MailCalcNumbers)->Unit(benchmark::kMillisecond);
BENCHMARK(MailCalcMean)->Unit(benchmark::kMillisecond);
BENCHMARK(MailCalcMode)->Unit(benchmark::kMillisecond);
BENCHMARK(MailCalcMeanOfRepeatedAmounts)->Unit(benchmark::kMillisecond);
BENCHMARK(MailCalcModeOfRepeatedAmounts)->Unit(benchmark::kMillisecond);
BENCHMARK(EvaluateButtonFormula)->Unit(benchmark::kMicrosecond);
