#pragma once
// A printer of the system, or the writer of PDF files that stands in for one where no
// printer is installed, both over QPrinter.
#include "platform/PrinterDevice.h"

#include <QPrinterInfo>
#include <memory>

class QPrinter;

class PrinterSystem : public PrinterDevice {
public:
    explicit PrinterSystem(const QPrinterInfo& info);
    // Writes each document to a new PDF file in `folder`, made when missing.
    static std::unique_ptr<PrinterSystem> PdfFile(const QString& folder);
    ~PrinterSystem() override;

    QString DeviceName() const override;
    int PaperSize() const override;
    void SetPaperSize(int code) override;
    int Orientation() const override;
    void SetOrientation(int orientation) override;
    int PrintQuality() const override;
    void SetPrintQuality(int quality) override;
    int ColorMode() const override;
    void SetColorMode(int mode) override;
    int Duplex() const override;
    void SetDuplex(int mode) override;
    QSizeF PaperTwips() const override;
    QRectF PrintableTwips() const override;

    bool WritesPdf() const { return pdf_; }
    QString PdfFolder() const { return folder_; }
    // The PDF file of the last document ended; "" before the first.
    QString LastPdfFile() const { return lastFile_; }

protected:
    QPaintDevice& BeginDocument() override;
    QPaintDevice* BeginNextPage() override;
    void FinishDocument() override;
    void AbortDocument() override;
    void DiscardDocument() override;

private:
    PrinterSystem() = default;
    QPrinter& Printer() const;
    QString NewPdfFileName() const;

    QPrinterInfo info_;
    bool pdf_ = false;
    QString folder_;
    mutable std::unique_ptr<QPrinter> printer_;
    mutable int paper_ = -1;  // read from the printer on first use
    QString currentFile_;
    QString lastFile_;
};
