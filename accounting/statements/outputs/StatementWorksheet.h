#pragma once
// The rows the income statement's and the balance sheet's worksheets share: four columns
// (500, 100, 100, 100 pixels), three locked bold rows with the business name in row 2, the
// title row and an empty row.
#include "accounting/ledgers/outputs/OutputLocale.h"
#include "accounting/ledgers/outputs/WorksheetPlan.h"
#include <QString>
#include <array>

class Project;

struct StatementSheet {
    WorksheetPlan plan;
    int row = 0;  // the last row written

    // Rows 1 to 5.
    StatementSheet(const Project& project, const QString& title, const OutputLocale& locale);

    // One more row of four cells; `alignments` per column.
    void AddRow(int font, const std::array<int, 4>& alignments, const std::array<QString, 4>& texts);
    // Columns 2 to 4, which hold the amounts, as wide as their widest amount needs.
    void FitAmountColumns() { plan.FitColumnsToTexts({2, 3, 4}); }
};
