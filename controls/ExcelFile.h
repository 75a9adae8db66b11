#pragma once
// One Excel 2.1 (BIFF2) worksheet, written record by record as the caller asks. Nothing is
// kept in memory but the open file; records go out in the order they are requested.
//
// Every member answers with a status: 0 when its record was written, else the run-time
// error number that stopped it (52 no open file, 6 a value outside its field, 13 a value
// that does not convert, and the file errors such as 61, 70, 75). A member that fails on
// its arguments writes nothing.
//
// Texts go out in the code page by its one rule (CodePage::Encode): a character outside it as
// its look-alike where one reads the same, never as "?". The format holds nothing else, so a
// caller that must not change a text asks CodePage::Keeps first and tells the user.
#include <QFile>
#include <QString>
#include <QVariant>
#include <cstdint>

class ExcelFile {
public:
    ExcelFile();
    // A file still open gets its EOF record, so an export that stopped early leaves a
    // worksheet that the spreadsheet program can read.
    ~ExcelFile();
    ExcelFile(const ExcelFile&) = delete;
    ExcelFile& operator=(const ExcelFile&) = delete;

    // Replaces any file of that name (a hidden one included, left with no trailing bytes)
    // and writes the BOF record.
    int16_t CreateFile(const QString& FileName);
    // Writes the EOF record and closes the file; a write that the buffer held back and that
    // fails now is reported here.
    int16_t CloseFile();

    // ValueType 0 INTEGER, 1 NUMBER, 2 LABEL; any other type writes nothing and answers 0.
    // Rows and columns count from 1. A label longer than 255 characters is cut to 255.
    int16_t WriteValue(int32_t ValueType, int32_t CellFontUsed, int32_t Alignment,
                       int32_t HiddenLocked, int32_t lrow, int32_t lcol, const QVariant& Value);
    // Margin is the record number itself: 38 left, 39 right, 40 top, 41 bottom.
    int16_t SetMargin(int32_t Margin, double MarginValue);
    // Columns count from 1; WidthValue in characters.
    int32_t SetColumnWidth(uint8_t FirstColumn, uint8_t LastColumn, int16_t WidthValue);
    // FontHeight in points; FontFormat: 1 bold, 2 italic, 4 underline, 8 strikeout.
    int16_t SetFont(const QString& FontName, int16_t FontHeight, int32_t FontFormat);
    // The text prints as given: every "&" is written doubled, and the doubled text must fit
    // the 255 characters of the record.
    int16_t SetHeader(const QString& HeaderText);
    int16_t SetFooter(const QString& FooterText);
    int16_t PrintGridLines(bool newvalue);
    int16_t ProtectSpreadsheet(bool newvalue);

    bool IsOpen() const { return file_.isOpen(); }
    // The first failure of any member since CreateFile (0 when all went well), so that a
    // caller that writes many cells can check once at the end.
    int16_t FirstFailure() const { return firstFailure_; }

    enum Record : uint16_t {
        Bof = 0x0009,
        Integer = 0x0002,
        Number = 0x0003,
        Label = 0x0004,
        Protect = 0x0012,
        Header = 0x0014,
        Footer = 0x0015,
        ColWidth = 0x0024,
        LeftMargin = 0x0026,
        RightMargin = 0x0027,
        TopMargin = 0x0028,
        BottomMargin = 0x0029,
        PrintGrid = 0x002B,
        Font = 0x0031,
        Eof = 0x000A,
    };

private:
    int16_t WriteRecord(uint16_t number, const QByteArray& body);
    // Ok, or the error number of the write that failed.
    int16_t WriteBytes(const QByteArray& bytes);
    int16_t WriteCountedText(uint16_t number, const QByteArray& fixedPart, const QString& text);
    int16_t WriteFlag(uint16_t number, bool value);
    int16_t Fail(int16_t status);

    QFile file_;
    QByteArray bofRecord_;
    QByteArray eofRecord_;
    int16_t firstFailure_ = 0;
};
