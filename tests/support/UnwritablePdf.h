#pragma once
// A PDF printer whose folder cannot be made (a plain file stands where it would be), so that
// every document it starts fails, whoever runs the test.
#include "platform/PrinterSystem.h"
#include "platform/Printers.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <memory>
#include <vector>

struct UnwritablePdf {
    QTemporaryDir temp;
    QString folder;

    UnwritablePdf()
    {
        const QString blocker = temp.filePath(QStringLiteral("Documents"));
        QFile file(blocker);
        (void)file.open(QIODevice::WriteOnly);
        folder = blocker + QStringLiteral("/Prints");
    }
    std::unique_ptr<PrinterSystem> Printer() const { return PrinterSystem::PdfFile(folder); }
    // The program's printers when that PDF printer is the only one.
    Printers OnlyPrinter() const
    {
        std::vector<std::unique_ptr<PrinterDevice>> devices;
        devices.push_back(Printer());
        return Printers(std::move(devices));
    }
    // The failure message names a PDF file in the folder and gives a reason after it.
    bool NamedIn(const QString& message) const
    {
        const QString start = QStringLiteral("The PDF file ") + QDir::toNativeSeparators(folder + QStringLiteral("/"));
        return message.startsWith(start) && message.contains(QStringLiteral(".pdf could not be written: "));
    }
};
