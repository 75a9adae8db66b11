/*
 * Starts every statement worksheet with the same five rows, then lets the builder append four-cell
 * rows below them, with `row` tracking the last row written.
 */
#include "accounting/statements/outputs/StatementWorksheet.h"

#include "accounting/model/Project.h"

StatementSheet::StatementSheet(const Project& project, const QString& title,
                               const OutputLocale& locale)
{
    using namespace CellAlign;
    plan.fontName = TextOf(project.UserFontName);
    plan.headerFooter = TextOf(project.BusinessName);
    plan.AddColumnsInPixels({500, 100, 100, 100}, locale.twipsPerPixel);
    const QString name = TextOf(project.BusinessName);
    // Each of rows 1 to 3 gets a cell in all four columns, with text only in column 1, so the
    // locked bold band spans the sheet's width.
    for (const QString& text : {QString(), name, QString()}) {
        ++row;
        for (int column = 1; column <= 4; ++column)
            plan.AddCell(row, column, CellFont::Bold, General, CellLocked,
                         column == 1 ? text : QString());
    }
    AddRow(CellFont::Bold, {Left, Left, Left, Left}, {title, {}, {}, {}});
    // An empty array still writes four empty cells, so row 5 is as wide as the rows above it.
    AddRow(CellFont::Bold, {Left, Left, Left, Left}, {});
}

void StatementSheet::AddRow(int font, const std::array<int, 4>& alignments,
                            const std::array<QString, 4>& texts)
{
    ++row;
    // The plan counts columns from 1 and the arrays count from 0.
    for (int column = 0; column < 4; ++column)
        plan.AddCell(row, column + 1, font, alignments[column], 0, texts[column]);
}
