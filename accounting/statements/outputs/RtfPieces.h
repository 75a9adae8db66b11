#pragma once
// The pieces the statements' RTF documents share: the document head and the fixed-width
// fields of the Courier body. Every user text goes through RtfEscaped after it is padded or
// cut, so escapes never count as columns and are never cut in half.
#include <QString>
#include <QStringView>

inline const QString CrLf = QStringLiteral("\r\n");

// Lines 1 to 5 of every statement document: font table, generator and 14-point business
// name, an empty paragraph, the title line, and the switch to 12 points.
QString RtfHead(QStringView generator, const QString& businessName, const QString& title);

// The text padded with blanks or cut to exactly `width` characters, then escaped.
QString RtfTextField(const QString& text, int width);
// The amount right-aligned in `width` characters, always with at least one blank before it.
// An amount that fills the field or is longer keeps all its characters behind one blank (the
// line is wider) rather than lose its leading digits or touch its neighbour.
QString AmountField(const QString& amountText, int width);
