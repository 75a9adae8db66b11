/*
 * Drives a QPrinter, made on first use, for either an installed printer or a PDF writer. Each
 * setter checks its value against what the printer info reports and refuses it with the
 * invalid-property-value error before passing it on. Getters read the QPrinter back, except the
 * paper code, which is cached. PrinterDevice calls BeginDocument, BeginNextPage and FinishDocument
 * around its painting. For PDF output, BeginDocument picks and tests a new file, FinishDocument
 * records it as the last file, and DiscardDocument deletes it.
 */
#include "platform/PrinterSystem.h"

#include "common/RuntimeError.h"
#include "platform/FileErrors.h"
#include "platform/PdfWriteError.h"
#include "platform/PrinterPaper.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QPrinter>

namespace {

[[noreturn]] void Refuse(const char* what)
{
    throw RuntimeError(RuntimeErrorNumber::InvalidPropertyValue, QString::fromLatin1(what));
}

}  // namespace

PrinterSystem::PrinterSystem(const QPrinterInfo& info) : info_(info) {}

std::unique_ptr<PrinterSystem> PrinterSystem::PdfFile(const QString& folder)
{
    std::unique_ptr<PrinterSystem> printer(new PrinterSystem());
    printer->pdf_ = true;
    printer->folder_ = folder;
    return printer;
}

PrinterSystem::~PrinterSystem() = default;

// No QPrinter exists until a member needs one. Const getters can create it because printer_ is
// mutable.
QPrinter& PrinterSystem::Printer() const
{
    if (!printer_) {
        if (pdf_) {
            printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
            printer_->setOutputFormat(QPrinter::PdfFormat);
            printer_->setPageSize(QPageSize(QPageSize::A4));
        } else {
            printer_ = std::make_unique<QPrinter>(info_, QPrinter::HighResolution);
        }
    }
    return *printer_;
}

QString PrinterSystem::DeviceName() const
{
    if (pdf_)
        return QStringLiteral("PDF file in ") + QDir::toNativeSeparators(folder_);
    return info_.printerName();
}

int PrinterSystem::PaperSize() const
{
    // Read once. A size with no code here falls back to the Windows paper id that Qt gives it, and
    // that number is then cached like a code.
    if (paper_ < 0) {
        const QPageSize page = Printer().pageLayout().pageSize();
        const int code = PrinterPaper::CodeOfPageSize(page);
        paper_ = code != 0 ? code : page.windowsId();
    }
    return paper_;
}

void PrinterSystem::SetPaperSize(int code)
{
    const QPageSize page = PrinterPaper::PageSizeOfCode(code);
    if (!page.isValid())
        Refuse("paper code");
    // PDF output, and printers that take custom sizes, accept any code that has a page size. Other
    // printers need a supported size within a point each way.
    if (!pdf_ && !info_.supportsCustomPageSizes()) {
        bool known = false;
        for (const QPageSize& supported : info_.supportedPageSizes())
            known = known || PrinterPaper::SameSize(supported, page);
        if (!known)
            Refuse("paper size");
    }
    if (!Printer().setPageSize(page))
        Refuse("paper size");
    paper_ = code;
}

int PrinterSystem::Orientation() const
{
    return Printer().pageLayout().orientation() == QPageLayout::Landscape ? PrinterSetting::Landscape
                                                                           : PrinterSetting::Portrait;
}

void PrinterSystem::SetOrientation(int orientation)
{
    if (orientation != PrinterSetting::Portrait && orientation != PrinterSetting::Landscape)
        Refuse("orientation");
    const auto wanted = orientation == PrinterSetting::Landscape ? QPageLayout::Landscape : QPageLayout::Portrait;
    if (!Printer().setPageOrientation(wanted))
        Refuse("orientation");
}

int PrinterSystem::PrintQuality() const
{
    return PrinterSetting::QualityOfResolution(Printer().resolution());
}

void PrinterSystem::SetPrintQuality(int quality)
{
    // A positive value is taken as dots per inch itself, and the four negative qualities map to
    // their resolutions. Anything else gives 0 and is refused.
    const int dpi = quality > 0 ? quality : PrinterSetting::ResolutionOfQuality(quality);
    if (dpi <= 0)
        Refuse("print quality");
    if (!pdf_) {
        const QList<int> supported = Printer().supportedResolutions();
        // An empty list means the printer reports no resolutions, and any resolution is passed on.
        if (!supported.isEmpty() && !supported.contains(dpi))
            Refuse("print quality");
    }
    Printer().setResolution(dpi);
}

int PrinterSystem::ColorMode() const
{
    return Printer().colorMode() == QPrinter::GrayScale ? PrinterSetting::Monochrome : PrinterSetting::Colour;
}

void PrinterSystem::SetColorMode(int mode)
{
    if (mode != PrinterSetting::Monochrome && mode != PrinterSetting::Colour)
        Refuse("colour mode");
    const auto wanted = mode == PrinterSetting::Colour ? QPrinter::Color : QPrinter::GrayScale;
    if (!pdf_) {
        const QList<QPrinter::ColorMode> supported = info_.supportedColorModes();
        if (!supported.isEmpty() && !supported.contains(wanted))
            Refuse("colour mode");
    }
    Printer().setColorMode(wanted);
}

int PrinterSystem::Duplex() const
{
    switch (Printer().duplex()) {
    case QPrinter::DuplexLongSide:
    // DuplexAuto reads back as long edge, so every mode reads back as one of the three codes.
    case QPrinter::DuplexAuto: return PrinterSetting::DuplexLongEdge;
    case QPrinter::DuplexShortSide: return PrinterSetting::DuplexShortEdge;
    default: return PrinterSetting::Simplex;
    }
}

void PrinterSystem::SetDuplex(int mode)
{
    QPrinter::DuplexMode wanted;
    switch (mode) {
    case PrinterSetting::Simplex: wanted = QPrinter::DuplexNone; break;
    case PrinterSetting::DuplexLongEdge: wanted = QPrinter::DuplexLongSide; break;
    case PrinterSetting::DuplexShortEdge: wanted = QPrinter::DuplexShortSide; break;
    default: Refuse("duplex mode");
    }
    // Simplex is always accepted. PDF output refuses both duplex modes, and a printer accepts only
    // the modes it lists.
    if (wanted != QPrinter::DuplexNone && (pdf_ || !info_.supportedDuplexModes().contains(wanted)))
        Refuse("duplex mode");
    Printer().setDuplex(wanted);
}

QSizeF PrinterSystem::PaperTwips() const
{
    return Printer().pageLayout().fullRectPoints().size() * 20.0;
}

QRectF PrinterSystem::PrintableTwips() const
{
    const QRectF points = Printer().pageLayout().paintRectPoints();
    // The paint rectangle is offset by the margins, so its top-left corner is where the printable
    // area lies on the sheet.
    return QRectF(points.topLeft() * 20.0, points.size() * 20.0);
}

QString PrinterSystem::NewPdfFileName() const
{
    QString base = QCoreApplication::applicationName();
    if (base.isEmpty())
        base = QStringLiteral("Print");
    // The name is the application name (or Print when that is empty) plus the time to the second.
    // While that file exists, " (2)", " (3)" and so on are tried in turn.
    base += QLatin1Char(' ') + QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh.mm.ss"));
    const QDir dir(folder_);
    QString name = dir.filePath(base + QStringLiteral(".pdf"));
    for (int n = 2; QFile::exists(name); ++n)
        name = dir.filePath(base + QStringLiteral(" (%1).pdf").arg(n));
    return name;
}

QPaintDevice& PrinterSystem::BeginDocument()
{
    QPrinter& printer = Printer();
    if (pdf_) {
        currentFile_ = NewPdfFileName();
        // The folder is made and the file opened once, so a missing folder or a refused file
        // throws with its own reason before QPrinter starts. Opening the file creates it, and
        // DiscardDocument removes it when the document is dropped.
        if (!QDir().mkpath(folder_))
            throw PdfWriteError(RuntimeErrorNumber::PathNotFound, currentFile_,
                                QStringLiteral("its folder %1 cannot be made").arg(QDir::toNativeSeparators(folder_)));
        // The toolkit's PDF writer says only that it could not start; the file itself says why.
        QFile file(currentFile_);
        if (!file.open(QIODevice::WriteOnly))
            throw PdfWriteError(FileErrors::NumberFor(file), currentFile_, file.errorString());
        file.close();
        printer.setOutputFileName(currentFile_);
    }
    printer.setDocName(QCoreApplication::applicationName());
    printer.setCopyCount(1);
    return printer;
}

QPaintDevice* PrinterSystem::BeginNextPage()
{
    if (!Printer().newPage())
        throw RuntimeError(PrinterSetting::PrinterErrorNumber, QStringLiteral("the printer refused a new page"));
    // QPrinter moves to the next sheet on the same device, so the painter keeps running.
    return nullptr;
}

void PrinterSystem::FinishDocument()
{
    // Checked once the painter has ended. lastFile_ changes only when no error is found, so
    // LastPdfFile keeps the previous good file after a failure.
    if (Printer().printerState() == QPrinter::Error) {
        if (pdf_)
            throw PdfWriteError(PrinterSetting::PrinterErrorNumber, currentFile_,
                                QStringLiteral("the file could not be written whole"));
        throw RuntimeError(PrinterSetting::PrinterErrorNumber, QStringLiteral("the printer failed the document"));
    }
    if (pdf_)
        lastFile_ = currentFile_;
}

void PrinterSystem::AbortDocument()
{
    Printer().abort();
}

void PrinterSystem::DiscardDocument()
{
    // Removes the file opened in BeginDocument, so a dropped PDF document leaves no file behind.
    if (pdf_ && !currentFile_.isEmpty())
        QFile::remove(currentFile_);
    currentFile_.clear();
}
