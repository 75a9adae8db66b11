#pragma once
// The installed printers by device name and the program's current printer, which a choice
// in the print set-up dialog changes for the rest of the run.
#include "platform/PrinterDevice.h"

#include <QList>
#include <QPrinterInfo>
#include <QStringList>
#include <memory>
#include <vector>

class Printers {
public:
    Printers() = default;
    explicit Printers(std::vector<std::unique_ptr<PrinterDevice>> devices, int current = 0);

    // The system's printers with its default one current. Where none is installed, one
    // printer that writes PDF files into `pdfFolder`, so that printing always gives a result.
    static Printers Installed(const QString& pdfFolder = DefaultPdfFolder());
    static Printers FromSystem(const QList<QPrinterInfo>& installed, const QString& defaultName,
                               const QString& pdfFolder);
    // The user's documents folder.
    static QString DefaultPdfFolder();

    int Count() const { return static_cast<int>(devices_.size()); }
    PrinterDevice& At(int index) const { return *devices_.at(static_cast<size_t>(index)); }
    QStringList DeviceNames() const;

    // Throws RuntimeError(482) when there is no printer at all.
    PrinterDevice& Current() const;
    int CurrentIndex() const { return current_; }
    // The first printer of that device name becomes current; RuntimeError(380) when none.
    void SetCurrent(const QString& deviceName);

private:
    std::vector<std::unique_ptr<PrinterDevice>> devices_;
    int current_ = 0;
};
