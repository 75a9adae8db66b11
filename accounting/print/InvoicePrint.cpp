/*
 * Prints the selected entry's invoice. Invoice_Print runs the print setup, returns when no copies
 * are asked for, and otherwise gives a drawing callback to PrintCopiesAsJob. The content is built
 * on the callback's first call and reused for each copy after it. DrawInvoice draws in a fixed
 * order: the address, then the header from the top of the page, the date and the reference, the
 * title, a rule, one row for each listed line, and the bold total; it then ends the document.
 */
#include "accounting/print/InvoicePrint.h"

#include "accounting/model/StringTable.h"
#include "accounting/print/PrintHeader.h"
#include "accounting/print/PrintText.h"
#include "controls/DrawingSurface.h"
#include "accounting/print/PrintJob.h"

#include <optional>

using namespace InvoicePlaces;

void DrawInvoice(const InvoiceContent& content, const Project& project, PrinterDevice& printer, float printScale)
{
    // The user font from the start, so that the address matches the rest of the page.
    printer.SetFontName(TextOf(project.UserFontName));
    printer.SetFontCharset(project.UserFontCharset);
    printer.SetFontSize(FontPoints * printScale);
    printer.SetFontBold(false);

    printer.SetCurrentY(AddressTop);
    for (const QString& lineText : content.address) {
        printer.SetCurrentX(AddressLeft);
        printer.Print(lineText);
    }

    printer.SetCurrentX(0);
    printer.SetCurrentY(0);
    PrintHeader(project, printer);
    // The date lines start no higher than the address, level with its first line when the header
    // is short.
    if (printer.CurrentY() < AddressTop)
        printer.SetCurrentY(AddressTop);

    // Each label is right-aligned to end at this edge and its value starts there, so labels and
    // values share one edge.
    const double dateEdge = WholeTwips(printer.ScaleWidth() - DateEdgeInset);
    PrintRightAligned(printer, LoadResString(280) + QLatin1Char(' '), dateEdge, false);
    printer.SetCurrentX(dateEdge);
    printer.Print(content.issueDate);
    printer.Print();
    printer.SetFontBold(true);
    PrintRightAligned(printer, LoadResString(281) + QLatin1Char(' '), dateEdge, false);
    printer.SetCurrentX(dateEdge);
    printer.Print(content.reference);
    for (int i = 0; i < 5; ++i)
        printer.Print();

    // Centred across the printable width, using the title's width in the current bold font.
    printer.SetCurrentX((printer.ScaleWidth() - printer.TextWidth(content.title)) / 2);
    printer.Print(content.title);

    const double amountEdge = WholeTwips(printer.ScaleWidth() - AmountEdgeInset);
    printer.SetFontBold(false);
    // The rule sits RuleGap below the title, and the rows start a further RuleGap below the rule.
    const double ruleY = printer.CurrentY() + RuleGap;
    printer.Line(0, ruleY, printer.ScaleWidth(), ruleY);
    printer.SetCurrentY(ruleY + RuleGap);

    // Room for nine figures in the page font, moved in by half the unprintable margin (Width less
    // ScaleWidth).
    const double folioEdge =
        WholeTwips(printer.TextWidth(QStringLiteral("000000000")) + (printer.Width() - printer.ScaleWidth()) / 2);
    for (const InvoiceRow& row : content.rows) {
        PrintRightAligned(printer, row.folio, folioEdge, false);
        printer.Print(QStringLiteral("      "), false);
        // A long account name stops short of its amount.
        const double nameRoom = amountEdge - printer.TextWidth(row.amount) - printer.TextWidth(QStringLiteral(" ")) -
                                printer.CurrentX();
        printer.Print(CutToWidth(row.accountName, nameRoom, [&](const QString& t) { return printer.TextWidth(t); }),
                      false);
        PrintRightAligned(printer, row.amount, amountEdge);
    }

    printer.Print();
    printer.SetFontBold(true);
    // The total is right-aligned to the same edge as the row amounts.
    PrintRightAligned(printer, content.totalText, amountEdge);
    printer.Print();
    printer.EndDoc();
}

void Invoice_Print(const Project& project, ProgramState& state, const LocaleInfo& locale, PrintServices& print,
                   QWidget* owner)
{
    print.showPrintSetup(owner);
    // With no copies to print, nothing is built or drawn.
    if (state.PrintCopies == 0)
        return;
    std::optional<InvoiceContent> content;
    PrintCopiesAsJob(print, state, owner, [&](PrinterDevice& printer) {
        // Built once, inside the first copy's drawing, so every copy prints the same content and a
        // build error surfaces within the print job.
        if (!content)
            content = BuildInvoiceContent(project, locale);
        DrawInvoice(*content, project, printer, state.PrintScale);
    });
}
