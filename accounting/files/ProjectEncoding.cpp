#include "accounting/files/ProjectEncoding.h"

#include "common/RuntimeError.h"

#include <QtEndian>
#include <algorithm>

namespace ProjectEncoding {

namespace {

constexpr int MinimumChartElements = 14;

[[noreturn]] void ThrowBadValue(const char* what)
{
    throw RuntimeError(RuntimeErrorNumber::TypeMismatch, QString::fromLatin1(what));
}

}  // namespace

int ChartElementCount(int accountLast)
{
    return std::max(accountLast + 1, MinimumChartElements);
}

bool WriteText(ByteSink& sink, const QString& text)
{
    if (text.isEmpty()) {
        sink.I16(0);
        return false;
    }
    QByteArray bytes = CodePage::Encode(text);
    const bool cut = bytes.size() > MaxTextBytes;
    // The length field is 16 bits and counts bytes; a wrapped length would make the rest of
    // the file unreadable, so the text loses its end instead, never half a character, and the
    // user is told.
    if (cut)
        bytes.truncate(CodePage::WholeCharacters(bytes, MaxTextBytes));
    sink.I16(static_cast<int16_t>(bytes.size()));
    sink.Bytes(bytes);
    return cut;
}

bool WriteValue(ByteSink& sink, const std::optional<QString>& text)
{
    if (!text) {
        WriteAbsentValue(sink);
        return false;
    }
    sink.I16(ValueText);
    return WriteText(sink, *text);
}

void WriteText(ByteSink& sink, const QString& text, TextCuts& cuts, const QString& what)
{
    if (WriteText(sink, text))
        cuts.fields << what;
}

void WriteValue(ByteSink& sink, const std::optional<QString>& text, TextCuts& cuts, const QString& what)
{
    if (WriteValue(sink, text))
        cuts.fields << what;
}

void WriteAbsentValue(ByteSink& sink)
{
    sink.I16(ValueAbsent);
}

QByteArray EncodeFixed(const QChar* chars, int n)
{
    QByteArray bytes = CodePage::Encode(QStringView(chars, n));
    if (bytes.size() == n)
        return bytes;
    if (CodePage::IsDoubleByte()) {
        // What fills the field after its text is its blanks, or NULs in one never written.
        const char fill = n > 0 && chars[n - 1] == u'\0' ? '\0' : ' ';
        bytes.truncate(CodePage::WholeCharacters(bytes, n));
        return bytes.leftJustified(n, fill);
    }
    // A character took more or fewer bytes than one (a surrogate pair, a code point written
    // out): the field keeps its width with one byte a character, the letter without accents
    // where that is one byte, and only a character with no such letter as the "?" of old.
    bytes.clear();
    for (int i = 0; i < n; ++i) {
        const QByteArray one = CodePage::Encode(QStringView(chars + i, 1));
        bytes.append(one.size() == 1 ? one.at(0) : '?');
    }
    return bytes;
}

void DecodeFixed(QByteArrayView bytes, QChar* chars)
{
    const qsizetype n = bytes.size();
    if (!CodePage::IsDoubleByte()) {
        for (qsizetype i = 0; i < n; ++i)
            chars[i] = CodePage::DecodeByte(static_cast<unsigned char>(bytes[i]));
        return;
    }
    const QString text = CodePage::Decode(bytes);
    const QChar fill = !text.isEmpty() && text.back() == u'\0' ? QChar(u'\0') : QChar(u' ');
    for (qsizetype i = 0; i < n; ++i)
        chars[i] = i < text.size() ? text[i] : fill;
}

bool WriteLineRecord(ByteSink& sink, const JournalLine& line)
{
    WriteFixedText(sink, line.EntryId);
    sink.I32(line.EntryDate);
    sink.U8(line.Side);
    sink.Money(line.AccountFolio);
    sink.Money(line.Amount);
    const bool cut = WriteText(sink, line.Notes);
    sink.U8(line.ReconcileState);
    return cut;
}

void WriteChartArrays(ByteSink& sink, const ChartOfAccounts& chart, TextCuts& cuts)
{
    const int n = ChartElementCount(chart.AccountLast());
    const int held = chart.ElementCount();
    // A chart that somehow holds fewer elements than the layout needs is padded with free
    // slots, so the file stays readable.
    for (int k = 0; k < n; ++k)
        sink.Money(k < held ? chart.AccountFolio(k) : Currency());
    for (int k = 0; k < n; ++k) {
        if (WriteText(sink, k < held ? chart.AccountName(k) : QString()))
            cuts.fields << QStringLiteral("Name of account %1").arg(k);
    }
    for (int k = 0; k < n; ++k)
        sink.U8(k < held ? chart.AccountType(k) : 0);
    for (int k = 0; k < n; ++k) {
        if (WriteText(sink, k < held ? chart.AccountNote(k) : QString()))
            cuts.fields << QStringLiteral("Notes of account %1").arg(k);
    }
    for (int k = 0; k < n; ++k) {
        if (WriteText(sink, k < held ? chart.AccountDetail(k) : QString()))
            cuts.fields << QStringLiteral("Details of account %1").arg(k);
    }
}

QString ReadText(ByteSource& source)
{
    // Read as unsigned: lengths up to 65535 are accepted when the bytes are there, so an
    // older file with a long text still opens.
    const auto length = static_cast<uint16_t>(source.I16());
    if (length == 0)
        return QString();
    return CodePage::Decode(source.Take(length));
}

std::optional<QString> ReadValue(ByteSource& source)
{
    switch (source.I16()) {
    case ValueAbsent:
        return std::nullopt;
    case ValueText:
        return ReadText(source);
    default:
        ThrowBadValue("Type mismatch");
    }
}

void ReadLineRecord(ByteSource& source, JournalLine& line)
{
    ReadFixedText(source, line.EntryId);
    line.EntryDate = source.I32();
    line.Side = source.U8();
    line.AccountFolio = source.Money();
    line.Amount = source.Money();
    line.Notes = ReadText(source);
    line.ReconcileState = source.U8();
}

void ReadChartArrays(ByteSource& source, ChartOfAccounts& chart, int16_t accountLast,
                     const std::function<void()>& afterTypes)
{
    const int n = ChartElementCount(accountLast);
    source.Require(static_cast<qint64>(n) * ChartElementMinimum);
    chart.Clear(n);
    chart.SetAccountLast(accountLast);
    for (int k = 0; k < n; ++k)
        chart.SetAccountFolio(k, source.Money());
    for (int k = 0; k < n; ++k)
        chart.SetAccountName(k, ReadText(source));
    for (int k = 0; k < n; ++k)
        chart.SetAccountType(k, source.U8());
    if (afterTypes)
        afterTypes();
    for (int k = 0; k < n; ++k)
        chart.SetAccountNote(k, ReadText(source));
    for (int k = 0; k < n; ++k)
        chart.SetAccountDetail(k, ReadText(source));
}

}  // namespace ProjectEncoding
