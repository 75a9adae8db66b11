#pragma once
// The field encodings shared by the binary project file and the legacy export: texts with a
// 16-bit length, values with a 16-bit type code, fixed texts, journal line records and the
// five chart arrays. Texts are bytes of the 8-bit code page; numbers are little-endian.
#include "accounting/files/ByteSink.h"
#include "accounting/files/ByteSource.h"
#include "accounting/files/TextCuts.h"
#include "accounting/model/ChartOfAccounts.h"
#include "common/FixedText.h"
#include "accounting/model/JournalLine.h"
#include "platform/CodePage.h"
#include <QString>
#include <functional>
#include <optional>

namespace ProjectEncoding {

// The most bytes a text field takes; a longer text is cut and the cut reported.
inline constexpr qsizetype MaxTextBytes = 32767;
inline constexpr int16_t ValueAbsent = 0;
inline constexpr int16_t ValueText = 8;
// The fixed part of a line record: ID 14, date 4, side 1, folio 8, amount 8, notes length 2,
// reconcile state 1.
inline constexpr qint64 LineRecordMinimum = 38;
// Folio 8, name length 2, type 1, notes length 2, details length 2.
inline constexpr qint64 ChartElementMinimum = 15;

// Elements written per chart array: AccountLast + 1, and never fewer than 14.
int ChartElementCount(int accountLast);

// Both answer true when the text had to be cut to MaxTextBytes.
[[nodiscard]] bool WriteText(ByteSink& sink, const QString& text);
[[nodiscard]] bool WriteValue(ByteSink& sink, const std::optional<QString>& text);
// Writes and adds `what` to the cuts when the text had to be cut.
void WriteText(ByteSink& sink, const QString& text, TextCuts& cuts, const QString& what);
void WriteValue(ByteSink& sink, const std::optional<QString>& text, TextCuts& cuts, const QString& what);
void WriteAbsentValue(ByteSink& sink);
// Exactly N bytes: one per character in a single-byte code page; in a double-byte one as many
// whole characters as fit, the field's blanks (or NULs) after them.
QByteArray EncodeFixed(const QChar* chars, int n);
// The N characters a field of N bytes reads as: in a double-byte code page the characters its
// bytes hold, then the field's blanks (or NULs) up to N.
void DecodeFixed(QByteArrayView bytes, QChar* chars);
template <int N>
void WriteFixedText(ByteSink& sink, const FixedText<N>& text)
{
    sink.Bytes(EncodeFixed(text.Data(), N));
}
// True when the notes had to be cut.
[[nodiscard]] bool WriteLineRecord(ByteSink& sink, const JournalLine& line);
void WriteChartArrays(ByteSink& sink, const ChartOfAccounts& chart, TextCuts& cuts);

QString ReadText(ByteSource& source);
std::optional<QString> ReadValue(ByteSource& source);
template <int N>
void ReadFixedText(ByteSource& source, FixedText<N>& text)
{
    QChar chars[N];
    DecodeFixed(source.Take(N), chars);
    for (int i = 0; i < N; ++i)
        text.Set(i, chars[i]);
}
void ReadLineRecord(ByteSource& source, JournalLine& line);
// Replaces the chart by `elementCount` elements read from the source, AccountLast =
// `accountLast`. `afterTypes` runs between the types and the notes.
void ReadChartArrays(ByteSource& source, ChartOfAccounts& chart, int16_t accountLast,
                     const std::function<void()>& afterTypes);

}  // namespace ProjectEncoding
