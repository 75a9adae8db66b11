#pragma once
// The tests' drawing surface: a recording printer behind the printer surface, so a report
// drawn on it pages and measures as on paper, and every document, page, text and line stays
// readable; filled boxes, which a printer keeps only as pixels, are listed as well.
#include "controls/PrinterSurface.h"
#include "platform/PrinterRecorder.h"

#include <vector>

struct RecordedBox {
    int document = 0;  // index in Documents()
    int page = 1;
    QRectF area;
    QColor colour;
};

// Holds the recorder so that it is made before the printer surface that draws on it.
struct RecorderHolder {
    PrinterRecorder recorder_{QStringLiteral("Recorder")};
};

class RecordingSurface : private RecorderHolder, public PrinterSurface {
public:
    explicit RecordingSurface(int twipsPerPixel = 15);

    PrinterRecorder& Recorder() { return recorder_; }
    const std::vector<RecordedDocument>& Documents() const { return recorder_.Documents(); }
    const std::vector<RecordedBox>& Boxes() const { return boxes_; }

    void FilledBox(double x1, double y1, double x2, double y2, const QColor& colour) override;

private:
    std::vector<RecordedBox> boxes_;
};
