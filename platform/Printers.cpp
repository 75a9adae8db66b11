/*
 * Holds the printers as owned PrinterDevice objects, with the index of the current one. FromSystem
 * wraps each installed printer and makes the system default current. When none is installed, it
 * falls back to a single printer that writes PDF files. SetCurrent moves the index by device name.
 */
#include "platform/Printers.h"

#include "common/RuntimeError.h"
#include "platform/PrinterSystem.h"

#include <QDir>
#include <QStandardPaths>

Printers::Printers(std::vector<std::unique_ptr<PrinterDevice>> devices, int current)
    : devices_(std::move(devices)), current_(current)
{
    // An index out of range becomes 0, which also covers an empty list; Current then throws
    // instead.
    if (current_ < 0 || current_ >= Count())
        current_ = 0;
}

QString Printers::DefaultPdfFolder()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // When the system knows no documents folder, the home folder is used.
    if (folder.isEmpty())
        folder = QDir::homePath();
    return folder;
}

Printers Printers::FromSystem(const QList<QPrinterInfo>& installed, const QString& defaultName,
                              const QString& pdfFolder)
{
    std::vector<std::unique_ptr<PrinterDevice>> devices;
    int current = 0;
    for (const QPrinterInfo& info : installed) {
        // The default printer's place in the list becomes current; with no match the first printer
        // stays current.
        if (info.printerName() == defaultName && current == 0)
            current = static_cast<int>(devices.size());
        devices.push_back(std::make_unique<PrinterSystem>(info));
    }
    if (devices.empty())
        devices.push_back(PrinterSystem::PdfFile(pdfFolder));
    return Printers(std::move(devices), current);
}

Printers Printers::Installed(const QString& pdfFolder)
{
    return FromSystem(QPrinterInfo::availablePrinters(), QPrinterInfo::defaultPrinterName(), pdfFolder);
}

QStringList Printers::DeviceNames() const
{
    QStringList names;
    for (const auto& device : devices_)
        names << device->DeviceName();
    return names;
}

PrinterDevice& Printers::Current() const
{
    if (devices_.empty())
        throw RuntimeError(PrinterSetting::PrinterErrorNumber, QStringLiteral("no printer"));
    return *devices_[static_cast<size_t>(current_)];
}

void Printers::SetCurrent(const QString& deviceName)
{
    for (int i = 0; i < Count(); ++i) {
        if (devices_[static_cast<size_t>(i)]->DeviceName() == deviceName) {
            current_ = i;
            return;
        }
    }
    // The error carries the device name that was asked for.
    throw RuntimeError(RuntimeErrorNumber::InvalidPropertyValue, deviceName);
}
