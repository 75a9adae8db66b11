/*
 * Keeps in memory what the shared printing code sends it. Each setter checks its value against the
 * capability sets before storing it. BeginDocument opens a RecordedDocument, and each page adds a
 * white image for the painter to draw on. The TextDrawn and LineDrawn hooks copy texts and lines
 * into the last page of the last document. Failures a test asks for are thrown from BeginDocument
 * and TextDrawn.
 */
#include "platform/PrinterRecorder.h"

#include "common/RuntimeError.h"
#include "platform/PrinterPaper.h"

namespace {
// Pages are kept as images at screen resolution: enough to look at, small enough to keep.
constexpr int ImageDotsPerInch = 96;
// 96 / 0.0254 is about 3779.5, stored as 3780 in each page image so that the image reports 96 dpi.
constexpr double DotsPerMetre = ImageDotsPerInch / 0.0254;
}  // namespace

const RecordedText* RecordedPage::Find(const QString& text) const
{
    for (const RecordedText& t : texts)
        if (t.text == text)
            return &t;
    return nullptr;
}

PrinterRecorder::PrinterRecorder(QString deviceName, Capabilities capabilities, Settings settings)
    : name_(std::move(deviceName)), capabilities_(std::move(capabilities)), settings_(settings)
{
}

void PrinterRecorder::Take(const std::set<int>& accepted, int value, int& setting)
{
    if (!accepted.count(value))
        throw RuntimeError(RuntimeErrorNumber::InvalidPropertyValue, QStringLiteral("refused printer value"));
    setting = value;
}

void PrinterRecorder::SetPaperSize(int code)
{
    // Logged before the check, so refused codes also appear in PaperRequests.
    paperRequests_.push_back(code);
    Take(capabilities_.papers, code, settings_.paper);
}

void PrinterRecorder::SetOrientation(int orientation)
{
    Take(capabilities_.orientations, orientation, settings_.orientation);
}
void PrinterRecorder::SetPrintQuality(int quality) { Take(capabilities_.qualities, quality, settings_.quality); }
void PrinterRecorder::SetColorMode(int mode) { Take(capabilities_.colourModes, mode, settings_.colourMode); }
void PrinterRecorder::SetDuplex(int mode) { Take(capabilities_.duplexModes, mode, settings_.duplex); }

QSizeF PrinterRecorder::PaperTwips() const
{
    // A code with no page size falls back to A4, so the page always has a size.
    QPageSize page = PrinterPaper::PageSizeOfCode(settings_.paper);
    if (!page.isValid())
        page = QPageSize(QPageSize::A4);
    // Twenty twips to the point: an A4 sheet of about 595 × 842 points gives about 11900 × 16840
    // twips. Landscape swaps the two.
    QSizeF twips = page.size(QPageSize::Point) * 20.0;
    if (settings_.orientation == PrinterSetting::Landscape)
        twips.transpose();
    return twips;
}

QRectF PrinterRecorder::PrintableTwips() const
{
    const QSizeF paper = PaperTwips();
    // The same margin on all four sides: with the default 360, a sheet about 11900 twips wide
    // prints about 11180 wide.
    return QRectF(margin_, margin_, paper.width() - 2 * margin_, paper.height() - 2 * margin_);
}

int PrinterRecorder::EndedDocuments() const
{
    int n = 0;
    for (const RecordedDocument& d : documents_)
        n += d.ended && !d.aborted;
    return n;
}

QPaintDevice& PrinterRecorder::NewPageImage()
{
    const QSizeF paper = PaperTwips();
    RecordedPage page;
    // Twips × 96 / 1440 is a fifteenth, so 11900 twips become 793 pixels.
    page.image = QImage(qRound(paper.width() * ImageDotsPerInch / TwipsPerInch),
                        qRound(paper.height() * ImageDotsPerInch / TwipsPerInch), QImage::Format_RGB32);
    page.image.setDotsPerMeterX(qRound(DotsPerMetre));
    page.image.setDotsPerMeterY(qRound(DotsPerMetre));
    page.image.fill(Qt::white);
    Current().pages.push_back(std::move(page));
    return Current().pages.back().image;
}

QPaintDevice& PrinterRecorder::BeginDocument()
{
    // Thrown before anything is recorded, so a failed start leaves Documents unchanged.
    if (failToStart_)
        throw RuntimeError(PrinterSetting::PrinterErrorNumber, QStringLiteral("printer not ready"));
    documents_.emplace_back();
    // The count restarts with each document, so SetFailAtText counts from that document's first
    // text.
    textsInDocument_ = 0;
    return NewPageImage();
}

QPaintDevice* PrinterRecorder::BeginNextPage()
{
    return &NewPageImage();
}

void PrinterRecorder::FinishDocument()
{
    Current().ended = true;
}

void PrinterRecorder::AbortDocument()
{
    Current().aborted = true;
}

void PrinterRecorder::TextDrawn(const QPointF& topLeft, const QString& text)
{
    ++textsInDocument_;
    // Thrown before the text is recorded, so the page keeps only the texts drawn before it.
    if (failAtText_ > 0 && textsInDocument_ == failAtText_)
        throw RuntimeError(PrinterSetting::PrinterErrorNumber, QStringLiteral("printer stopped"));
    Current().pages.back().texts.push_back(
        RecordedText{topLeft, text, TextWidth(text), TextHeight(), FontName(), FontSize(), FontBold(),
                     FontUnderline()});
}

void PrinterRecorder::LineDrawn(const QPointF& from, const QPointF& to, const QColor& colour)
{
    Current().pages.back().lines.push_back(RecordedLine{from, to, colour});
}
