#include "calculator/engine/CalculationFile.h"

#include "common/RuntimeError.h"
#include "platform/CodePage.h"
#include "platform/FileErrors.h"

#include <QFile>
#include <QIODevice>
#include <QSaveFile>
#include <QStringList>

namespace CalculationFile {

namespace {

constexpr QByteArrayView LineEnd = "\r\n";
constexpr QByteArrayView Utf8Mark = "\xEF\xBB\xBF";
// The bytes of the longest line the writer writes, before its line end: in UTF-8 a character
// takes three bytes at most (a pair of surrogates, four for two), one more character's worth
// for the mark before an operator that is the mark, and the CR.
constexpr qsizetype MaxLineBytes = 3 * (qsizetype{MaxCalculationLineLength} + 1) + 1;
// The file's lines: the header, then the rows.
constexpr qsizetype MaxLines = qsizetype{MaxCalculationRows} + 1;

[[noreturn]] void NotACalculation() {
    throw RuntimeError(RuntimeErrorNumber::TypeMismatch, QStringLiteral("not a calculation"));
}

// What the tape holds as text: function entries (also of a button without a name, "(5)"),
// percent entries and what is typed over an entry.
bool IsEntryLike(const QString& text) {
    return IsTextEntry(text) || text.contains(u'(') || text.contains(u')');
}

// A number written with an exponent is a double's text (a Decimal is always written plain):
// it reads back as that double, which a Decimal would round away below 28 places.
bool HasExponent(const QString& text) {
    return text.contains(u'E') || text.contains(u'e');
}

// The writer writes a figure plain (digits, at most one decimal separator, never a group
// separator) in the separators of the locale it ran in, which need not be the reader's. The one
// mark a figure holds is therefore its decimal separator, whichever locale wrote it: "12,345"
// from a comma locale is twelve and a bit wherever it is opened, never twelve thousand. A
// second mark, or a group, makes the line no figure, so a file reads to the same figures in
// every locale or is refused.
NumberSeparators SeparatorsOfWrittenFigure(const QString& text, NumberSeparators reader) {
    NumberSeparators written{reader.decimal, QChar()};
    for (const QChar c : text) {
        if (c == u'.' || c == u',' || c == QChar(0x066B) || c == reader.decimal) {
            written.decimal = c;
            break;
        }
    }
    return written;
}

TapeValue ValueOfText(const QString& text, NumberSeparators separators) {
    if (text.isEmpty()) return TapeValue();
    if (IsEntryLike(text)) return TapeValue::Text(text);
    const std::optional<NumberDigits> digits = ParseNumberText(text, SeparatorsOfWrittenFigure(text, separators));
    if (!digits) NotACalculation();
    if (HasExponent(text)) {
        const double value = DoubleFromDigits(*digits);
        if (!TapeCanHold(value)) NotACalculation();
        return TapeValue::Of(value);
    }
    // A value beyond the Decimal's range throws: keeping it as a double would lose its
    // figures and write them back cut to fifteen on the next save.
    return TapeValue::Of(Decimal::FromDigits(*digits));
}

bool HasLineBreak(const QString& text) {
    return text.contains(u'\n') || text.contains(u'\r');
}

// A line of a UTF-8 file in bytes. The reader drops a mark at the start of a line, and files
// written before and elsewhere are read that way: a row whose operator is the mark's own
// character is written with a mark before it, so that the character comes back.
QByteArray Utf8Line(const QString& line) {
    const QByteArray bytes = line.toUtf8();
    return line.startsWith(QChar(0xFEFF)) ? Utf8Mark.toByteArray() + bytes : bytes;
}

// A row's line that reads back as the same operator and value: one line, and characters whole
// (a half of a surrogate pair would be written as a question mark).
bool Writable(const QString& line) {
    return !line.contains(u'\n') && QStringView(line).isValidUtf16();
}

// The caps of a file's lines, kept as its bytes arrive: a line longer than any row's, or one
// line more than a tape holds, is refused at once, before another byte is read or split. A
// last line without its line end counts as soon as its first byte is there.
class LineCaps {
public:
    // Looks at the bytes added to `bytes` since the last call.
    void Take(const QByteArray& bytes) {
        for (qsizetype end; (end = bytes.indexOf('\n', scanned_)) >= 0;) {
            Check(end - lineStart_);
            ++lines_;
            lineStart_ = scanned_ = end + 1;
        }
        scanned_ = bytes.size();
        if (scanned_ > lineStart_) Check(scanned_ - lineStart_);
    }

private:
    // A line of `length` bytes so far, after `lines_` whole ones.
    void Check(qsizetype length) const {
        if (length > MaxLineBytes || lines_ == MaxLines) NotACalculation();
    }

    qsizetype lineStart_ = 0;
    qsizetype scanned_ = 0;
    qsizetype lines_ = 0;
};

// The file's lines after the header, within the caps (LineCaps).
QList<QByteArray> DataLines(const QByteArray& bytes) {
    LineCaps caps;
    caps.Take(bytes);
    QList<QByteArray> lines = bytes.split('\n');
    if (bytes.endsWith('\n')) lines.removeLast();
    if (!lines.isEmpty()) lines.removeFirst();
    for (QByteArray& line : lines)
        if (line.endsWith('\r')) line.chop(1);
    return lines;
}

}  // namespace

bool Holds(const TapeValue& value, NumberSeparators separators) {
    const QString text = value.Text(separators.decimal);
    if (HasLineBreak(text)) return false;
    Tape one(1);
    one.SetValue(0, value);
    try {
        return Decode(Encode(one, separators), separators).Value(0).Text(separators.decimal) == text;
    } catch (const RuntimeError&) {
        return false;
    }
}

QByteArray Encode(const Tape& tape, NumberSeparators separators) {
    QStringList lines;
    lines.reserve(tape.Length() + 1);
    lines.append(CalculationHeader);
    bool codePage = true;
    for (int i = 0; i < tape.Length(); ++i) {
        lines.append(QString(tape.Op(i)) + tape.Value(i).Text(separators.decimal));
        if (!Writable(lines.last())) NotACalculation();
        codePage = codePage && CodePage::Holds(lines.last());
    }
    // An entry of a button named with characters the code page lacks would come back with
    // question marks: such a tape is written in UTF-8, marked so at the file's start.
    QByteArray bytes = codePage ? QByteArray() : Utf8Mark.toByteArray();
    for (const QString& line : lines) {
        bytes += codePage ? CodePage::Encode(line) : Utf8Line(line);
        bytes += LineEnd;
    }
    return bytes;
}

Tape Decode(const QByteArray& bytes, NumberSeparators separators) {
    const bool utf8 = bytes.startsWith(Utf8Mark);
    const QList<QByteArray> lines = DataLines(bytes);
    if (lines.isEmpty()) NotACalculation();
    Tape tape(static_cast<int>(lines.size()));
    for (int i = 0; i < lines.size(); ++i) {
        const QString line = utf8 ? QString::fromUtf8(lines[i]) : CodePage::Decode(lines[i]);
        if (line.isEmpty() || line.size() > MaxCalculationLineLength) NotACalculation();
        tape.SetOp(i, line.front());
        tape.SetValue(i, ValueOfText(line.mid(1), separators));
    }
    return tape;
}

void Save(const QString& path, const Tape& tape, NumberSeparators separators) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) FileErrors::Throw(file);
    const QByteArray bytes = Encode(tape, separators);
    FileErrors::Write(file, bytes);
    FileErrors::Commit(file);
}

Tape Read(QIODevice& device, NumberSeparators separators) {
    // In blocks into one buffer, each block's lines measured against the caps as it arrives.
    constexpr qsizetype Block = qsizetype{1} << 18;
    QByteArray bytes;
    LineCaps caps;
    for (;;) {
        const qsizetype before = bytes.size();
        bytes.resize(before + Block);
        const qint64 got = device.read(bytes.data() + before, Block);
        if (got < 0) throw RuntimeError(RuntimeErrorNumber::PathFileAccess, device.errorString());
        bytes.resize(before + got);
        if (got == 0) break;
        caps.Take(bytes);
    }
    return Decode(bytes, separators);
}

Tape Load(const QString& path, NumberSeparators separators) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) FileErrors::Throw(file);
    try {
        return Read(file, separators);
    } catch (const RuntimeError&) {
        if (file.error() != QFileDevice::NoError) FileErrors::Throw(file);
        throw;
    }
}

}  // namespace CalculationFile
