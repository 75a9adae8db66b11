// The calculator window's tape behind its keys: a key released on a full tape (which stores
// the row and recomputes the whole total), Sort Numbers on a full tape, and pasting a long
// journal selection copied from the accounting program.
#include "calculator/ui/TapeController.h"

#include <benchmark/benchmark.h>

#include <QStringList>

namespace {

constexpr NumberSeparators Point{u'.', u','};
constexpr int VisibleRows = 20;

QString JournalText(int lines) {
    QStringList text;
    text.reserve(lines + 1);
    for (int i = 0; i < lines; ++i) {
        const QString amount = QString::number(100 + i % 9000) + QStringLiteral(".25");
        text << (i % 2 == 0 ? QStringLiteral("1000\t\tCash\t") + amount + QStringLiteral("\t")
                            : QStringLiteral("\t4000\tSales\t") + amount + QStringLiteral("\tSale_"));
    }
    text << QStringLiteral("QX");
    return text.join(QStringLiteral("\r\n"));
}

QString PlainText(int lines) {
    QStringList text;
    for (int i = 0; i < lines; ++i) text << QString::number((i * 7919) % 100000 - 20000) + QStringLiteral(".5");
    return text.join(QStringLiteral("\r\n"));
}

TapeController FullTape(const QString& text) {
    TapeController tape(VisibleRows, Point);
    tape.SetVisibleRows(VisibleRows - 1);
    tape.PasteNumbers(text);
    return tape;
}

// Pasted journal amounts are doubles, which meet the Decimal total through a conversion;
// typed and plain-pasted numbers are Decimals.
void KeyRelease(benchmark::State& state, const QString& text) {
    TapeController tape = FullTape(text);
    tape.RowFocused(3, 0);
    for (auto _ : state) {
        tape.RowKeyUp(3, 0);
        benchmark::DoNotOptimize(tape.TotalText());
    }
    state.SetLabel(QStringLiteral("%1 elements").arg(tape.TapeData().Length()).toStdString());
}

void KeyReleaseOnJournalTape(benchmark::State& state) { KeyRelease(state, JournalText(MaxTapeLength)); }
void KeyReleaseOnTypedTape(benchmark::State& state) { KeyRelease(state, PlainText(MaxTapeLength)); }

void SortNumbersOnFullTape(benchmark::State& state) {
    const TapeController full = FullTape(JournalText(MaxTapeLength));
    for (auto _ : state) {
        state.PauseTiming();
        TapeController tape = full;
        state.ResumeTiming();
        tape.SortNumbers();
        benchmark::DoNotOptimize(tape.TotalText());
    }
}

void PasteJournalLines(benchmark::State& state) {
    const QString text = JournalText(30000);
    TapeController tape(VisibleRows, Point);
    tape.SetVisibleRows(VisibleRows - 1);
    for (auto _ : state) {
        tape.PasteNumbers(text);
        benchmark::DoNotOptimize(tape.TotalText());
    }
}

void PastePlainLines(benchmark::State& state) {
    const QString text = PlainText(32000);
    TapeController tape(VisibleRows, Point);
    tape.SetVisibleRows(VisibleRows - 1);
    for (auto _ : state) {
        tape.PasteNumbers(text);
        benchmark::DoNotOptimize(tape.TotalText());
    }
}

}  // namespace

BENCHMARK(KeyReleaseOnJournalTape)->Unit(benchmark::kMillisecond);
BENCHMARK(KeyReleaseOnTypedTape)->Unit(benchmark::kMillisecond);
BENCHMARK(SortNumbersOnFullTape)->Unit(benchmark::kMillisecond);
BENCHMARK(PasteJournalLines)->Unit(benchmark::kMillisecond);
BENCHMARK(PastePlainLines)->Unit(benchmark::kMillisecond);
