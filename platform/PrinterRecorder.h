#pragma once
// A printer that keeps what is printed on it: every document with its pages, the texts at
// their positions and the lines, and each page as an image. It accepts the settings it is
// told to accept and can be told to fail, so tests see what a real printer would get.
#include "platform/PrinterDevice.h"

#include <QImage>
#include <QList>
#include <deque>
#include <functional>
#include <set>
#include <vector>

struct RecordedText {
    QPointF topLeft;  // twips from the printable area's corner
    QString text;
    double width = 0;
    double height = 0;
    QString fontName;
    double fontSize = 0;
    bool bold = false;
    bool underline = false;
    double Right() const { return topLeft.x() + width; }
};

struct RecordedLine {
    QPointF from;
    QPointF to;
    QColor colour;
};

struct RecordedPage {
    std::vector<RecordedText> texts;
    std::vector<RecordedLine> lines;
    QImage image;
    // The first text equal to `text`, or nullptr.
    const RecordedText* Find(const QString& text) const;
};

struct RecordedDocument {
    std::deque<RecordedPage> pages;  // a deque: the page being painted must not move
    bool ended = false;
    bool aborted = false;
};

// What a recording printer accepts, and its settings at the start.
struct RecorderCapabilities {
    std::set<int> papers{1, 5, 9};
    std::set<int> orientations{PrinterSetting::Portrait, PrinterSetting::Landscape};
    std::set<int> qualities{-1, -2, -3, -4};
    std::set<int> colourModes{1, 2};
    std::set<int> duplexModes{1, 2, 3};
};
struct RecorderSettings {
    int paper = 9;
    int orientation = PrinterSetting::Portrait;
    int quality = PrinterSetting::QualityHigh;
    int colourMode = PrinterSetting::Colour;
    int duplex = PrinterSetting::Simplex;
};

class PrinterRecorder : public PrinterDevice {
public:
    using Capabilities = RecorderCapabilities;
    using Settings = RecorderSettings;

    explicit PrinterRecorder(QString deviceName, Capabilities capabilities = {}, Settings settings = {});

    QString DeviceName() const override { return name_; }
    int PaperSize() const override { return settings_.paper; }
    void SetPaperSize(int code) override;
    int Orientation() const override { return settings_.orientation; }
    void SetOrientation(int orientation) override;
    int PrintQuality() const override { return settings_.quality; }
    void SetPrintQuality(int quality) override;
    int ColorMode() const override { return settings_.colourMode; }
    void SetColorMode(int mode) override;
    int Duplex() const override { return settings_.duplex; }
    void SetDuplex(int mode) override;

    QSizeF PaperTwips() const override;
    QRectF PrintableTwips() const override;
    void SetMarginTwips(double margin) { margin_ = margin; }

    // Every paper code set on it, accepted or not, in order.
    const std::vector<int>& PaperRequests() const { return paperRequests_; }
    const std::vector<RecordedDocument>& Documents() const { return documents_; }
    // Documents sent to the printer (ended, not aborted).
    int EndedDocuments() const;
    void ClearDocuments() { documents_.clear(); }

    // The next documents fail to start.
    void SetFailToStart(bool fail) { failToStart_ = fail; }
    // Printing fails when the document's text number `count` (from 1) is drawn; 0 = never.
    void SetFailAtText(int count) { failAtText_ = count; }

protected:
    QPaintDevice& BeginDocument() override;
    QPaintDevice* BeginNextPage() override;
    void FinishDocument() override;
    void AbortDocument() override;
    QPointF DeviceOriginTwips() const override { return PrintableTwips().topLeft(); }
    void TextDrawn(const QPointF& topLeft, const QString& text) override;
    void LineDrawn(const QPointF& from, const QPointF& to, const QColor& colour) override;

private:
    // Takes a value the printer accepts into its setting; refuses any other.
    static void Take(const std::set<int>& accepted, int value, int& setting);
    QPaintDevice& NewPageImage();
    RecordedDocument& Current() { return documents_.back(); }

    QString name_;
    Capabilities capabilities_;
    Settings settings_;
    double margin_ = 360;
    std::vector<int> paperRequests_;
    std::vector<RecordedDocument> documents_;
    bool failToStart_ = false;
    int failAtText_ = 0;
    int textsInDocument_ = 0;
};
