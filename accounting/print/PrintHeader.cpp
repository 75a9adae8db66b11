/*
 * Right-aligns the business name, bold and one point larger, then each CR LF line of the details,
 * between two blank lines.
 */
#include "accounting/print/PrintHeader.h"

#include "accounting/print/PrintText.h"

void PrintHeader(const Project& project, PrinterDevice& printer)
{
    printer.Print();
    printer.SetFontName(TextOf(project.UserFontName));
    printer.SetFontCharset(project.UserFontCharset);
    printer.SetFontBold(true);
    // The edge is rounded once, so every line of the heading ends at the same whole twip.
    const double edge = WholeTwips(printer.ScaleWidth() - HeaderEdgeInset);
    const double size = printer.FontSize();
    printer.SetFontSize(size + 1);
    PrintRightAligned(printer, TextOf(project.BusinessName), edge);
    printer.SetFontSize(size);
    printer.SetFontBold(false);
    for (const QString& lineText : CrLfLines(TextOf(project.BusinessDetails)))
        PrintRightAligned(printer, lineText, edge);
    printer.Print();
}
