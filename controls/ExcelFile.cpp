#include "controls/ExcelFile.h"

#include "common/DateSerial.h"
#include "common/Rounding.h"
#include "common/RuntimeError.h"
#include "platform/CodePage.h"
#include "platform/FileErrors.h"

#include <QDate>
#include <QFileInfo>
#include <QLocale>
#include <QtEndian>
#include <cmath>
#include <cstring>
#include <optional>

namespace {

constexpr int16_t Ok = 0;
constexpr int MaxTextBytes = 255;
constexpr uint16_t CodePageRecord = 0x0042;

void Append16(QByteArray& out, uint16_t value)
{
    char bytes[2];
    qToLittleEndian<uint16_t>(value, bytes);
    out.append(bytes, 2);
}

void AppendDouble(QByteArray& out, double value)
{
    uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    char bytes[8];
    qToLittleEndian<uint64_t>(bits, bytes);
    out.append(bytes, 8);
}

bool IsByte(int32_t value) { return value >= 0 && value <= 255; }

// Spreadsheet programs read "&" in a header or footer as the start of a code (page number,
// date, font): a doubled "&" prints as one.
QString PrintedAsIs(const QString& text)
{
    QString doubled = text;
    return doubled.replace(u'&', QStringLiteral("&&"));
}

// Rows and columns are numbered from 1 by callers and from 0 in the file; the field is an
// unsigned 16-bit number, so 0 becomes 0xFFFF and numbers up to 98303 wrap around.
std::optional<uint16_t> CellIndex(int32_t oneBased)
{
    if (oneBased < -32767 || oneBased > 98303)
        return std::nullopt;
    return static_cast<uint16_t>(static_cast<uint32_t>(oneBased - 1) & 0xFFFFu);
}

// What a general value is worth as a number; nullopt when it cannot be converted.
std::optional<double> NumberOf(const QVariant& value)
{
    if (!value.isValid() || value.isNull())
        return 0.0;
    switch (value.typeId()) {
    case QMetaType::Bool:
        return value.toBool() ? -1.0 : 0.0;
    case QMetaType::QDate: {
        const auto serial = DateSerials::FromDate(value.toDate());
        if (!serial)
            return std::nullopt;
        return static_cast<double>(*serial);
    }
    case QMetaType::QString:
    case QMetaType::QByteArray: {
        const QString text = value.toString().trimmed();
        bool ok = false;
        double number = QLocale::system().toDouble(text, &ok);
        if (!ok)
            number = QLocale::c().toDouble(text, &ok);
        if (!ok)
            return std::nullopt;
        return number;
    }
    default: {
        bool ok = false;
        const double number = value.toDouble(&ok);
        if (!ok)
            return std::nullopt;
        return number;
    }
    }
}

// The three attribute bytes every cell record carries after its row and column.
QByteArray CellHead(uint16_t row, uint16_t column, int32_t hiddenLocked, int32_t cellFontUsed,
                    int32_t alignment)
{
    QByteArray head;
    Append16(head, row);
    Append16(head, column);
    head.append(static_cast<char>(hiddenLocked));
    head.append(static_cast<char>(cellFontUsed));
    head.append(static_cast<char>(alignment));
    return head;
}

}  // namespace

ExcelFile::ExcelFile()
{
    for (uint16_t word : {uint16_t(Bof), uint16_t(4), uint16_t(2), uint16_t(0x000A)})
        Append16(bofRecord_, word);
    for (uint16_t word : {uint16_t(Eof), uint16_t(0)})
        Append16(eofRecord_, word);
}

ExcelFile::~ExcelFile()
{
    if (IsOpen())
        CloseFile();
}

int16_t ExcelFile::Fail(int16_t status)
{
    if (status != Ok && firstFailure_ == Ok)
        firstFailure_ = status;
    return status;
}

int16_t ExcelFile::CreateFile(const QString& FileName)
{
    if (IsOpen())
        return Fail(RuntimeErrorNumber::FileAlreadyOpen);
    firstFailure_ = Ok;
    const QFileInfo info(FileName);
    // A protected file is refused before anything touches it; a missing write bit counts
    // even for an administrator, as the read-only attribute does.
    if (info.exists() && info.isFile() &&
        (!info.isWritable() || !(info.permissions() & QFileDevice::WriteOwner)))
        return Fail(RuntimeErrorNumber::PathFileAccess);
    file_.setFileName(FileName);
    // Truncating rather than writing over an old file from its first byte: a longer old
    // file would otherwise keep its tail after our EOF record.
    if (!file_.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return Fail(static_cast<int16_t>(FileErrors::NumberFor(file_)));
    // A worksheet in a code page other than the Western one names its page, so that a
    // spreadsheet program reads its labels alike in every locale; a Western one stays as the
    // format has always had it.
    QByteArray head = bofRecord_;
    if (CodePage::Current() != CodePage::Western) {
        Append16(head, CodePageRecord);
        Append16(head, 2);
        Append16(head, static_cast<uint16_t>(CodePage::Current()));
    }
    if (const int16_t status = WriteBytes(head); status != Ok) {
        file_.close();
        return Fail(status);
    }
    return Ok;
}

int16_t ExcelFile::CloseFile()
{
    if (!IsOpen())
        return Fail(RuntimeErrorNumber::BadFileNameOrNumber);
    int16_t status = WriteBytes(eofRecord_);
    if (status == Ok && !file_.flush())
        status = static_cast<int16_t>(FileErrors::NumberFor(file_));
    file_.close();
    if (status == Ok && file_.error() != QFileDevice::NoError)
        status = static_cast<int16_t>(FileErrors::NumberFor(file_));
    return Fail(status);
}

int16_t ExcelFile::WriteRecord(uint16_t number, const QByteArray& body)
{
    if (!IsOpen())
        return Fail(RuntimeErrorNumber::BadFileNameOrNumber);
    QByteArray record;
    record.reserve(4 + body.size());
    Append16(record, number);
    Append16(record, static_cast<uint16_t>(body.size()));
    record.append(body);
    return Fail(WriteBytes(record));
}

int16_t ExcelFile::WriteBytes(const QByteArray& bytes)
{
    try {
        FileErrors::Write(file_, bytes);
        return Ok;
    } catch (const RuntimeError& error) {
        return static_cast<int16_t>(error.Number());
    }
}

// Fixed part, one count byte, then the characters in the code page.
int16_t ExcelFile::WriteCountedText(uint16_t number, const QByteArray& fixedPart,
                                    const QString& text)
{
    const QByteArray bytes = CodePage::Encode(text);
    if (bytes.size() > MaxTextBytes)
        return Fail(RuntimeErrorNumber::Overflow);
    QByteArray body = fixedPart;
    body.append(static_cast<char>(bytes.size()));
    body.append(bytes);
    return WriteRecord(number, body);
}

int16_t ExcelFile::WriteFlag(uint16_t number, bool value)
{
    QByteArray body;
    Append16(body, value ? 1 : 0);
    return WriteRecord(number, body);
}

int16_t ExcelFile::WriteValue(int32_t ValueType, int32_t CellFontUsed, int32_t Alignment,
                              int32_t HiddenLocked, int32_t lrow, int32_t lcol,
                              const QVariant& Value)
{
    if (ValueType < 0 || ValueType > 2)
        return Ok;
    const auto row = CellIndex(lrow);
    const auto column = CellIndex(lcol);
    if (!row || !column || !IsByte(CellFontUsed) || !IsByte(Alignment) || !IsByte(HiddenLocked))
        return Fail(RuntimeErrorNumber::Overflow);
    QByteArray body = CellHead(*row, *column, HiddenLocked, CellFontUsed, Alignment);

    if (ValueType == 2) {
        // A long label loses its end rather than the whole cell.
        QByteArray bytes = CodePage::Encode(Value.toString());
        bytes.truncate(CodePage::WholeCharacters(bytes, MaxTextBytes));
        body.append(static_cast<char>(bytes.size()));
        body.append(bytes);
        return WriteRecord(Label, body);
    }

    const auto number = NumberOf(Value);
    if (!number)
        return Fail(RuntimeErrorNumber::TypeMismatch);
    if (ValueType == 1) {
        AppendDouble(body, *number);
        return WriteRecord(Number, body);
    }
    if (!std::isfinite(*number) || *number < -32768.5 || *number > 32767.5)
        return Fail(RuntimeErrorNumber::Overflow);
    const int64_t whole = RoundHalfEven(*number);
    if (whole < -32768 || whole > 32767)
        return Fail(RuntimeErrorNumber::Overflow);
    Append16(body, static_cast<uint16_t>(static_cast<int16_t>(whole)));
    return WriteRecord(Integer, body);
}

int16_t ExcelFile::SetMargin(int32_t Margin, double MarginValue)
{
    if (Margin < -32768 || Margin > 32767)
        return Fail(RuntimeErrorNumber::Overflow);
    QByteArray body;
    AppendDouble(body, MarginValue);
    return WriteRecord(static_cast<uint16_t>(static_cast<int16_t>(Margin)), body);
}

int32_t ExcelFile::SetColumnWidth(uint8_t FirstColumn, uint8_t LastColumn, int16_t WidthValue)
{
    if (FirstColumn < 1 || LastColumn < 1 || WidthValue < -128 || WidthValue > 127)
        return Fail(RuntimeErrorNumber::Overflow);
    QByteArray body;
    body.append(static_cast<char>(FirstColumn - 1));
    body.append(static_cast<char>(LastColumn - 1));
    Append16(body, static_cast<uint16_t>(static_cast<int16_t>(WidthValue * 256)));
    return WriteRecord(ColWidth, body);
}

int16_t ExcelFile::SetFont(const QString& FontName, int16_t FontHeight, int32_t FontFormat)
{
    if (FontHeight < -1638 || FontHeight > 1638 || !IsByte(FontFormat))
        return Fail(RuntimeErrorNumber::Overflow);
    QByteArray fixedPart;
    Append16(fixedPart, static_cast<uint16_t>(static_cast<int16_t>(FontHeight * 20)));
    fixedPart.append(static_cast<char>(FontFormat));
    fixedPart.append('\0');
    return WriteCountedText(Font, fixedPart, FontName);
}

int16_t ExcelFile::SetHeader(const QString& HeaderText)
{
    return WriteCountedText(Header, {}, PrintedAsIs(HeaderText));
}

int16_t ExcelFile::SetFooter(const QString& FooterText)
{
    return WriteCountedText(Footer, {}, PrintedAsIs(FooterText));
}

int16_t ExcelFile::PrintGridLines(bool newvalue)
{
    return WriteFlag(PrintGrid, newvalue);
}

int16_t ExcelFile::ProtectSpreadsheet(bool newvalue)
{
    return WriteFlag(Protect, newvalue);
}
