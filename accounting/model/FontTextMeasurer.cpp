/*
 * Measures text width in a given font, using the device's metrics when a device is set, scaled by
 * unitsPerPixel.
 */
#include "accounting/model/FontTextMeasurer.h"

#include <QFontMetricsF>

FontTextMeasurer::FontTextMeasurer(const QFont& font, QPaintDevice* device, double unitsPerPixel)
    : font_(font), device_(device), unitsPerPixel_(unitsPerPixel) {}

double FontTextMeasurer::TextWidth(const QString& text) const {
    // With no device, the metrics come from the font alone.
    const QFontMetricsF metrics = device_ ? QFontMetricsF(font_, device_) : QFontMetricsF(font_);
    return metrics.horizontalAdvance(text) * unitsPerPixel_;
}
