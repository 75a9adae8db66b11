// Opening a full tape (32,768 rows) from its file, through the reader the program uses, and
// from bytes already in memory.
#include "calculator/engine/CalculationFile.h"

#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>

namespace {

// The same separators are passed to the decimal parser, the encoder and both readers, so the text
// written for each value is read back with the same decimal and grouping characters.
constexpr NumberSeparators Point{u'.', u','};

QByteArray FullTapeBytes() {
    // One row for each of MaxCalculationRows. Every third row (i = 0, 3, 6, …) subtracts and the
    // rest add. Each value is (i × 7919) mod 100000 followed by ".25", so i = 2 gives 15838.25 and
    // i = 20 gives 58380.25.
    Tape tape(MaxCalculationRows);
    for (int i = 0; i < tape.Length(); ++i) {
        tape.SetOp(i, i % 3 == 0 ? u'-' : u'+');
        tape.SetValue(i, TapeValue::Of(*Decimal::FromText(QString::number((i * 7919) % 100000) + QStringLiteral(".25"), Point)));
    }
    return CalculationFile::Encode(tape, Point);
}

void LoadFullTapeFile(benchmark::State& state) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("full.Clc"));
    QFile file(path);
    // If the file cannot be opened or written, the run is marked failed and returns before any
    // timed iteration.
    if (!file.open(QIODevice::WriteOnly) || file.write(FullTapeBytes()) < 0) {
        state.SkipWithError("cannot write the tape's file");
        return;
    }
    // The file is closed so its bytes are on disk before Load opens the path on its own.
    file.close();
    for (auto _ : state) benchmark::DoNotOptimize(CalculationFile::Load(path, Point).Length());
    // Throughput is counted as one whole file per iteration, using the size of the file on disk.
    state.SetBytesProcessed(state.iterations() * QFile(path).size());
}
BENCHMARK(LoadFullTapeFile)->Unit(benchmark::kMillisecond);

void ReadFullTapeFromMemory(benchmark::State& state) {
    const QByteArray bytes = FullTapeBytes();
    for (auto _ : state) {
        // A fresh buffer each iteration starts reading at position 0. Reusing one would leave it
        // at the end after the first read.
        QBuffer buffer;
        buffer.setData(bytes);
        buffer.open(QIODevice::ReadOnly);
        benchmark::DoNotOptimize(CalculationFile::Read(buffer, Point).Length());
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
}
BENCHMARK(ReadFullTapeFromMemory)->Unit(benchmark::kMillisecond);

}  // namespace
