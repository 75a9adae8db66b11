#pragma once
// TextMeasurer over a font on a paint device (a window or the printer), in that device's
// pixels times `unitsPerPixel` (15 gives twips on a 96-dpi screen).
#include "accounting/model/WidestAccountName.h"
#include <QFont>

class QPaintDevice;

class FontTextMeasurer : public TextMeasurer {
public:
    explicit FontTextMeasurer(const QFont& font, QPaintDevice* device = nullptr,
                              double unitsPerPixel = 1.0);
    double TextWidth(const QString& text) const override;

private:
    QFont font_;
    QPaintDevice* device_;
    double unitsPerPixel_;
};
