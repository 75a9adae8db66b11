// Reading typed and stored amounts: the journal window parses on every key release and a
// project open parses every amount of a text project file.
#include "common/Currency.h"

#include <benchmark/benchmark.h>

#include <QString>
#include <array>

namespace {

const std::array<QString, 6> TypicalAmounts = {
    QStringLiteral("12.5"),         QStringLiteral("1234.56"),
    QStringLiteral("-0.0001"),      QStringLiteral("  98765.4321 "),
    QStringLiteral("1020.1"),       QStringLiteral("922337203685477.5807"),
};

void BM_CurrencyParse(benchmark::State& state)
{
    for (auto _ : state) {
        for (const QString& text : TypicalAmounts)
            benchmark::DoNotOptimize(Currency::Parse(text));
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(TypicalAmounts.size()));
}
BENCHMARK(BM_CurrencyParse);

void BM_CurrencyPlainText(benchmark::State& state)
{
    std::array<Currency, TypicalAmounts.size()> values;
    for (size_t i = 0; i < values.size(); ++i)
        values[i] = *Currency::Parse(TypicalAmounts[i]);
    for (auto _ : state) {
        for (Currency value : values)
            benchmark::DoNotOptimize(value.ToPlainText());
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(values.size()));
}
BENCHMARK(BM_CurrencyPlainText);

}  // namespace
