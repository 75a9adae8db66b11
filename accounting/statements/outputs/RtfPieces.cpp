/*
 * Builds the RTF fragments that the statement documents share: the document head, and Courier body
 * fields padded to fixed widths so that columns line up from line to line.
 */
#include "accounting/statements/outputs/RtfPieces.h"

#include "accounting/files/MarkupEscaping.h"

// Only the business name and the title are escaped; the generator text goes in as given.
QString RtfHead(QStringView generator, const QString& businessName, const QString& title)
{
    return QStringLiteral("{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang3081{\\fonttbl{\\f0\\fswiss"
                          "\\fcharset0 Arial;}{\\f1\\fmodern\\fprq1\\fcharset0 Courier New;}}") +
           CrLf + QStringLiteral("{\\*\\generator ") + generator.toString() +
           QStringLiteral(";}\\viewkind4\\uc1\\pard\\f0\\fs28 ") + RtfEscaped(businessName) +
           QStringLiteral("\\par") + CrLf + QStringLiteral("\\par") + CrLf + RtfEscaped(title) +
           QStringLiteral("\\par") + CrLf + QStringLiteral("\\fs24\\par") + CrLf;
}

QString RtfTextField(const QString& text, int width)
{
    return RtfEscaped(text.leftJustified(width, u' ', true));
}

QString AmountField(const QString& amountText, int width)
{
    // A field the amount fills would run it into the text or amount before it.
    if (amountText.size() >= width) return QChar(u' ') + amountText;
    // With width 12, "100.00" gets six leading blanks, while "1,234,567.00" fills all 12 and comes
    // out as 13 characters behind one blank.
    return amountText.rightJustified(width, u' ', false);
}
