// Every text of a statement drawing keeps to its own room: no amount runs into the name
// before it or into another amount, on paper and on a window, however wide the amounts and
// however idle the chart's last account.
#include "StatementWindowFixture.h"

#include "accounting/statements/BalanceSheet.h"
#include "accounting/statements/BalanceSheetPlan.h"
#include "accounting/statements/IncomeStatement.h"
#include "accounting/statements/TrialBalance.h"
#include "accounting/statements/windows/BalanceSheetDrawing.h"
#include "accounting/statements/windows/IncomeStatementDrawing.h"
#include "accounting/statements/windows/TrialBalanceDrawing.h"
#include "accounting/statements/windows/TrialBalancePage.h"
#include "tests/support/TextOverlap.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace statements_test;

namespace {

const char* const LongName = "Long named receivable account number one here";
const char* const LongAssetName = "Long named receivable account number two here";

// Amounts of 18 characters beside a long name; the chart's last account has no lines.
Project LongNameProject()
{
    Project p = ProjectOf({{"1000", "Cash", 0},
                           {"1100", LongAssetName, 0},
                           {"3000", "Capital", 7},
                           {"4000", LongName, 5},
                           {"6000", "Rent", 6},
                           {"9000", "Idle", 6}},
                          {{Day, Dr, "1000", "111111111011.10"},
                           {Day, Cr, "4000", "111111111011.10"},
                           {Day, Dr, "6000", "100"},
                           {Day, Cr, "1000", "100"},
                           {Day, Dr, "1100", "222222222022.20"},
                           {Day, Cr, "3000", "222222222022.20"}});
    return p;
}

// Totals of 22 characters: 900,000,000,000,000.00 on either side.
Project WideTotalsProject()
{
    const char* half = "450000000000000";
    return ProjectOf({{"1000", "Cash", 0}, {"1100", "Safe", 0}, {"3000", "Capital", 7}, {"4000", "Sales", 5},
                      {"9000", "Idle", 6}},
                     {{Day, Dr, "1000", half}, {Day, Cr, "3000", half}, {Day, Dr, "1100", half}, {Day, Cr, "4000", half}});
}

// The texts of a drawing that fits one page.
std::vector<Drawn> TextsDrawn(RecordingSurface& surface)
{
    surface.EndDoc();
    const RecordedDocument& document = surface.Documents().at(0);
    EXPECT_EQ(document.pages.size(), 1u);
    std::vector<Drawn> texts;
    for (const RecordedText& t : document.pages.at(0).texts)
        texts.push_back({t.text, QRectF(t.topLeft, QSizeF(t.width, t.height))});
    return texts;
}

bool Shows(const std::vector<Drawn>& texts, const QString& text)
{
    return std::any_of(texts.begin(), texts.end(), [&](const Drawn& d) { return d.what == text; });
}

// An amount text of at least `length` characters is drawn.
bool ShowsAmountOf(const std::vector<Drawn>& texts, qsizetype length)
{
    static const QRegularExpression amount(QStringLiteral("^\\(?[0-9,.]+\\)?$"));
    return std::any_of(texts.begin(), texts.end(),
                       [&](const Drawn& d) { return d.what.size() >= length && amount.match(d.what).hasMatch(); });
}

}  // namespace

TEST(AmountColumns, NoAmountMeetsANameOrAnotherAmountOnPaperOrWindow)
{
    struct Case {
        const char* name;
        Project project;
        qsizetype widest;    // characters of the widest amount each statement shows
        QString incomeName;  // a row name each statement has room to show whole
        QString sheetName;
    };
    const Case cases[] = {{"long name, idle last account", LongNameProject(), 18, LongName, LongAssetName},
                          {"22-character totals", WideTotalsProject(), 22, "Sales", "Safe"}};
    for (const Case& c : cases) {
        StatementWindowFixture f(c.project);
        f.project.BusinessName = QStringLiteral("Corner Shop");
        f.project.DecimalsTrialBalance = f.project.DecimalsIncomeStatement = f.project.DecimalsBalanceSheet = 2;
        const NumberStyle numbers = NumberStyle::Of(f.state);
        const IncomeStatement is = BuildIncomeStatement(f.project, {Day, Day, false});
        const BalanceSheet sheet = BuildBalanceSheet(f.project, {Day, false});
        const TrialBalancePage page = MakeTrialBalancePage(BuildTrialBalance(f.project, {Day, false}), f.project, numbers);

        for (const bool onWindow : {false, true}) {
            StatementDrawContext ctx;
            ctx.onWindow = onWindow;
            ctx.fontName = QStringLiteral("Arial");
            const std::string where = std::string(c.name) + (onWindow ? ", window" : ", paper");

            std::vector<std::pair<std::string, std::vector<Drawn>>> drawings;
            {
                RecordingSurface surface;
                ColumnWidthCache widths;
                Print_Income_Sheet(surface,
                                   IncomeStatementDrawing{is, f.project, numbers, QStringLiteral("1 to 2"), widths}, ctx);
                drawings.emplace_back(where + ", income statement", TextsDrawn(surface));
                EXPECT_TRUE(Shows(drawings.back().second, c.incomeName)) << drawings.back().first;
            }
            for (const BalanceSheetLayout layout : {BalanceSheetLayout::WorkingCapital, BalanceSheetLayout::AssetsFirst}) {
                RecordingSurface surface;
                ColumnWidthCache widths;
                const std::vector<SheetLine> lines = BalanceSheetLines(sheet, layout);
                Print_Balance_Sheet(surface, BalanceSheetDrawing{sheet, lines, f.project, numbers, QStringLiteral("Title"), widths},
                                    ctx);
                drawings.emplace_back(where + ", balance sheet", TextsDrawn(surface));
                EXPECT_TRUE(Shows(drawings.back().second, c.sheetName)) << drawings.back().first;
            }
            {
                RecordingSurface surface;
                ColumnWidthCache widths;
                PrintTrialBalance(surface, TrialBalanceDrawing{page, QStringLiteral("Corner Shop"), QStringLiteral("Title"), widths},
                                  ctx);
                drawings.emplace_back(where + ", trial balance", TextsDrawn(surface));
            }
            for (const auto& [drawing, texts] : drawings) {
                ExpectNoOverlap(texts, drawing);
                EXPECT_TRUE(ShowsAmountOf(texts, c.widest)) << drawing;
            }
        }
    }
}

TEST(AmountColumns, ANameTooLongForTheTrialBalanceIsCutBeforeTheDebitColumn)
{
    const QString longer = QString(LongName).repeated(3);
    StatementWindowFixture f(ProjectOf({{"1000", "Cash", 0}, {"4000", "Sales", 5}},
                                       {{Day, Dr, "1000", "111111111011.10"}, {Day, Cr, "4000", "111111111011.10"}}));
    f.project.Chart.SetAccountName(0, longer);
    f.project.DecimalsTrialBalance = 2;
    const TrialBalancePage page =
        MakeTrialBalancePage(BuildTrialBalance(f.project, {Day, false}), f.project, NumberStyle::Of(f.state));
    RecordingSurface surface;
    ColumnWidthCache widths;
    StatementDrawContext ctx;
    ctx.fontName = QStringLiteral("Arial");
    PrintTrialBalance(surface, TrialBalanceDrawing{page, QStringLiteral("Corner Shop"), QStringLiteral("Title"), widths}, ctx);
    const std::vector<Drawn> texts = TextsDrawn(surface);
    ExpectNoOverlap(texts, "long name");
    const auto cut = std::find_if(texts.begin(), texts.end(),
                                  [&](const Drawn& d) { return d.what.size() > 10 && longer.startsWith(d.what); });
    ASSERT_NE(cut, texts.end());
    EXPECT_LT(cut->what.size(), longer.size());
    EXPECT_TRUE(Shows(texts, QStringLiteral("111,111,111,011.10")));
}
