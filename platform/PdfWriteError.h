#pragma once
// Where no printer is installed the programs print into a PDF file. When that file cannot be
// written the user is told which file and why: there is no printer to check.
#include "common/RuntimeError.h"

#include <exception>

class PdfWriteError : public RuntimeError {
public:
    PdfWriteError(int number, const QString& file, const QString& reason);
    const QString& File() const { return file_; }
    const QString& Reason() const { return reason_; }
    // "The PDF file <file> could not be written: <reason>"
    QString Message() const;

private:
    QString file_;
    QString reason_;
};

// What a failed print tells the user: the PDF file and the reason where a PDF file could not
// be written, else the program's printer message.
QString PrintFailureMessage(const std::exception& failure, const QString& printerMessage);
