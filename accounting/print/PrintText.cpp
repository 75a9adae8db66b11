/*
 * Line splitting, right alignment and whole-twip rounding for the prints.
 */
#include "accounting/print/PrintText.h"

#include "common/Rounding.h"

QStringList CrLfLines(const QString& text)
{
    if (text.isEmpty())
        return {};
    return text.split(QStringLiteral("\r\n"));
}

void PrintRightAligned(PrinterDevice& printer, const QString& text, double edge, bool lineEnd)
{
    // Starts at the edge less the text's width in the current font.
    printer.SetCurrentX(edge - printer.TextWidth(text));
    printer.Print(text, lineEnd);
}

double WholeTwips(double twips)
{
    return static_cast<double>(RoundHalfEven(twips));
}
